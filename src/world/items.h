// What a player can carry: powers, keys, the table that names every item, and the amounts that patches may tune.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class Power : std::int32_t { Invulnerability, Strength, Invisibility, RadiationSuit, ComputerMap, LightVisor };
inline constexpr int PowerCount = 6;

enum class Key : std::int32_t { BlueCard, YellowCard, RedCard, BlueSkull, YellowSkull, RedSkull };
inline constexpr int KeyCount = 6;

enum class ItemKind : std::uint8_t { None = 0, Weapon = 1, Ammo = 2, Armor = 4, Key = 8, Power = 0x20 };

struct ItemRecord {
    std::string_view className{};
    ItemKind kind = ItemKind::None;
    std::uint8_t index = 0;   // the weapon, ammo type, armour class, key or power
    std::uint8_t amount = 0;  // clips, for ammunition
    std::string_view pickupName{};
};

inline constexpr int ItemCount = 29;
extern std::array<ItemRecord, ItemCount> ItemTable;  // row 0 is empty

// Each gives null when there is no such item. Names are compared ignoring case.
ItemRecord* P_ItemByIndex(int index);
ItemRecord* P_ItemByClassName(std::string_view name);
ItemRecord* P_ItemByPickupName(std::string_view name);

// The "Misc" values of a patch file, in its order.
struct MiscValues {
    std::int32_t initialHealth = 100;
    std::int32_t initialBullets = 50;
    std::int32_t maxHealth = 200;  // reached through bonuses and the health sphere
    std::int32_t maxArmor = 200;
    std::int32_t greenArmorClass = 1;
    std::int32_t blueArmorClass = 2;
    std::int32_t maxSoulsphere = 200;  // stored only
    std::int32_t soulsphereHealth = 100;
    std::int32_t megasphereHealth = 200;
    std::int32_t godModeHealth = 100;
    std::int32_t ammoCheatArmor = 200;
    std::int32_t ammoCheatArmorClass = 2;
    std::int32_t keysCheatArmor = 200;
    std::int32_t keysCheatArmorClass = 2;
    std::int32_t bfgCellsPerShot = 40;
    std::int32_t monstersInfight = 0;  // stored only
};

extern MiscValues Misc;

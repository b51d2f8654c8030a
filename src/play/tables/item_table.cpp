// The items by name, for the give cheat, the weapon commands and patches.

#include "core/text/strings.h"
#include "world/items.h"
#include "world/weapons.h"

namespace {

// Narrows any of the enums to the byte that the rows of all kinds share, so the number means
// something only together with its ItemKind.
constexpr std::uint8_t Index(auto kind) { return static_cast<std::uint8_t>(kind); }

// Searches the column given by a member pointer, so both name lookups can share it, and returns
// the first match as a pointer into the live table.
ItemRecord* FindItem(std::string_view ItemRecord::*column, std::string_view name) {
    // Row 0 is blank, so an empty name would otherwise match it and come back as an item.
    if (name.empty()) return nullptr;
    for (ItemRecord& item : ItemTable) {
        if (EqualsNoCase(item.*column, name)) return &item;
    }
    return nullptr;
}

}  // namespace

// Starts with a blank row, so that real items count from 1. The table is constant-initialised yet
// writable; the names are looked up as string_view, so the text of one changed at run time must
// outlive its use here.
constinit std::array<ItemRecord, ItemCount> ItemTable = {{
    {},
    {"item_armor_basic", ItemKind::Armor, 1, 0, "Basic Armor"},
    {"item_armor_mega", ItemKind::Armor, 2, 0, "Mega Armor"},
    {"item_armor_bonus", ItemKind::Armor, 1, 0, "Armor Bonus"},
    {"weapon_fist", ItemKind::Weapon, Index(Weapon::Fist), 0, "Fist"},
    {"weapon_chainsaw", ItemKind::Weapon, Index(Weapon::Chainsaw), 0, "Chainsaw"},
    {"weapon_pistol", ItemKind::Weapon, Index(Weapon::Pistol), 0, "Pistol"},
    {"weapon_shotgun", ItemKind::Weapon, Index(Weapon::Shotgun), 0, "Shotgun"},
    {"weapon_supershotgun", ItemKind::Weapon, Index(Weapon::SuperShotgun), 0, "Super Shotgun"},
    {"weapon_chaingun", ItemKind::Weapon, Index(Weapon::Chaingun), 0, "Chaingun"},
    {"weapon_rocketlauncher", ItemKind::Weapon, Index(Weapon::RocketLauncher), 0, "Rocket Launcher"},
    {"weapon_plasmagun", ItemKind::Weapon, Index(Weapon::PlasmaGun), 0, "Plasma Gun"},
    {"weapon_bfg", ItemKind::Weapon, Index(Weapon::BlastCannon), 0, "BFG9000"},
    {"ammo_bullets", ItemKind::Ammo, Index(AmmoType::Bullets), 1, "Bullets"},
    {"ammo_shells", ItemKind::Ammo, Index(AmmoType::Shells), 1, "Shells"},
    {"ammo_cells", ItemKind::Ammo, Index(AmmoType::Cells), 1, "Cells"},
    {"ammo_rocket", ItemKind::Ammo, Index(AmmoType::Rockets), 1, "Rockets"},
    {"item_invulnerability", ItemKind::Power, Index(Power::Invulnerability), 0, "Invulnerability"},
    {"item_berserk", ItemKind::Power, Index(Power::Strength), 0, "Berserk"},
    {"item_invisibility", ItemKind::Power, Index(Power::Invisibility), 0, "Invisibility"},
    {"item_ironfeet", ItemKind::Power, Index(Power::RadiationSuit), 0, "Radiation Suit"},
    {"item_allmap", ItemKind::Power, Index(Power::ComputerMap), 0, "Computer Map"},
    {"item_visor", ItemKind::Power, Index(Power::LightVisor), 0, "Light Amplification Visor"},
    {"key_blue_card", ItemKind::Key, Index(Key::BlueCard), 0, "Blue Keycard"},
    {"key_yellow_card", ItemKind::Key, Index(Key::YellowCard), 0, "Yellow Keycard"},
    {"key_red_card", ItemKind::Key, Index(Key::RedCard), 0, "Red Keycard"},
    {"key_blue_skull", ItemKind::Key, Index(Key::BlueSkull), 0, "Blue Skull Key"},
    {"key_yellow_skull", ItemKind::Key, Index(Key::YellowSkull), 0, "Yellow Skull Key"},
    {"key_red_skull", ItemKind::Key, Index(Key::RedSkull), 0, "Red Skull Key"},
}};

// Has its starting values before any code runs, and stays writable.
constinit MiscValues Misc;

// Takes 1 to ItemCount - 1; 0, the blank row, and anything out of range give null.
ItemRecord* P_ItemByIndex(int index) { return index >= 1 && index < ItemCount ? &ItemTable[index] : nullptr; }
// Ignores case and gives null for an empty or unknown name, as does the search by pickup name.
ItemRecord* P_ItemByClassName(std::string_view name) { return FindItem(&ItemRecord::className, name); }
ItemRecord* P_ItemByPickupName(std::string_view name) { return FindItem(&ItemRecord::pickupName, name); }

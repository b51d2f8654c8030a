// Giving things to players, and the items that do so when touched.
#pragma once

#include <string_view>

#include "world/items.h"
#include "world/weapons.h"

class AActor;
struct PlayerRecord;

// Ordinary health stops here; only bonuses and spheres go beyond.
inline constexpr int FullHealth = 100;
inline constexpr int ArmorPointsPerClass = 100;
inline constexpr int PickupFlashTics = 6;

inline constexpr std::string_view ItemPickupSound = "misc/i_pkup";
inline constexpr std::string_view WeaponPickupSound = "misc/w_pkup";
inline constexpr std::string_view PowerPickupSound = "misc/p_pkup";

// Of the record and of the body.
void P_SetPlayerHealth(PlayerRecord& player, int health);

// Each returns whether anything was given. No clips means half a clip.
bool P_GiveAmmo(PlayerRecord& player, AmmoType type, int clips);
bool P_AwardHealth(PlayerRecord& player, int amount);
bool P_AwardArmor(PlayerRecord& player, int armorClass);
bool P_AwardPower(PlayerRecord& player, Power power);
void P_AwardKey(PlayerRecord& player, Key key);
void P_AwardBackpack(PlayerRecord& player);

// Returns whether the item is used up: where weapons stay, it is not.
bool P_AwardWeapon(PlayerRecord& player, Weapon weapon, bool dropped);

// Whether the toucher is alive and the item, which it overlaps, is at a height that it can reach.
bool P_CanTouchItem(const AActor& toucher, const AActor& item);

// The toucher takes the item if it can. Either may have been removed when this returns.
void P_SpecialThing(AActor& item, AActor& toucher);

void P_ShowPickupMessage(const AActor& toucher, std::string_view text);

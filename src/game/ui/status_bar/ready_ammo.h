// The ammunition that the status displays count for the weapon in hand.
#pragma once

#include <optional>

#include "world/player.h"

// None for a weapon without ammunition, or one that a patch gave an unknown kind.
inline std::optional<AmmoType> ST_ReadyAmmoType(const PlayerRecord& player) {
    const AmmoType type = WeaponTypeInfoTable[player.readyWeapon].ammoType;
    return player.ammo.Has(type) ? std::optional(type) : std::nullopt;
}

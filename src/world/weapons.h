// The weapons, their ammunition, and the two sprites that show a weapon in hand.
#pragma once

#include <cstdint>

#include "core/enum_array.h"
#include "core/math/fixed.h"
#include "world/actor_type.h"

enum class Weapon : std::int32_t {
    Fist,
    Pistol,
    Shotgun,
    Chaingun,
    RocketLauncher,
    PlasmaGun,
    BlastCannon,
    Chainsaw,
    SuperShotgun,
    NoChange = 10,  // as a pending weapon only
};
inline constexpr int WeaponCount = 9;

enum class AmmoType : std::int32_t { Bullets, Shells, Cells, Rockets, None = 5 };
inline constexpr int AmmoTypeCount = 4;

struct WeaponTypeInfo {
    AmmoType ammoType;
    StateId raiseState;
    StateId lowerState;
    StateId readyState;
    StateId attackState;
    StateId flashState;
    ActorType pickupType;
};

// Patches may change all three.
extern EnumArray<Weapon, WeaponTypeInfo, WeaponCount> WeaponTypeInfoTable;
extern EnumArray<AmmoType, std::int32_t, AmmoTypeCount> AmmoMaximums;  // without a backpack
extern EnumArray<AmmoType, std::int32_t, AmmoTypeCount> AmmoClipSizes;

enum class WeaponLayer { Weapon, Flash };
inline constexpr int WeaponLayerCount = 2;

struct WeaponSprite {
    const ActorState* state = nullptr;  // null while not shown
    std::int32_t tics = 0;
    FixedPoint x = 0;
    FixedPoint y = 0;  // larger is lower on the screen
};

inline constexpr FixedPoint WeaponBottom = Units(128);
inline constexpr FixedPoint WeaponTop = 0x206000;

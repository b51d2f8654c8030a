// Attacks along a line (aiming, bullets, the rail) and in an area (splash damage).
#pragma once

#include "core/math/angle.h"
#include "core/math/fixed.h"
#include "play/combat/damage.h"

inline constexpr FixedPoint MeleeRange = Units(64);
inline constexpr FixedPoint AutoaimRange = Units(1024);
inline constexpr FixedPoint HitscanRange = Units(2048);

struct AimTarget {
    AActor* actor = nullptr;  // null when nothing was found
    FixedPoint slope = 0;
};

// The first shootable actor along the angle that can be seen through the openings on the way.
AimTarget P_AimHitscan(AActor& shooter, BinaryAngle angle, FixedPoint range);

struct Heading {
    BinaryAngle angle;
    FixedPoint slope;
};

// Toward a target straight ahead, or a little to the left or the right; with none, where the shooter looks. A player
// who can look up and down is helped only as far as the autoaim setting allows.
Heading P_Autoaim(AActor& shooter);

void P_FireHitscan(AActor& shooter, BinaryAngle angle, FixedPoint range, FixedPoint slope, int damage);

// Hurts every actor on its line. The offset is in whole units to the shooter's right.
void P_FireRail(AActor& shooter, int damage, int offset);

// The damage falls off by one a unit from the spot. The source is who is to blame.
void P_SplashDamage(AActor& spot, AActor* source, int damage, MeansOfDeath means = MeansOfDeath::Unknown);

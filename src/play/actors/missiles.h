// Launches missiles and blows them up.
#pragma once

#include "core/math/fixed.h"
#include "world/actor_type.h"

class AActor;

// Spawns a missile at the source's shoulder, with its launch sound and its shooter, but without a velocity.
AActor& P_SpawnMissileFrom(AActor& source, ActorType type);

// Moves a new missile half a tic ahead, and blows it up if it is blocked already. Returns whether it flies on.
bool P_CheckMissileStart(AActor& missile);

struct MissileAim {
    FixedPoint x, y, z;
    bool wavering;  // as against a partly invisible target
};

// The missile that is returned may have exploded, or even have been removed, at its start.
AActor& P_LaunchMissile(AActor& source, const AActor& destination, ActorType type);
AActor& P_LaunchMissile(AActor& source, const MissileAim& destination, ActorType type);

// Along the source's view, with autoaim. Returns whether the missile flies on.
bool P_LaunchPlayerMissile(AActor& source, ActorType type);

void P_DetonateMissile(AActor& missile);

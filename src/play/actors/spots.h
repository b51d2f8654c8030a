// Spawns an actor where a map thing stands, at the level's start or when it respawns.
#pragma once

#include "core/math/fixed.h"
#include "world/actor_type.h"

class AActor;
struct MapThing;

// The height or SPAWNZ_ marker with which this type spawns at the spot.
FixedPoint P_SpawnHeightAt(const MapThing& spot, ActorType type);

// The actor gets the spot's height and facing, and keeps the spot as its `spawnSpot`.
AActor& P_SpawnAtSpot(const MapThing& spot, ActorType type);

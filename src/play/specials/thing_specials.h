// Spawns things at map spots, and rouses and lulls things.
#pragma once

#include "core/function_ref.h"
#include "core/math/angle.h"
#include "core/math/fixed.h"

class AActor;

// Visits the things that have the identifier now. The visitor may remove any of them; those are skipped.
void ForEachThingWithTid(int tid, FunctionRef<void(AActor&)> visit);

// Spawns at every thing with the identifier. The result is whether the last of them had room.
bool P_SpawnThingsAtSpots(int tid, int spawnNumber, BinaryAngle angle, bool fog);

// Launches from every map spot with the identifier. The result is whether the last missile got away.
bool P_SpawnProjectilesAtSpots(int tid, int spawnNumber, BinaryAngle angle, FixedPoint speed, FixedPoint verticalSpeed,
                               bool gravity);

// Wakes a dormant monster, or sets off a spark spot, fountain or secret trigger. True for monsters only.
bool P_RouseThing(AActor& actor, AActor* activator);

// Makes a monster dormant, or switches a fountain off. True for monsters only.
bool P_MakeThingDormant(AActor& actor);

/*
 * Chooses a spawn height from the type's flags, then spawns the actor and applies the map thing's
 * settings to it.
 */
#include "play/actors/spots.h"

#include "core/math/random.h"
#include "world/actor.h"

FixedPoint P_SpawnHeightAt(const MapThing& spot, ActorType type) {
    const ActorTypeInfo& info = ActorTypeInfoTable[type];
    if (info.flags.Has(ActorFlag::SPAWNCEILING)) return SPAWNZ_CEILING;
    if (info.flags2.Has(ActorFlag2::SPAWNFLOAT)) return SPAWNZ_RANDOM;
    return info.flags2.Has(ActorFlag2::FLOATBOB) ? Units(spot.z) : SPAWNZ_FLOOR;
}

AActor& P_SpawnAtSpot(const MapThing& spot, ActorType type) {
    const FixedPoint height = P_SpawnHeightAt(spot, type);
    AActor& actor = *new AActor(spot.X(), spot.Y(), height, type);
    // The marker stands for a height that is known only once the actor exists, so the spot's
    // offset is applied afterwards: up from the floor, down from the ceiling.
    if (height == SPAWNZ_FLOOR) actor.z += Units(spot.z);
    if (height == SPAWNZ_CEILING) actor.z -= Units(spot.z);
    actor.spawnSpot = spot;
    actor.angle = spot.Facing();
    if (actor.Has(ActorFlag2::FLOATBOB)) {
        actor.health = M_NextRandom(RandomStream::General);
        actor.miscA = Units(spot.z);
    }
    return actor;
}

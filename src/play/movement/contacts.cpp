/*
 * Settles what happens when a moving actor meets another: a charge hits and ends, a missile
 * strikes or flies on, and other bodies pick items up or are stopped. Damage and pickups take
 * effect during the call, so the mover may be gone when P_PassesThing returns.
 */
#include "play/movement/contacts.h"

#include "core/math/random.h"
#include "play/actors/states.h"
#include "play/combat/damage.h"
#include "play/combat/pickups.h"

namespace {

using enum ActorFlag;

// One to eight times the damage in the actor's info: a roll of 10 gives 10 % 8 + 1 = 3 times.
int RollImpactDamage(const AActor& actor) {
    constexpr int DieSides = 8;
    return (M_NextRandom(RandomStream::Impact) % DieSides + 1) * actor.info->damage;
}

void EndChargeAgainst(AActor& charger, AActor& victim) {
    P_InflictDamage(victim, &charger, &charger, RollImpactDamage(charger));
    charger.flags.Clear(SKULLFLY);
    charger.velX = charger.velY = charger.velZ = 0;
    P_EnterActorState(charger, charger.info->initialState);
}

bool AreOneKind(ActorType a, ActorType b) {
    const auto isGiant = [](ActorType type) { return type == ActorType::Colossus || type == ActorType::Golem; };
    return a == b || (isGiant(a) && isGiant(b));
}

bool MissilePasses(AActor& missile, AActor& other) {
    if (!OverlapsInHeight(missile, missile.z, other)) return true;

    AActor* const shooter = missile.target;
    if (&other == shooter) return true;
    // Ends the flight before the damage call, so a Golem's missile stops at a Colossus without
    // hurting it. Players are excepted.
    if (shooter && AreOneKind(shooter->type, other.type) && other.type != ActorType::Player) return false;
    if (!other.Has(SHOOTABLE)) return !other.Has(SOLID);

    P_InflictDamage(other, &missile, shooter, RollImpactDamage(missile));
    return false;
}

// Bots spawn without making room, so one that finds itself inside another body may walk out of it.
bool IsBotStuckIn(const AActor& actor, const AActor& other) {
    return actor.botActive && OverlapsAt(actor, actor.x, actor.y, other);
}

}  // namespace

bool P_PassesThing(AActor& actor, AActor& other) {
    if (actor.Has(SKULLFLY)) {
        EndChargeAgainst(actor, other);
        return false;
    }
    if (actor.Has(MISSILE)) return MissilePasses(actor, other);

    // Solidity is read before the pickup, whose effects may change either actor.
    const bool solid = other.Has(SOLID) && !IsBotStuckIn(actor, other);
    if (other.Has(SPECIAL) && actor.Has(PICKUP)) P_SpecialThing(other, actor);
    return !solid && actor.IsLive();
}

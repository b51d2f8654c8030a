/*
 * Spawns the actor that marks a hit, then adjusts how it looks. Puffs and blood both start in
 * SpawnRising; the kind of attack or the damage may then pick another state, and the console
 * variables come last, when the actor is complete.
 */
#include "play/actors/impacts.h"

#include "core/console/cvar.h"
#include "core/math/random.h"
#include "play/actors/states.h"
#include "play/effects/particles.h"
#include "world/actor.h"

FConsoleVariable cl_pufftype("cl_pufftype", "0", CVF_CONFIG);    // 0 sprites, else particles
FConsoleVariable cl_bloodtype("cl_bloodtype", "0", CVF_CONFIG);  // 0 sprites, 1 both, 2 particles

namespace {

AActor& SpawnRising(FixedPoint x, FixedPoint y, FixedPoint z, ActorType type, FixedPoint speed, RandomStream stream) {
    constexpr FixedPoint ScatterStep = FixedOne / 64;
    // A spread of 64 moves the actor up by one map unit, and a negative one moves it down. This
    // roll comes before the one for the tics; swapping them would change both results.
    const FixedPoint scatter = M_RandomSpread(stream) * ScatterStep;
    AActor& actor = *new AActor(x, y, z + scatter, type);
    actor.velZ = speed;
    P_ShortenState(actor, M_NextRandom(stream));
    return actor;
}

SplashSpread SpreadOf(PuffKind kind) {
    if (kind == PuffKind::Floor) return SplashSpread::Floor;
    return kind == PuffKind::Ceiling ? SplashSpread::Ceiling : SplashSpread::Wall;
}

}  // namespace

void P_SpawnImpactPuff(FixedPoint x, FixedPoint y, FixedPoint z, BinaryAngle angle, PuffKind kind,
                       FixedPoint attackRange) {
    const bool blow = attackRange == MeleePuffRange;
    AActor& puff = SpawnRising(x, y, z, ActorType::Puff, Units(1), RandomStream::Puff);
    // Entering a state sets its full tics again, so the shortening done in SpawnRising does not
    // last for a blow.
    if (blow) P_EnterActorState(puff, StateId::MeleePuff);

    if (!cl_pufftype.IsOn() || kind == PuffKind::Sprite) return;
    puff.flags2.Set(ActorFlag2::DONTDRAW);
    if (!blow) P_SplashParticles(ImpactParticleCount, x, y, z, angle, SpreadOf(kind), SplashKind::Puff);
}

void P_SpawnBloodAt(FixedPoint x, FixedPoint y, FixedPoint z, BinaryAngle angle, int damage) {
    constexpr int LeastMediumDamage = 9;
    constexpr int LeastHeavyDamage = 13;
    AActor& blood = SpawnRising(x, y, z, ActorType::Blood, Units(2), RandomStream::Blood);
    // Damage of 8 gives small blood and 9 to 12 medium. From 13 up the actor stays in its spawn
    // state, with the shortened tics.
    if (damage < LeastHeavyDamage) {
        P_EnterActorState(blood, damage < LeastMediumDamage ? StateId::BloodSmall : StateId::BloodMedium);
    }
    P_PresentBlood(blood, angle);
}

void P_PresentBlood(AActor& blood, BinaryAngle angle) {
    if (cl_bloodtype.Number() > 1) blood.flags2.Set(ActorFlag2::DONTDRAW);
    if (cl_bloodtype.Number() >= 1) {
        P_SplashParticles(ImpactParticleCount, blood.x, blood.y, blood.z, angle, SplashSpread::Wall, SplashKind::Blood);
    }
}

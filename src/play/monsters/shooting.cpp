// The monsters that fire bullets, and the rail that patches may give them.

#include "core/math/trig.h"
#include "play/actors/states.h"
#include "play/combat/attacks.h"
#include "play/combat/dice.h"
#include "play/monsters/monster_actions.h"
#include "play/movement/sight.h"
#include "sound/sound.h"
#include "world/actor.h"

namespace {

void Shoot(AActor& actor, std::string_view sound, int bullets, RandomStream stream) {
    constexpr BinaryAngle Spread = 1 << 20;
    if (!P_FaceTarget(actor)) return;
    S_PlayFromActor(actor, EntityChannel::Weapon, sound);

    const BinaryAngle facing = actor.angle;
    const FixedPoint slope = P_AimHitscan(actor, facing, HitscanRange).slope;
    for (int i = 0; i < bullets; ++i) {
        const BinaryAngle angle = facing + M_RandomSpread(stream) * Spread;
        P_FireHitscan(actor, angle, HitscanRange, slope, RollDie(stream, 5) * 3);
    }
}

// Now and then, with a chance out of 256, a monster fires on blindly.
void KeepFiringWhileInSight(AActor& actor, RandomStream stream, int blindChance) {
    const AActor* const target = P_FaceTarget(actor);
    if (M_NextRandom(stream) < blindChance) return;
    if (!target || target->health <= 0 || !P_TestLineOfSight(actor, *target)) {
        P_EnterActorState(actor, actor.info->seeState);
    }
}

// By the angle table, because C libraries differ in the last digits of an arc tangent.
std::int32_t PitchOfSlope(FixedPoint slope) {
    return -static_cast<std::int32_t>(R_AngleBetweenPoints(0, 0, FixedOne, slope));
}

}  // namespace

namespace action {

void PosAttack(AActor& actor) { Shoot(actor, "grunt/attack", 1, RandomStream::PosAttack); }
void SPosAttack(AActor& actor) { Shoot(actor, "shotguy/attack", 3, RandomStream::SPosAttack); }
void CPosAttack(AActor& actor) { Shoot(actor, "chainguy/attack", 1, RandomStream::CPosAttack); }

void CPosRefire(AActor& actor) { KeepFiringWhileInSight(actor, RandomStream::CPosRefire, 40); }
void SpidRefire(AActor& actor) { KeepFiringWhileInSight(actor, RandomStream::SpidRefire, 10); }

// Aims at where the target was a moment ago, so that one who keeps moving is missed.
void MonsterRail(AActor& actor) {
    constexpr int LagTics = 3;
    const AActor* const target = actor.target;
    if (!target) return;
    P_FadeIn(actor);
    actor.flags.Clear(ActorFlag::AMBUSH);

    const BinaryAngle straight = R_AngleBetweenPoints(actor.x, actor.y, target->x, target->y);
    actor.pitch = PitchOfSlope(P_AimHitscan(actor, straight, HitscanRange).slope);
    actor.angle =
        R_AngleBetweenPoints(actor.x, actor.y, target->x - LagTics * target->velX, target->y - LagTics * target->velY);
    actor.angle += P_AimError(*target);
    P_FireRail(actor, actor.info->damage, 0);
}

}  // namespace action

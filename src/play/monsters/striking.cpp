// The monsters that strike blows and throw missiles.

#include "core/math/convert.h"
#include "core/math/trig.h"
#include "play/actors/impacts.h"
#include "play/actors/missiles.h"
#include "play/actors/states.h"
#include "play/combat/attacks.h"
#include "play/combat/dice.h"
#include "play/monsters/hunting.h"
#include "play/monsters/monster_actions.h"
#include "play/movement/line_geometry.h"
#include "play/movement/velocity.h"
#include "sound/sound.h"
#include "world/level_state.h"

namespace {

// A melee attack as data for Strike: the damage is a roll of the die times the multiplier, so a 5
// with BrinekinClaw does 15. Strike plays nothing when the sound is empty.
struct Blow {
    RandomStream stream;
    int dieSides;
    int multiplier;
    std::string_view sound{};
};

constexpr Blow BrinekinClaw{RandomStream::TroopAttack, 8, 3, "imp/melee"};
constexpr Blow SnapperPincer{RandomStream::SargAttack, 10, 4};
constexpr Blow DrifterSting{RandomStream::HeadAttack, 6, 10};
constexpr Blow ColossusFist{RandomStream::BruisAttack, 8, 10, "baron/melee"};
constexpr Blow StriderKick{RandomStream::SkelFist, 10, 6, "skeleton/melee"};

// 11.25 degrees.
constexpr BinaryAngle BoilerSpread = Angle90 / 8;

// Returns whether the target was in reach.
bool Strike(AActor& actor, const Blow& blow) {
    // This also turns away an actor without a target, which the dereference below relies on.
    if (!P_TargetInReach(actor)) return false;
    const int damage = RollDie(blow.stream, blow.dieSides) * blow.multiplier;
    if (!blow.sound.empty()) S_PlayFromActor(actor, EntityChannel::Weapon, blow.sound);
    P_InflictDamage(*actor.target, &actor, &actor, damage, MeansOfDeath::Melee);
    return true;
}

void StrikeOrThrow(AActor& actor, const Blow& blow, ActorType missile) {
    // Strike answers false both for a target out of reach and for none at all, so the target is
    // tested first; otherwise the throw would dereference null.
    if (actor.target && !Strike(actor, blow)) P_LaunchMissile(actor, *actor.target, missile);
}

void Throw(AActor& actor, ActorType missile) {
    if (const AActor* const target = P_FaceTarget(actor)) P_LaunchMissile(actor, *target, missile);
}

// Two fireballs at the target, each then turned aside by its angle.
void FireBothBarrels(AActor& actor, BinaryAngle bodyTurn, BinaryAngle firstTurn, BinaryAngle secondTurn) {
    const AActor* const target = P_FaceTarget(actor);
    if (!target) return;
    // The body turns only after facing the target, which would otherwise undo the turn.
    actor.angle += bodyTurn;
    for (const BinaryAngle turn : {firstTurn, secondTurn}) {
        AActor& ball = P_LaunchMissile(actor, *target, ActorType::BoilerFireball);
        // A ball that is no longer a MISSILE, as when it burst at launch, gets no new course.
        if (turn != 0 && ball.Has(ActorFlag::MISSILE)) P_SetCourse(ball, ball.angle + turn, ball.info->speed);
    }
}

void LeaveSmoke(const AActor& missile) {
    P_SpawnImpactPuff(missile.x, missile.y, missile.z, 0, PuffKind::Sprite, HitscanRange);
    // Subtracting the velocity puts the smoke where the missile was one tic ago.
    AActor& smoke = *new AActor(missile.x - missile.velX, missile.y - missile.velY, missile.z, ActorType::HarpoonSmoke);
    smoke.velZ = Units(1);
    // A random cut in the first state keeps the puffs from animating in step.
    P_ShortenState(smoke, M_NextRandom(RandomStream::Tracer));
}

void HomeIn(AActor& missile, const AActor& quarry) {
    constexpr std::int32_t SharpestTurn = 0xC000000;
    constexpr FixedPoint ChestHeight = Units(40);
    constexpr FixedPoint Climb = FixedOne / 8;

    const BinaryAngle exact = R_AngleBetweenPoints(missile.x, missile.y, quarry.x, quarry.y);
    // The unsigned difference wraps, and read as signed it gives the shorter way round: from 350
    // to 10 degrees is +20, not -340. The clamp then allows 16.875 degrees of it.
    const std::int32_t turn = std::clamp(static_cast<std::int32_t>(exact - missile.angle), -SharpestTurn, SharpestTurn);
    P_SetCourse(missile, missile.angle + turn, missile.info->speed);

    const int tics = P_FlightTics(P_QuickDistance(quarry, missile), missile.info->speed);
    // Compares the climb needed to arrive at chest height with the present one and nudges by an
    // eighth. With 64 units to climb in 16 tics the need is 4 per tic, so a `velZ` of 5 becomes
    // 4.875.
    missile.velZ += (quarry.z + ChestHeight - missile.z) / tics < missile.velZ ? -Climb : Climb;
}

}  // namespace

int P_FlightTics(MapDistance distance, FixedPoint speed) {
    // HomeIn divides by this result, so it must not be zero. A distance of 100 units at 20 per tic
    // gives 5.
    return speed > 0 ? SaturateToInt(std::max<MapDistance>(distance / speed, 1)) : 1;
}

namespace action {

void TroopAttack(AActor& actor) {
    P_FaceTarget(actor);
    StrikeOrThrow(actor, BrinekinClaw, ActorType::BrinekinBall);
}

void SargAttack(AActor& actor) {
    P_FaceTarget(actor);
    Strike(actor, SnapperPincer);
}

void HeadAttack(AActor& actor) {
    P_FaceTarget(actor);
    StrikeOrThrow(actor, DrifterSting, ActorType::DrifterBall);
}

// There is no turn toward the target here, unlike in TroopAttack and HeadAttack; the actor keeps
// the angle it has.
void BruisAttack(AActor& actor) { StrikeOrThrow(actor, ColossusFist, ActorType::ColossusBolt); }

void SkelWhoosh(AActor& actor) {
    if (P_FaceTarget(actor)) S_PlayFromActor(actor, EntityChannel::Weapon, "skeleton/swing");
}

void SkelFist(AActor& actor) {
    P_FaceTarget(actor);
    Strike(actor, StriderKick);
}

void SkelMissile(AActor& actor) {
    constexpr FixedPoint StiltHeight = Units(16);
    AActor* const target = P_FaceTarget(actor);
    if (!target) return;
    // The actor is lifted only for the launch, so that the harpoon starts 16 units higher, and
    // must be set down by the same amount right after.
    actor.z += StiltHeight;
    AActor& harpoon = P_LaunchMissile(actor, *target, ActorType::Harpoon);
    actor.z -= StiltHeight;
    harpoon.x += harpoon.velX;
    harpoon.y += harpoon.velY;
    // Tracer steers by this link; without it the harpoon would fly straight on.
    harpoon.seekTarget = target;
}

void Tracer(AActor& actor) {
    constexpr int Period = 4;
    // The level's clock decides, not the missile's age, so tracers that run this on the same tic
    // smoke and steer together.
    if (LevelTime % Period != 0) return;
    LeaveSmoke(actor);
    if (actor.seekTarget && actor.seekTarget->health > 0) HomeIn(actor, *actor.seekTarget);
}

void BspiAttack(AActor& actor) { Throw(actor, ActorType::SkitterBolt); }
void CyberAttack(AActor& actor) { Throw(actor, ActorType::Rocket); }

void FatRaise(AActor& actor) {
    if (P_FaceTarget(actor)) S_PlayFromActor(actor, EntityChannel::Weapon, "fatso/raiseguns");
}

// Relative to the aim, the pairs go off at 0 and 11.25 degrees, then 0 and -22.5, then -5.625 and
// 5.625. Angles are unsigned, so `0 -` wraps round to turn the other way.
void FatAttack1(AActor& actor) { FireBothBarrels(actor, BoilerSpread, 0, BoilerSpread); }
void FatAttack2(AActor& actor) { FireBothBarrels(actor, 0 - BoilerSpread, 0, 0 - 2 * BoilerSpread); }
void FatAttack3(AActor& actor) { FireBothBarrels(actor, 0, 0 - BoilerSpread / 2, BoilerSpread / 2); }

}  // namespace action

// The two states of mind of every monster: looking out for a target, and going after it.

#include "core/math/random.h"
#include "core/math/tics.h"
#include "core/math/trig.h"
#include "play/actors/states.h"
#include "play/actors/thing_ids.h"
#include "play/monsters/hunting.h"
#include "play/monsters/monster_actions.h"
#include "play/movement/sight.h"
#include "sound/sound.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

// Also true when target and goal are both null, so a caller must first know that there is a
// target.
bool IsOnItsPath(const AActor& actor) { return actor.target.Get() == actor.goal; }
bool IsRelentless() { return DmFlags.Has(DmFlag::FastMonsters) || CurrentSkill() == Skill::Nightmare; }

// While a monster waits on its path, `reactionTime` holds the level time at which it sets out.
void HeadForNode(AActor& actor, int tid, int waitSeconds) {
    actor.goal = P_FindThingByTidAndType(nullptr, tid, ActorType::PathNode);
    actor.reactionTime = LevelTime + Seconds(waitSeconds);
}

void TakePathFromSpecial(AActor& actor) {
    // The special is cleared once it is taken up, since Look comes here at each call and would
    // otherwise start the wait anew.
    if (actor.special != LineSpecial::SendToGoal || actor.args[0] != 0) return;
    actor.special = LineSpecial::None;
    HeadForNode(actor, actor.args[1], actor.args[2]);
}

bool WakesToNoise(AActor& actor, AActor* noiseMaker) {
    if (!noiseMaker || !noiseMaker->Has(ActorFlag::SHOOTABLE)) return false;
    // The noise maker becomes the target even when the answer is no, as for an ambusher that
    // cannot see it.
    actor.target = noiseMaker;
    return !actor.Has(ActorFlag::AMBUSH) || P_TestLineOfSight(actor, *noiseMaker);
}

void RunDownTimers(AActor& actor) {
    if (actor.reactionTime != 0) --actor.reactionTime;
    // A lock of 100 goes to 99 while the target lives, but straight to 0 when the target is dead
    // or gone.
    if (actor.targetLock != 0) actor.targetLock = actor.target && actor.target->health > 0 ? actor.targetLock - 1 : 0;
}

// An eighth of a turn at a time.
void TurnTowardCourse(AActor& actor) {
    if (actor.movedir >= MoveDirection::None) return;
    actor.angle -= actor.angle % Angle45;
    // The signed difference gives the shorter way round. From angle 0 to a course of 315 degrees,
    // 0 - 315 wraps to +45, so the monster turns down by 45 and is on course at once.
    const auto offCourse = static_cast<std::int32_t>(actor.angle - static_cast<int>(actor.movedir) * Angle45);
    if (offCourse > 0) actor.angle -= Angle45;
    if (offCourse < 0) actor.angle += Angle45;
}

// Returns whether the chase goes on in this step; finding a new player, or giving up, takes the step.
bool KeepsTarget(AActor& actor) {
    if (actor.target && !IsOnItsPath(actor) && actor.target->health <= 0) actor.target = nullptr;
    if (actor.target && actor.target->Has(ActorFlag::SHOOTABLE)) return true;
    // Reached with no target or with one that cannot be shot. If the search leaves the goal as
    // target, the chase goes on toward it in the same step.
    if (P_SeekPlayers(actor, true) && !IsOnItsPath(actor)) return false;
    if (actor.target) return true;
    P_EnterActorState(actor, actor.info->initialState);
    return false;
}

// The goal is not null here, as Chase asks only when it equals a target that KeepsTarget has
// confirmed. The node's first argument names the next node and its second the wait in seconds,
// which Look then enforces.
bool ReachesNode(AActor& actor) {
    if (!P_TargetInReach(actor)) return false;
    const AActor& node = *actor.goal;
    HeadForNode(actor, node.args[0], node.args[1]);
    actor.target = nullptr;
    P_EnterActorState(actor, actor.info->initialState);
    return true;
}

bool StartsMelee(AActor& actor) {
    const ActorTypeInfo& info = *actor.info;
    if (info.meleeState == StateId::None || !P_TargetInReach(actor)) return false;
    if (!info.attackSound.empty()) S_PlayFromActor(actor, EntityChannel::Weapon, info.attackSound);
    P_EnterActorState(actor, info.meleeState);
    return true;
}

bool StartsMissile(AActor& actor) {
    // A monster walks until moveCount has run down to 0 before it may shoot; a relentless one
    // skips that wait.
    if (actor.info->missileState == StateId::None || (actor.moveCount != 0 && !IsRelentless())) return false;
    if (!P_ShouldFireMissile(actor)) return false;
    P_EnterActorState(actor, actor.info->missileState);
    actor.flags.Set(ActorFlag::JUSTATTACKED);
    return true;
}

// P_SeekPlayers stands last because it may change the target, which must wait until the lock has
// run out and the present target is out of sight.
bool SwitchesToPlayerInSight(AActor& actor) {
    return Multiplayer && actor.targetLock == 0 && !P_TestLineOfSight(actor, *actor.target) &&
           P_SeekPlayers(actor, true);
}

void WalkOn(AActor& actor) {
    constexpr int MutterChance = 3;
    // A line that the step works may remove the monster or its target.
    if ((--actor.moveCount < 0 || !P_StepMonster(actor)) && actor.IsLive() && actor.target) P_NewChaseDir(actor);

    const std::string_view sound = actor.info->activeSound;
    if (!sound.empty() && M_NextRandom(RandomStream::ActiveSound) < MutterChance && actor.IsLive()) {
        S_PlayFromActor(actor, EntityChannel::Voice, sound, 1, ATTEN_IDLE);
    }
}

// The sound comes first, since the step that Chase takes may remove the monster.
void Stomp(AActor& actor, std::string_view sound) {
    S_PlayFromActor(actor, EntityChannel::Body, sound, 1, ATTEN_IDLE);
    action::Chase(actor);
}

}  // namespace

void P_FadeIn(AActor& actor) {
    if (actor.Has(ActorFlag::TRANSLUC50)) actor.fadeDir = 1;
}

void P_Face(AActor& actor, const AActor& other) {
    P_FadeIn(actor);
    // Having once faced an enemy, the monster no longer needs to see a noise maker to wake.
    actor.flags.Clear(ActorFlag::AMBUSH);
    actor.angle = R_AngleBetweenPoints(actor.x, actor.y, other.x, other.y) + P_AimError(other);
}

BinaryAngle P_AimError(const AActor& target) {
    // One unit of spread is 2^21 of the 2^32 in a full turn, about 0.18 degrees, so a spread of
    // 100 throws the aim off by some 17.6 degrees.
    constexpr BinaryAngle Waver = 1 << 21;
    return target.Has(ActorFlag::SHADOW) ? M_RandomSpread(RandomStream::FaceTarget) * Waver : 0;
}

AActor* P_FaceTarget(AActor& actor) {
    AActor* const target = actor.target;
    if (target) P_Face(actor, *target);
    return target;
}

namespace action {

void Look(AActor& actor) {
    TakePathFromSpecial(actor);
    actor.targetLock = 0;
    AActor* const noiseMaker = actor.CurrentSector().soundTarget;
    if (noiseMaker && noiseMaker->player && noiseMaker->player->cheats.Has(Cheat::NoTarget)) return;

    P_FadeIn(actor);
    if (!WakesToNoise(actor, noiseMaker) && !P_SeekPlayers(actor, false)) return;
    if (!IsOnItsPath(actor)) {
        P_PlayVoice(actor, actor.info->alertSound);
    } else if (actor.reactionTime > LevelTime) {
        // Still waiting at its node, so the target is dropped and the next look starts afresh. A
        // wait of 0 seconds sets reactionTime to the LevelTime of arrival, which is never later
        // than now, so the monster leaves at its first look.
        actor.target = nullptr;
        return;
    }
    P_EnterActorState(actor, actor.info->seeState);
}

void Chase(AActor& actor) {
    if (actor.Has(ActorFlag::TRANSLUC50)) actor.fadeDir = -1;
    RunDownTimers(actor);
    TurnTowardCourse(actor);
    if (!KeepsTarget(actor)) return;

    if (actor.Has(ActorFlag::JUSTATTACKED)) {
        actor.flags.Clear(ActorFlag::JUSTATTACKED);
        if (!IsRelentless()) P_NewChaseDir(actor);
        return;
    }
    // On its path a monster only tests for the node and does not attack.
    const bool occupied = IsOnItsPath(actor) ? ReachesNode(actor) : StartsMelee(actor) || StartsMissile(actor);
    if (!occupied && !SwitchesToPlayerInSight(actor)) WalkOn(actor);
}

void FaceTarget(AActor& actor) { P_FaceTarget(actor); }

void Hoof(AActor& actor) { Stomp(actor, "cyber/hoof"); }
void Metal(AActor& actor) { Stomp(actor, "spider/walk"); }
void BabyMetal(AActor& actor) { Stomp(actor, "baby/walk"); }

}  // namespace action

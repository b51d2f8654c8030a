// The Mender, which raises the corpses it walks into and kindles a flame at its enemy's feet.

#include "core/math/trig.h"
#include "play/actors/states.h"
#include "play/combat/attacks.h"
#include "play/monsters/hunting.h"
#include "play/monsters/monster_actions.h"
#include "play/movement/cells.h"
#include "play/movement/linking.h"
#include "play/movement/position.h"
#include "play/movement/sight.h"
#include "sound/sound.h"

namespace {

// Both uses keep this gap, but on different sides: Fire puts the flame where the victim is
// looking, VileAttack puts it on the Mender's side.
constexpr int FlameDistance = 24;  // units from the victim

// Tells whether a corpse lies still, can be raised and would overlap a Mender standing at the
// spot. The overlap is that of two squares, so each axis is compared by itself.
bool IsRaisableNear(const AActor& actor, Vertex spot) {
    if (!actor.Has(ActorFlag::CORPSE) || actor.tics != TicsForever) return false;
    const FixedPoint reach = actor.info->radius + ActorTypeInfoTable[ActorType::Mender].radius;
    return actor.info->raiseState != StateId::None && Abs(actor.x - spot.x) <= reach && Abs(actor.y - spot.y) <= reach;
}

// Probes the corpse's own position as if it stood there already, solid and at full height. Flags
// and height are put back whatever the answer, so a corpse that is refused stays as it was.
bool HasRoomToStand(AActor& corpse) {
    const ActorFlags flags = corpse.flags;
    const FixedPoint height = corpse.height;
    corpse.flags.Set(ActorFlag::SOLID);
    corpse.height = corpse.info->height;
    const bool fits = P_ProbePosition(corpse, corpse.x, corpse.y).succeeded;
    corpse.flags = flags;
    corpse.height = height;
    return fits;
}

AActor* FindCorpseAhead(const AActor& mender) {
    // P_StepAhead uses `movedir` as a table index, so a Mender without a direction must turn back
    // here.
    if (mender.movedir >= MoveDirection::None) return nullptr;
    const Vertex ahead = P_StepAhead(mender);
    AActor* found = nullptr;
    const auto raisable = [&](const AActor& actor) { return IsRaisableNear(actor, ahead); };
    const auto keepLooking = [&](AActor& corpse) {
        // Each candidate loses its sideways speed, even one that then turns out to have no room.
        corpse.velX = corpse.velY = 0;
        if (HasRoomToStand(corpse)) found = &corpse;
        return found == nullptr;
    };
    // The margin leaves space for both radii that IsRaisableNear adds up. The first corpse that
    // fits makes `keepLooking` return false, which ends both the walk through the cell and this
    // loop.
    for (const Cell cell : CellsOver(DBoundingBox::Around(ahead.x, ahead.y, 2 * MaxActorRadius))) {
        if (!P_ForThingsInBlock(cell, raisable, keepLooking)) break;
    }
    return found;
}

// What comes back is paler than it was.
void Revive(AActor& corpse) {
    const ActorTypeInfo& info = *corpse.info;
    S_PlayFromActor(corpse, EntityChannel::Body, "vile/raise", 1, ATTEN_IDLE);
    if (!P_EnterActorState(corpse, info.raiseState)) return;
    corpse.height = info.height;
    corpse.radius = info.radius;
    corpse.flags = info.flags;
    corpse.flags2 = info.flags2;
    corpse.health = info.hitPoints;
    // Full opacity drops to one half, and a half is not above the limit, so being raised again
    // does not fade the monster further.
    if (corpse.alpha > FixedOne / 2) corpse.alpha /= 2;
    corpse.target = nullptr;
}

}  // namespace

namespace action {

void VileChase(AActor& actor) {
    AActor* const corpse = FindCorpseAhead(actor);
    if (!corpse) {
        Chase(actor);
        return;
    }
    P_Face(actor, *corpse);
    P_EnterActorState(actor, StateId::MenderHeal);
    // The corpse is checked again because facing it and entering the new state come between
    // finding it and raising it.
    if (corpse->IsLive()) Revive(*corpse);
}

void VileStart(AActor& actor) { S_PlayFromActor(actor, EntityChannel::Voice, "vile/start"); }

// The Mender's `seekTarget` is the flame; the flame's is the victim, and its `target` is the Mender.
void VileTarget(AActor& actor) {
    AActor* const victim = P_FaceTarget(actor);
    if (!victim) return;
    AActor& flame = *new AActor(victim->x, victim->y, victim->z, ActorType::MenderFlame);
    actor.seekTarget = &flame;
    flame.target = &actor;
    flame.seekTarget = victim;
    // Fire reads both links to place the flame, so they must be set first.
    Fire(flame);
}

void VileAttack(AActor& actor) {
    constexpr int BurnDamage = 20;
    constexpr int BlastDamage = 70;
    constexpr FixedPoint Toss = Units(1000);  // divided by the mass

    AActor* const victim = P_FaceTarget(actor);
    if (!victim || !P_TestLineOfSight(actor, *victim)) return;
    S_PlayFromActor(actor, EntityChannel::Weapon, "vile/stop");
    P_InflictDamage(*victim, &actor, &actor, BurnDamage);
    // The throw replaces the victim's vertical speed: a mass of 100 gives 10 units per tic, 500
    // gives 2. The test keeps a mass of zero out of the division.
    if (victim->info->mass > 0) victim->velZ = Toss / victim->info->mass;

    if (AActor* const flame = actor.seekTarget) {
        // The Mender has just turned to its victim, so going back along its angle brings the flame
        // between the two before the blast goes off there.
        flame->x = victim->x - FlameDistance * Cosine(actor.angle);
        flame->y = victim->y - FlameDistance * Sine(actor.angle);
        P_SplashDamage(*flame, &actor, BlastDamage);
    }
}

// The flame stays before its victim's eyes for as long as the Mender sees the victim.
void Fire(AActor& actor) {
    const AActor* const mender = actor.target;
    const AActor* const victim = actor.seekTarget;
    if (!mender || !victim || !P_TestLineOfSight(*mender, *victim)) return;
    P_SetThingPosition(actor, victim->x + FlameDistance * Cosine(victim->angle),
                       victim->y + FlameDistance * Sine(victim->angle), victim->z);
}

void StartFire(AActor& actor) {
    S_PlayFromActor(actor, EntityChannel::Body, "vile/firestrt");
    Fire(actor);
}

void FireCrackle(AActor& actor) {
    S_PlayFromActor(actor, EntityChannel::Body, "vile/firecrkl");
    Fire(actor);
}

}  // namespace action

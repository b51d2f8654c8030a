// An actor's motion across the map in one tic, and the friction on it.
#include <algorithm>

#include "play/actors/missiles.h"
#include "play/actors/states.h"
#include "play/movement/motion.h"
#include "play/movement/position.h"
#include "play/movement/sliding.h"
#include "render/view/sky.h"
#include "sound/sound.h"
#include "world/player.h"
#include "world/settings.h"

FConsoleVariable sv_friction("sv_friction", "0.90625", CVF_SHAREDINFO);  // shared, but without effect

namespace {

using enum ActorFlag;

constexpr FixedPoint MaxSpeed = Units(30);
constexpr FixedPoint MaxSwimSpeed = MaxSpeed / 4;
constexpr FixedPoint StopSpeed = FixedOne / 16;
constexpr FixedPoint CorpseSlideSpeed = FixedOne / 4;
constexpr FixedPoint ClimbOutSpeed = Units(7) / 2;

bool WantsToWalk(const AActor& actor) { return actor.player && actor.player->WantsToWalk(); }

void Stop(AActor& actor) { actor.velX = actor.velY = 0; }

// Clears only velZ, because the caller has already found velX and velY to be zero.
void EndCharge(AActor& actor) {
    actor.flags.Clear(SKULLFLY);
    actor.velZ = 0;
    P_EnterActorState(actor, actor.info->initialState);
}

// A missile that meets the wall above a sky ceiling has flown off into that sky.
bool FlewIntoSky(const AActor& missile, const PositionResult& move) {
    // CeilingLine is null unless a line lowered the ceiling during the test, and a one-sided line
    // has no back sector; neither counts as sky.
    const Sector* const behind = move.CeilingLine ? move.CeilingLine->backSector : nullptr;
    return behind && behind->ceilingFlat == SkyFlat && missile.z >= behind->ceilingHeight;
}

// Returns whether the tic's horizontal move goes on after the move failed.
bool MeetObstacle(AActor& actor, const PositionResult& move) {
    if (actor.Has(ActorFlag2::CANSLIDE)) {
        const bool wading = actor.waterLevel == WaterLevel::Feet || actor.waterLevel == WaterLevel::Waist;
        // A walker in shallow water who runs into something is lifted at 3.5 units a tic, to get
        // over the bank.
        if (wading && WantsToWalk(actor)) actor.velZ = ClimbOutSpeed;
        P_SlideAlongWalls(actor);
    } else if (!actor.Has(MISSILE)) {
        // This clears the velocity but not the pieces that Advance still holds, so the second half
        // of a fast move is tried even so.
        Stop(actor);
    } else if (actor.Has(ActorFlag2::FLOORBOUNCE)) {
        P_BounceWall(actor);
        S_PlayFromActor(actor, EntityChannel::Voice, actor.info->alertSound, 1, ATTEN_IDLE);
        // The pieces left in Advance still point the old way, so the move must end here for the
        // bounce to take effect on the next tic.
        return false;
    } else if (FlewIntoSky(actor, move)) {
        actor.Remove();
    } else {
        P_DetonateMissile(actor);
    }
    return actor.IsLive();
}

// A fast move is taken in pieces, so that it does not skip over things. Returns whether friction is to follow.
bool Advance(AActor& actor) {
    const bool swimming = actor.waterLevel >= WaterLevel::Waist && !actor.Has(MISSILE);
    const FixedPoint limit = swimming ? MaxSwimSpeed : MaxSpeed;
    actor.velX = std::clamp(actor.velX, -limit, limit);
    actor.velY = std::clamp(actor.velY, -limit, limit);

    Vertex remaining{actor.velX, actor.velY};
    while (remaining.x != 0 || remaining.y != 0) {
        Vertex step = remaining;
        // The clamp above means that one halving is enough. At 20 units a tic with a limit of 30,
        // 20 is more than 15, so the actor takes two steps of 10; at 15 or less it takes one.
        if (Abs(remaining.x) > limit / 2 || Abs(remaining.y) > limit / 2) {
            step = {remaining.x / 2, remaining.y / 2};
            remaining = {remaining.x >> 1, remaining.y >> 1};
        } else {
            remaining = {};
        }
        const PositionResult move =
            P_AttemptMove(actor, SaturatingSum(actor.x, step.x), SaturatingSum(actor.y, step.y));
        // Even a successful move can remove the actor, through a pickup or a crossed line, so this
        // is checked before MeetObstacle touches it.
        if (!actor.IsLive() || (!move && !MeetObstacle(actor, move))) return false;
    }
    return true;
}

// Missiles, charges and bodies in free fall get no friction. Standing on another actor, flying or
// being in water counts as being held, so friction applies there even above the floor.
bool KeepsItsSpeed(const AActor& actor) {
    if (actor.Has(MISSILE | SKULLFLY)) return true;
    const bool held = actor.Has(ActorFlag2::ONMOBJ | ActorFlag2::FLY) || actor.waterLevel != WaterLevel::Dry;
    if (actor.z > actor.floorZ && !held) return true;

    // A corpse that hangs over a ledge slides on until it drops.
    return actor.Has(CORPSE) && (Abs(actor.velX) > CorpseSlideSpeed || Abs(actor.velY) > CorpseSlideSpeed) &&
           actor.floorZ != actor.CurrentSector().floorHeight;
}

// Relies on the running states lying next to each other in StateId, from PlayerRun to
// PlayerRunLast.
bool IsRunning(const AActor& body) {
    const StateId state = IdOf(*body.state);
    return state >= StateId::PlayerRun && state <= StateId::PlayerRunLast;
}

void SlowDown(AActor& actor) {
    if (actor.player && actor.player->cheats.Has(Cheat::NoMomentum)) {
        Stop(actor);
        actor.player->bobVelX = actor.player->bobVelY = 0;
        return;
    }
    if (KeepsItsSpeed(actor)) return;

    // Both axes must be below a sixteenth of a unit. A player who is pressing to walk is not
    // stopped, so that a slow start can build up.
    if (Abs(actor.velX) < StopSpeed && Abs(actor.velY) < StopSpeed && !WantsToWalk(actor)) {
        if (actor.player && IsRunning(actor)) P_EnterActorState(actor, StateId::PlayerStand);
        Stop(actor);
        return;
    }
    // The factor is applied to each axis alike, which keeps the direction: at FlyingFriction,
    // 0xEB00 / 0x10000 or about 0.918, 10 units a tic become about 9.18.
    const FixedPoint friction = P_FrictionAt(actor);
    actor.velX = FixedProduct(actor.velX, friction);
    actor.velY = FixedProduct(actor.velY, friction);
}

// An actor above the floor is not gripped, unless the sector has a heightSource whose floor
// reaches up to it.
bool GripsAt(const Sector& sector, FixedPoint z) {
    return (sector.special & SECTOR_Friction) != 0 &&
           (sector.floorHeight >= z || (sector.heightSource && sector.heightSource->floorHeight >= z));
}

}  // namespace

// A charger without CANSLIDE that hits a wall is stopped with SKULLFLY still set. The next call
// then finds no horizontal velocity and ends the charge here.
void P_MoveActorXY(AActor& actor) {
    if (actor.velX == 0 && actor.velY == 0) {
        if (actor.Has(SKULLFLY)) EndCharge(actor);
    } else if (Advance(actor)) {
        SlowDown(actor);
    }
}

FixedPoint P_FrictionAt(const AActor& actor) {
    constexpr FixedPoint AfloatHeight = Units(6);
    if (actor.Has(ActorFlag2::FLY)) return FlyingFriction;
    // More than 6 units above the floor in water, the sector at the actor's centre decides alone,
    // whether or not it is marked as a friction sector.
    if (actor.waterLevel != WaterLevel::Dry && !actor.Has(NOGRAVITY) && actor.z > actor.floorZ + AfloatHeight) {
        return actor.CurrentSector().friction;
    }
    if (!var_friction.IsOn() || actor.Has(NOGRAVITY | NOCLIP)) return DefaultFriction;

    // Of the special floors underfoot, the stickiest counts.
    std::optional<FixedPoint> lowest;
    for (const SectorTouchNode* node = actor.touchingSectors; node; node = node->nextOfActor) {
        const Sector& sector = *node->sector;
        // Floors that do not grip stay out of the minimum, so a slippery sector touched alone can
        // give a factor above the default.
        if (GripsAt(sector, actor.z)) lowest = std::min(lowest.value_or(sector.friction), sector.friction);
    }
    return lowest.value_or(DefaultFriction);
}

/*
 * Moves actors to a destination thing or to another line. P_TeleportToDest is the visible kind,
 * with fog at both ends, a stop and a pause for players. The two silent kinds go through
 * CarryOver, which keeps the height above the floor and turns the momentum along with the actor.
 * All three first ask MayTeleport, and return false if there is no destination or P_RelocateThing
 * refuses the move.
 */
#include "play/specials/teleports.h"

#include <utility>

#include "core/math/trig.h"
#include "play/actors/thing_ids.h"
#include "play/movement/line_geometry.h"
#include "play/movement/position.h"
#include "play/movement/velocity.h"
#include "play/player/player_think.h"
#include "play/specials/tags.h"
#include "sound/sound.h"
#include "world/player.h"

namespace {

constexpr int FogDistance = 20;   // units in front of the destination
constexpr int ArrivalPause = 18;  // tics

// Crossing from the back does nothing, so an actor can walk out over a teleporter's line without
// being sent off again.
bool MayTeleport(const AActor* actor, int side) {
    return actor && actor->IsLive() && !actor->Has(ActorFlag::MISSILE) && side != BackSide;
}

// Spare bodies name their player too, but do not carry the view.
PlayerRecord* PlayerInside(const AActor& actor) {
    return actor.player && actor.player->body == &actor ? actor.player : nullptr;
}

// A destination that puts its visitor on the floor is preferred to a high one with the same
// identifier.
const AActor* FindDestination(int tid) {
    const AActor* const onFloor = P_FindThingByTidAndType(nullptr, tid, ActorType::TeleportDestination);
    return onFloor ? onFloor : P_FindThingByTidAndType(nullptr, tid, ActorType::HighTeleportDestination);
}

BinaryAngle AngleOf(const Line& line) { return R_AngleBetweenPoints(0, 0, line.dx, line.dy); }

// Moves the actor to the same height above another floor, and turns both it and its momentum.
bool CarryOver(AActor& actor, Vertex to, FixedPoint floor, BinaryAngle turn) {
    // The height above the old floor is worked out before the move: at z 40 over a floor of 32,
    // the actor arrives 8 above the new one.
    if (!P_RelocateThing(actor, to.x, to.y, actor.z - actor.floorZ + floor, false)) return false;
    actor.angle += turn;
    P_TurnVelocity(actor, turn);

    // The view has been worked out once this tic already, and must not recover from a step twice.
    if (PlayerRecord* player = PlayerInside(actor)) {
        // With the delta at 0, the extra view calculation does not advance the recovery; the old
        // value is put back for the next tic.
        const FixedPoint recovery = std::exchange(player->viewHeightDelta, 0);
        P_CalcPlayerView(*player);
        player->viewHeightDelta = recovery;
    }
    return true;
}

// The source may share the identifier and is passed over. Both sides are required, because the
// caller compares the front and back floors.
const Line* FindTargetLine(const Line& source, int id) {
    for (const Line& line : LinesWithId(id)) {
        if (&line != &source && HasBothSides(line)) return &line;
    }
    return nullptr;
}

bool IsShallow(const Line& line) { return Magnitude(line.dy) < Magnitude(line.dx); }

// Measures along the longer axis, which keeps the divisor away from zero on lines that run
// straight along the other.
FixedPoint FractionAlong(const Line& line, const AActor& actor) {
    return IsShallow(line) ? FixDivide(actor.x - line.v1->x, line.dx) : FixDivide(actor.y - line.v1->y, line.dy);
}

// Rounding leaves a point of the line on either side of it.
Vertex NudgeToSide(Vertex point, const Line& line, int side) {
    constexpr int MostNudges = 10;
    const bool toBack = side == BackSide;
    for (int nudge = 0; nudge < MostNudges && P_SideOfLine(point.x, point.y, line) != side; ++nudge) {
        if (IsShallow(line)) {
            point.y += toBack != (line.dx < 0) ? 1 : -1;
        } else {
            point.x += toBack != (line.dy < 0) ? -1 : 1;
        }
    }
    return point;
}

}  // namespace

void P_SpawnTeleportFog(FixedPoint x, FixedPoint y, FixedPoint z) {
    S_PlayFromActor(*new AActor(x, y, z, ActorType::TeleportFog), EntityChannel::Voice, "misc/teleport");
}

bool P_TeleportToDest(int tid, int side, AActor* actor) {
    if (!MayTeleport(actor, side)) return false;
    const AActor* const destination = FindDestination(tid);
    if (!destination) return false;

    // The old position is kept for the first fog, which appears only once the move has succeeded.
    const FixedPoint oldX = actor->x;
    const FixedPoint oldY = actor->y;
    const FixedPoint oldZ = actor->z;
    const bool toFloor = destination->type == ActorType::TeleportDestination;
    const FixedPoint z = toFloor ? destination->CurrentSector().floorHeight : destination->z;
    if (!P_RelocateThing(*actor, destination->x, destination->y, z, false)) return false;

    P_SpawnTeleportFog(oldX, oldY, oldZ);
    P_SpawnTeleportFog(destination->x + FogDistance * Cosine(destination->angle),
                       destination->y + FogDistance * Sine(destination->angle), actor->z);
    if (PlayerRecord* player = PlayerInside(*actor)) {
        // Sets the eye height directly, so that the view does not glide over from the old place.
        player->viewZ = actor->z + player->viewHeight;
        actor->reactionTime = ArrivalPause;
    }
    actor->angle = destination->angle;
    actor->velX = actor->velY = actor->velZ = 0;
    return true;
}

bool P_TeleportSilently(int tid, const Line* line, int side, AActor* actor) {
    if (!line || !MayTeleport(actor, side)) return false;
    const AActor* const destination = FindDestination(tid);
    // The height is taken above the destination's floorZ, so a high destination's own z plays no
    // part here.
    return destination && CarryOver(*actor, {destination->x, destination->y}, destination->floorZ,
                                    AngleOf(*line) - destination->angle + Angle90);
}

bool P_TeleportLineToLine(const Line* line, int side, AActor* actor, int targetId, bool reverse) {
    if (!line || !MayTeleport(actor, side)) return false;
    const Line* const target = FindTargetLine(*line, targetId);
    if (!target) return false;

    // The fraction is measured from v1 here but applied from v2 below. Entering a quarter of the
    // way along comes out a quarter from the target's v2; with reverse, 0.75 is applied and the
    // actor comes out a quarter from v1.
    const FixedPoint fraction = reverse ? FixedOne - FractionAlong(*line, *actor) : FractionAlong(*line, *actor);
    const Vertex onTarget{target->v2->x - FixedProduct(fraction, target->dx),
                          target->v2->y - FixedProduct(fraction, target->dy)};

    // A player who leaves down a step starts on its upper side, so that the view does not jump.
    const bool stepsDown = target->frontSector->floorHeight < target->backSector->floorHeight;
    const int wantedSide = reverse || (stepsDown && PlayerInside(*actor)) ? BackSide : FrontSide;
    // The higher of the target's two floors, so that the actor does not arrive below the step.
    const FixedPoint floor = target->SectorOn(stepsDown ? BackSide : FrontSide)->floorHeight;
    // Without reverse the actor comes out of the target's front, against the direction in which it
    // crossed the source, hence the half turn. Between parallel lines that is exactly 180 degrees,
    // and with reverse it is none.
    const BinaryAngle turn = AngleOf(*target) - AngleOf(*line) + (reverse ? 0 : Angle180);
    return CarryOver(*actor, NudgeToSide(onTarget, *target, wantedSide), floor, turn);
}

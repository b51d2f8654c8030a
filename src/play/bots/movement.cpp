/*
 * Turns the moves in a bot's record into velocity and tests whether the way ahead is open. Callers
 * first set `forwardMove`, `sideMove` and `moveAngle`; BOT_Move then adds the thrust and probes
 * the spot it leads to, hopping or working lines where needed. Walking follows `moveAngle` and
 * looking follows `angle`, so a bot can circle a target while facing it. BOT_CanReach makes the
 * same kind of probes along a whole line, without moving anything.
 */
#include "play/bots/movement.h"

#include <algorithm>

#include "core/math/random.h"
#include "core/math/trig.h"
#include "play/actors/states.h"
#include "play/bots/bots.h"
#include "play/movement/line_geometry.h"
#include "play/movement/position.h"
#include "play/movement/sight.h"
#include "play/specials/line_activation.h"

namespace {

constexpr FixedPoint HighestHop = Units(45);

bool WorkLinesInTheWay(AActor& body, const PositionResult& found) {
    const std::vector<Line*>& crossed = *found.SpecialCrossList;
    // Goes through the crossed lines from the last to the first and stops at the one that
    // responds, so at most one is activated.
    return std::any_of(crossed.rbegin(), crossed.rend(), [&](Line* line) {
        return P_TryActivateLine(*line, body, FrontSide, LineActivation::Use) ||
               P_TryActivateLine(*line, body, FrontSide, LineActivation::Push);
    });
}

// Onto the floor that the position test found.
bool StepOrHop(AActor& body, const PositionResult& found) {
    constexpr FixedPoint HopSpeed = Units(8);
    // Negative for a drop, so a drop of any depth is accepted.
    const FixedPoint rise = found.TestFloorZ - body.z;
    if (found.TestCeilingZ - body.z < body.height || rise > HighestHop) return false;
    // Only from the ground, or each tic in the air would add another hop.
    if (rise > MaxStepHeight && body.OnGround()) body.velZ += HopSpeed;
    return true;
}

BinaryAngle Bearing(const AActor& from, const AActor& to) { return R_AngleBetweenPoints(from.x, from.y, to.x, to.y); }

}  // namespace

Vertex BOT_Thrust(const AActor& body) {
    // In 16.16 fixed point this is 1/32 of a unit, so a move of 32 adds one unit per tic.
    constexpr FixedPoint ThrustPerMove = 1 << 11;
    const FixedPoint forward = BotOf(body).forwardMove * ThrustPerMove;
    const FixedPoint side = BotOf(body).sideMove * ThrustPerMove;
    const BinaryAngle right = body.moveAngle - Angle90;
    return {FixedProduct(forward, Cosine(body.moveAngle)) + FixedProduct(side, Cosine(right)),
            FixedProduct(forward, Sine(body.moveAngle)) + FixedProduct(side, Sine(right))};
}

// False means that the way is blocked, on which the footwork changes sides. Only the velocity is
// set here, not the position.
bool BOT_Move(AActor& body) {
    FBotRecord& bot = BotOf(body);
    if (body.velX == 0 && body.velY == 0 && !body.target) P_EnterActorState(body, StateId::PlayerStand);
    if (body.reactionTime != 0) {
        --body.reactionTime;
        // Waiting is not being blocked, so the caller gets no reason to turn.
        return true;
    }
    if (bot.forwardMove == 0 && bot.sideMove == 0) return true;
    // Sidesteps are for fights; on the way to a goal or along a route they would lead off the
    // line.
    if (!body.target || bot.hasGoal || bot.onRoute) bot.sideMove = 0;

    const Vertex thrust = BOT_Thrust(body);
    body.velX += thrust.x;
    body.velY += thrust.y;
    const PositionResult found = P_ProbePosition(body, body.x + body.velX, body.y + body.velY);
    if (!found) return false;
    // Comes before StepOrHop, which would refuse such a low gap. A closed door counts as passable
    // once one of its lines has responded.
    if (found.TestCeilingZ - found.TestFloorZ < body.height) return WorkLinesInTheWay(body, found);
    if (!body.Has(ActorFlag::TELEPORT) && !StepOrHop(body, found)) return false;
    // Only from standing, so that other states, such as an attack, are not cut short.
    if (body.state == &ActorStateTable[StateId::PlayerStand]) P_EnterActorState(body, StateId::PlayerRun);
    return true;
}

void BOT_FaceTarget(AActor& body) {
    if (body.target) body.angle = Bearing(body, *body.target);
}

void BOT_RandomDirection(AActor& body) {
    body.angle = body.moveAngle = ByteAngle(M_NextRandom(RandomStream::BotDirection));
}

void BOT_HeadFor(AActor& body, const AActor& destination) {
    body.moveAngle = Bearing(body, destination);
    // With a target, the bot keeps looking where it looked and only its course changes.
    if (!body.target) body.angle = body.moveAngle;
}

bool BOT_CanReach(AActor& probe, const AActor& from, const AActor& to) {
    constexpr FixedPoint Stride = Units(25);
    // At least one step, so that nearby points cause no division by zero. A distance of 130 units
    // along one axis gives 5 steps of 26.
    const int steps = static_cast<int>(std::max<MapDistance>(P_QuickDistance(to, from) / Stride, 1));
    const Vertex stride{static_cast<FixedPoint>((MapDistance{to.x} - from.x) / steps),
                        static_cast<FixedPoint>((MapDistance{to.y} - from.y) / steps)};

    Vertex at{from.x, from.y};
    FixedPoint lastFloor = P_ProbePosition(probe, at.x, at.y).TestFloorZ;
    for (int step = 0; step < steps; ++step) {
        at = {at.x + stride.x, at.y + stride.y};
        const PositionResult found = P_ProbePosition(probe, at.x, at.y);
        // The rise is measured from one step to the next, so a long stair passes although its
        // total height exceeds one hop.
        if (!found || found.TestFloorZ - lastFloor > HighestHop) return false;
        // A gap of zero may be a closed door, and a special line may open the way, so neither
        // counts as a wall here.
        const bool mayOpen = found.TestCeilingZ == found.TestFloorZ || !found.SpecialCrossList->empty();
        if (found.TestCeilingZ - found.TestFloorZ < probe.height && !mayOpen) return false;
        lastFloor = found.TestFloorZ;
    }
    return true;
}

bool BOT_SeesWayTo(AActor& body, const AActor& destination) {
    return P_TestLineOfSight(body, destination) && BOT_CanReach(body, body, destination);
}

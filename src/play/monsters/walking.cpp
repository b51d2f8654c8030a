// How a monster steps, and how it picks its way toward its target.

#include <utility>

#include "core/errors.h"
#include "core/math/random.h"
#include "play/monsters/hunting.h"
#include "play/movement/motion.h"
#include "play/movement/position.h"
#include "play/specials/line_activation.h"
#include "world/actor.h"

namespace {

using enum MoveDirection;

constexpr int DirectionCount = 8;

// Half a turn is four places on: NorthEast (1) gives SouthWest (5), and SouthEast (7) wraps to
// NorthWest (3).
MoveDirection Opposite(MoveDirection direction) {
    if (direction >= None) return None;
    return static_cast<MoveDirection>((static_cast<int>(direction) + DirectionCount / 2) % DirectionCount);
}

// Within 10 units, the limit included, the monster counts as level with its target on this axis
// and need not move along it.
MoveDirection Along(FixedPoint distance, MoveDirection positive, MoveDirection negative) {
    constexpr FixedPoint CloseEnough = Units(10);
    if (distance > CloseEnough) return positive;
    return distance < -CloseEnough ? negative : None;
}

MoveDirection Diagonal(FixedPoint dx, FixedPoint dy) {
    if (dy < 0) return dx > 0 ? SouthEast : SouthWest;
    return dx > 0 ? NorthEast : NorthWest;
}

// Uses or pushes the lines that a failed step touched. A monster that has opened the very door in its way mostly counts
// that as its step and waits; one that has set off something else mostly turns away.
bool WorkLinesInTheWay(AActor& actor, const PositionResult& step) {
    constexpr int Patience = 203;
    const Line* const obstacle = step.BlockingLine;
    // The direction is dropped even if this counts as a step, so P_StepMonster will fail until a
    // new one is chosen.
    actor.movedir = None;
    bool workedAny = false;
    bool workedObstacle = false;
    const std::vector<Line*>& crossed = *step.SpecialCrossList;
    for (auto line = crossed.rbegin(); line != crossed.rend(); ++line) {
        // An activated line may have consequences for the actor itself, so it is checked again
        // before each use.
        if (!actor.IsLive()) return false;
        if (P_TryActivateLine(**line, actor, FrontSide, LineActivation::Use) ||
            P_TryActivateLine(**line, actor, FrontSide, LineActivation::Push)) {
            workedAny = true;
            if (*line == obstacle) workedObstacle = true;
        }
    }
    // If the obstacle itself was worked, rolls below 203 count as a step, 203 chances in 256; if
    // only other lines were, the remaining 53 do. No number is drawn when nothing was worked.
    return workedAny && (M_NextRandom(RandomStream::OpenDoor) < Patience) == workedObstacle;
}

bool TryDirection(AActor& actor, MoveDirection direction) {
    if (direction == None) return false;
    // The direction stays set when the step fails, so P_NewChaseDir has to clear it once
    // everything has failed.
    actor.movedir = direction;
    return P_TryStepMonster(actor);
}

bool TryDirectRoutes(AActor& actor, FixedPoint dx, FixedPoint dy, MoveDirection back) {
    constexpr int Steadiness = 200;
    const auto tryUnlessBack = [&](MoveDirection direction) {
        return direction != back && TryDirection(actor, direction);
    };

    MoveDirection first = Along(dx, East, West);
    MoveDirection second = Along(dy, North, South);
    if (first != None && second != None && tryUnlessBack(Diagonal(dx, dy))) return true;
    // The longer axis goes first, but 55 rolls in 256 put North or South first regardless. For a
    // target 300 east and 100 south the usual order is SouthEast, East, South. The roll stands
    // first in the condition, so it is drawn each time.
    if (M_NextRandom(RandomStream::ChaseDirection) > Steadiness || Abs(dy) > Abs(dx)) std::swap(first, second);
    return tryUnlessBack(first) || tryUnlessBack(second);
}

bool TryEveryDirection(AActor& actor, MoveDirection except) {
    // The table in P_StepAhead runs anticlockwise from East, so counting up turns one way and
    // counting down the other.
    const bool anticlockwise = (M_NextRandom(RandomStream::ChaseDirection) & 1) != 0;
    for (int i = 0; i < DirectionCount; ++i) {
        const auto direction = static_cast<MoveDirection>(anticlockwise ? i : DirectionCount - 1 - i);
        if (direction != except && TryDirection(actor, direction)) return true;
    }
    return false;
}

}  // namespace

Vertex P_StepAhead(const AActor& actor) {
    constexpr FixedPoint Full = FixedOne;
    // About 0.72 of a unit on each axis, which makes a slanted step nearly as long as a straight
    // one.
    constexpr FixedPoint Slant = 47000;
    constexpr EnumArray<MoveDirection, Vertex, DirectionCount> Steps = {{{
        {Full, 0},
        {Slant, Slant},
        {0, Full},
        {-Slant, Slant},
        {-Full, 0},
        {-Slant, -Slant},
        {0, -Full},
        {Slant, -Slant},
    }}};
    const Vertex step = Steps[actor.movedir];
    // The speed counts whole units, which the fixed-point table scales: a speed of 8 going East
    // adds 8 units to x.
    return {actor.x + actor.info->speed * step.x, actor.y + actor.info->speed * step.y};
}

bool P_StepMonster(AActor& actor) {
    if (actor.movedir == None || !actor.IsLive()) return false;
    if (actor.movedir > None) I_ThrowRecoverable("Weird actor->movedir!");

    const Vertex ahead = P_StepAhead(actor);
    const PositionResult step = P_AttemptMove(actor, ahead.x, ahead.y);
    if (step) {
        actor.flags.Clear(ActorFlag::INFLOAT);
        if (!actor.Has(ActorFlag::FLOAT)) actor.z = actor.floorZ;
        return true;
    }
    // A blocked floater that would fit at another height moves toward it instead. This counts as a
    // step and keeps `movedir`, so the next call tries the same way again.
    if (actor.Has(ActorFlag::FLOAT) && step.FloatOk) {
        actor.z += actor.z < step.TestFloorZ ? FloatSpeed : -FloatSpeed;
        actor.flags.Set(ActorFlag::INFLOAT);
        return true;
    }
    return !step.SpecialCrossList->empty() && WorkLinesInTheWay(actor, step);
}

bool P_TryStepMonster(AActor& actor) {
    constexpr int LongestStretch = 15;
    if (!P_StepMonster(actor)) return false;
    // The mask keeps 0 to 15: a roll of 200 leaves 8.
    actor.moveCount = static_cast<std::int16_t>(M_NextRandom(RandomStream::MoveCount) & LongestStretch);
    return true;
}

void P_NewChaseDir(AActor& actor) {
    const AActor* const target = actor.target;
    if (!target) I_ThrowRecoverable("P_NewChaseDir: called with no target");

    const MoveDirection old = actor.movedir;
    const MoveDirection back = Opposite(old);
    // The first step that succeeds ends the chain, so turning back comes last. Without an old
    // direction `back` is None, which excludes nothing and fails at once when tried.
    const bool found = TryDirectRoutes(actor, target->x - actor.x, target->y - actor.y, back) ||
                       TryDirection(actor, old) || TryEveryDirection(actor, back) || TryDirection(actor, back);
    if (!found) actor.movedir = None;
}

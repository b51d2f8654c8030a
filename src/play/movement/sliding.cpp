#include "play/movement/sliding.h"

#include "core/math/convert.h"
#include "core/math/trig.h"
#include "play/movement/line_geometry.h"
#include "play/movement/position.h"
#include "play/movement/trace.h"
#include "play/movement/velocity.h"

namespace {

enum class Steps { Climbed, Ignored };

struct NearestWall {
    const Line* line = nullptr;
    FixedPoint fraction = FixedOne + 1;  // of the velocity
};

bool Stops(const Line& line, const AActor& actor, Steps steps) {
    if (!line.flags.Has(LineFlag::TwoSided)) return P_SideOfLine(actor.x, actor.y, line) == FrontSide;
    const LineOpening gap = P_GapAcrossLine(line);
    return gap.OpenRange < actor.height || gap.OpenTop - actor.z < actor.height ||
           (steps == Steps::Climbed && gap.OpenBottom - actor.z > MaxStepHeight);
}

// Follows the velocity from a corner of the actor's box.
void FindWall(const AActor& actor, Vertex corner, Steps steps, NearestWall& nearest) {
    P_TraceBlockmap(corner.x, corner.y, corner.x + actor.velX, corner.y + actor.velY, TraceFlag::Lines,
                    [&](const Intercept& crossing) {
                        if (!Stops(*crossing.line, actor, steps)) return true;
                        if (crossing.fraction < nearest.fraction) nearest = {crossing.line, crossing.fraction};
                        return false;
                    });
}

Vertex LeadingCorner(const AActor& actor) {
    return {actor.x + (actor.velX > 0 ? actor.radius : -actor.radius),
            actor.y + (actor.velY > 0 ? actor.radius : -actor.radius)};
}

NearestWall FindWallAhead(const AActor& actor) {
    const Vertex lead = LeadingCorner(actor);
    const Vertex trail{2 * actor.x - lead.x, 2 * actor.y - lead.y};
    NearestWall nearest;
    for (const Vertex corner : {lead, Vertex{trail.x, lead.y}, Vertex{lead.x, trail.y}}) {
        FindWall(actor, corner, Steps::Climbed, nearest);
    }
    return nearest;
}

// A share of the quick length of the velocity. A script may make that length too long for a FixedPoint, and the
// share is taken of the whole length before it is made to fit.
FixedPoint ShareOfSpeed(const AActor& actor, FixedPoint share) {
    return SaturateToInt(WideProduct(P_QuickDistance(actor.velX, actor.velY), share));
}

// The line's direction such that the actor is on its right.
BinaryAngle DirectionOf(const Line& line, const AActor& actor) {
    const BinaryAngle angle = R_AngleBetweenPoints(0, 0, line.dx, line.dy);
    return P_SideOfLine(actor.x, actor.y, line) == BackSide ? angle + Angle180 : angle;
}

void TurnVelocityAlong(AActor& actor, const Line& line) {
    if (line.slopeKind == SlopeKind::Horizontal) {
        actor.velY = 0;
    } else if (line.slopeKind == SlopeKind::Vertical) {
        actor.velX = 0;
    } else {
        const BinaryAngle along = DirectionOf(line, actor);
        BinaryAngle between = R_AngleBetweenPoints(0, 0, actor.velX, actor.velY) - along;
        if (between > Angle180) between += Angle180;
        P_SetVelocity(actor, along, ShareOfSpeed(actor, Cosine(between)));
    }
}

bool MoveBy(AActor& actor, FixedPoint dx, FixedPoint dy) {
    return P_AttemptMove(actor, SaturatingSum(actor.x, dx), SaturatingSum(actor.y, dy)).succeeded;
}

enum class Pass { Done, MetAnotherWall, Stuck };

// Moves up to the nearest wall, then along it with what is left of the velocity.
Pass SlideOnce(AActor& actor) {
    constexpr FixedPoint Clearance = 0x800;  // of the move, to stop short of the wall

    const NearestWall wall = FindWallAhead(actor);
    if (!wall.line) return Pass::Stuck;

    const FixedPoint approach = wall.fraction - Clearance;
    if (approach > 0 && !MoveBy(actor, FixedProduct(actor.velX, approach), FixedProduct(actor.velY, approach))) {
        return Pass::Stuck;
    }

    const FixedPoint remainder = FixedOne - wall.fraction;
    if (remainder <= 0) return Pass::Done;
    actor.velX = FixedProduct(actor.velX, remainder);
    actor.velY = FixedProduct(actor.velY, remainder);
    TurnVelocityAlong(actor, *wall.line);
    return MoveBy(actor, actor.velX, actor.velY) ? Pass::Done : Pass::MetAnotherWall;
}

}  // namespace

void P_SlideAlongWalls(AActor& actor) {
    Pass pass = SlideOnce(actor);
    if (pass == Pass::MetAnotherWall) pass = SlideOnce(actor);
    if (pass == Pass::Done) return;

    // With no wall to follow, try each axis alone.
    if (!MoveBy(actor, 0, actor.velY)) MoveBy(actor, actor.velX, 0);
}

void P_BounceWall(AActor& actor) {
    constexpr FixedPoint SpeedKept = FixedOne * 3 / 4;
    FixedPoint speed = ShareOfSpeed(actor, SpeedKept);
    if (speed < Units(1)) speed = Units(2);

    NearestWall wall;
    FindWall(actor, LeadingCorner(actor), Steps::Ignored, wall);
    const BinaryAngle heading = R_AngleBetweenPoints(0, 0, actor.velX, actor.velY);
    P_SetVelocity(actor, wall.line ? 2 * DirectionOf(*wall.line, actor) - heading : heading + Angle180, speed);
}

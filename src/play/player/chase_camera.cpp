// The camera that follows an actor from behind. Placing it changes nothing in the simulation.

#include "core/console/cvar.h"
#include "play/combat/shot.h"
#include "render/upcalls.h"

FConsoleVariable chase_height("chase_height", "-8", CVF_CONFIG);  // above the actor's top
FConsoleVariable chase_dist("chase_dist", "90", CVF_CONFIG);

namespace {

constexpr FixedPoint PlaneClearance = FixedOne / 16;
constexpr FixedPoint WallClearance = FixedOne / 16;  // as a fraction of the boom

// The line from the actor's head to where the camera would like to be.
struct Boom {
    CameraPosition start;
    FixedPoint dx, dy, dz;

    CameraPosition At(FixedPoint fraction) const {
        return {start.x + FixedProduct(dx, fraction), start.y + FixedProduct(dy, fraction),
                start.z + FixedProduct(dz, fraction)};
    }

    // The point at that fraction, drawn in along the boom until it is between the sector's floor and ceiling.
    CameraPosition Within(const Sector& sector, FixedPoint fraction) const {
        const FixedPoint wanted = At(fraction).z;
        const FixedPoint z =
            std::min(std::max(wanted, sector.floorHeight + PlaneClearance), sector.ceilingHeight - PlaneClearance);
        if (z != wanted) fraction = std::clamp(FixDivide(z - start.z, dz), 0, fraction);
        return {At(fraction).x, At(fraction).y, z};
    }
};

Boom BoomBehind(const AActor& actor) {
    const BinaryAngle back = actor.angle + Angle180;
    // Shorter where the camera would pass the largest coordinate, beyond every map.
    const FixedPoint length =
        Shot::ReachWithinCoordinates(Shot::ChestOf(actor), back, FloatToFixed(chase_dist.Number()));
    const FixedPoint slope = ClampedTangent(FineQuarterTurn + (actor.pitch >> FineAngleShift));
    return {{actor.x, actor.y, actor.Top() + FloatToFixed(chase_height.Number())},
            FixedProduct(length, Cosine(back)),
            FixedProduct(length, Sine(back)),
            FixedProduct(length, slope)};
}

bool OpeningHolds(const Line& line, FixedPoint z) {
    const LineOpening opening = P_GapAcrossLine(line);
    return line.flags.Has(LineFlag::TwoSided) && z >= opening.OpenBottom && z <= opening.OpenTop;
}

}  // namespace

CameraPosition P_PlaceChaseCamera(const AActor& actor) {
    const Boom boom = BoomBehind(actor);
    const CameraPosition tip = boom.At(FixedOne);
    CameraPosition camera = boom.Within(SectorAtPoint(tip.x, tip.y), FixedOne);
    P_TraceBlockmap(actor.x, actor.y, tip.x, tip.y, TraceFlag::Lines, [&](const Intercept& at) {
        const FixedPoint fraction = std::max(at.fraction - WallClearance, 0);
        if (OpeningHolds(*at.line, boom.At(fraction).z)) return true;
        camera = boom.Within(SectorBefore(*at.line), fraction);
        return false;
    });
    return camera;
}

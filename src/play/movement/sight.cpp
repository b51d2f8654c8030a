#include "play/movement/sight.h"

#include "play/movement/cell_path.h"
#include "play/movement/cells.h"

namespace {

// The false floor and ceiling of a height source hide what is beyond them.
bool FalsePlaneBetween(const AActor& inside, const AActor& other) {
    const Sector* const planes = inside.CurrentSector().heightSource;
    if (!planes) return false;
    return (planes->floorHeight >= inside.Top() && other.z >= planes->floorHeight) ||
           (inside.z >= planes->ceilingHeight && planes->ceilingHeight >= other.z + inside.height);
}

bool Crosses(const Divline& trace, const Line& line) {
    if (P_SideOfDivline(line.v1->x, line.v1->y, trace) == P_SideOfDivline(line.v2->x, line.v2->y, trace)) return false;
    const Divline divider = P_MakeDivline(line);
    return P_SideOfDivline(trace.x, trace.y, divider) !=
           P_SideOfDivline(trace.x + trace.dx, trace.y + trace.dy, divider);
}

// The part of the target that can still be seen. The slopes are heights relative to the eye, at the target's distance.
struct SightWindow {
    FixedPoint eye;
    FixedPoint topSlope;
    FixedPoint bottomSlope;

    // Returns whether anything is left. A wall has no opening at all.
    bool NarrowTo(const Line& line, const Divline& trace) {
        const LineOpening gap = P_GapAcrossLine(line);
        if (gap.OpenBottom >= gap.OpenTop) return false;

        const FixedPoint fraction = P_InterceptFraction(trace, P_MakeDivline(line));
        if (line.frontSector->floorHeight != line.backSector->floorHeight) {
            bottomSlope = std::max(bottomSlope, FixDivide(gap.OpenBottom - eye, fraction));
        }
        if (line.frontSector->ceilingHeight != line.backSector->ceilingHeight) {
            topSlope = std::min(topSlope, FixDivide(gap.OpenTop - eye, fraction));
        }
        return topSlope > bottomSlope;
    }
};

}  // namespace

// The bits that a short table lacks reject nothing.
bool IsRejected(const Sector& from, const Sector& to) {
    const std::size_t bit = IndexOf(from) * Sectors.size() + IndexOf(to);
    return bit / 8 < RejectTable.size() && (RejectTable[bit / 8] >> bit % 8 & 1) != 0;
}

bool P_TestLineOfSight(const AActor& looker, const AActor& target) {
    if (IsRejected(looker.CurrentSector(), target.CurrentSector())) return false;
    if (FalsePlaneBetween(looker, target) || FalsePlaneBetween(target, looker)) return false;

    const CellPath path(looker.x, looker.y, target.x, target.y);
    if (!path.EndsInsideGrid()) return false;

    // The window only ever narrows, so the lines may be taken in the order in which the walk finds them.
    const FixedPoint eye = looker.Top() - (looker.height >> 2);
    SightWindow window{eye, target.Top() - eye, target.z - eye};
    const auto letsSightPass = [&](const Line& line) {
        return !Crosses(path.Trace(), line) || window.NarrowTo(line, path.Trace());
    };
    ++ValidCount;
    return path.Walk([&](Cell cell) { return P_ForLinesInBlock(cell, letsSightPass, FirstEntry::Read); });
}

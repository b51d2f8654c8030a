/*
 * Defines the level's geometry spans and tells on which side of a line a point lies. The two
 * R_SideOf functions share one test, and R_SubsectorAtPoint repeats it from the root of the BSP
 * tree down to a leaf. Line::Measure derives a line's other fields from its vertices.
 */
#include "world/geometry.h"

#include "world/blockmap.h"
#include "world/polyobject.h"

std::span<Vertex> Vertices;
std::span<Sector> Sectors;
std::span<Side> Sides;
std::span<Line> Lines;
std::span<Seg> Segs;
std::span<Subsector> Subsectors;
std::span<BspNode> Nodes;
std::span<const std::uint8_t> RejectTable;
std::span<Polyobject> Polyobjects;
BlockGrid Blockmap;
bool ClassicMapFormat = false;
// Starts above the 0 that new sectors and lines are stamped with, so none of them reads as already
// seen.
std::uint32_t ValidCount = 1;

namespace {

// The partition runs from `start` along (dx, dy).
inline int SideOfPartition(FixedPoint x, FixedPoint y, Vertex start, FixedPoint dx, FixedPoint dy) {
    if (dx == 0) return x <= start.x ? dy > 0 : dy < 0;
    if (dy == 0) return y > start.y ? dx > 0 : dx < 0;

    const FixedPoint offsetX = x - start.x;
    const FixedPoint offsetY = y - start.y;
    // When the two products differ in sign, the signs alone decide.
    if ((dy ^ dx ^ offsetX ^ offsetY) < 0) return (offsetX ^ dy) < 0;
    // Compares the two halves of a cross product; a tie counts as the back. For a partition along
    // (64, 64) and an offset of (10, 20), 20 * 64 >= 64 * 10 gives 1, BackSide.
    return FixedProduct(offsetY, WholeUnits(dx)) >= FixedProduct(WholeUnits(dy), offsetX);
}

SlopeKind SlopeOf(FixedPoint dx, FixedPoint dy) {
    if (dx == 0) return SlopeKind::Vertical;
    if (dy == 0) return SlopeKind::Horizontal;
    return FixDivide(dy, dx) > 0 ? SlopeKind::Positive : SlopeKind::Negative;
}

}  // namespace

void Line::Measure() {
    dx = v2->x - v1->x;
    dy = v2->y - v1->y;
    slopeKind = SlopeOf(dx, dy);
    // Extend only widens the box, so without this a second call would keep the old bounds.
    box.MakeEmpty();
    box.Extend(v1->x, v1->y);
    box.Extend(v2->x, v2->y);
}

int R_SideOfNode(FixedPoint x, FixedPoint y, const BspNode& node) {
    return SideOfPartition(x, y, {node.x, node.y}, node.dx, node.dy);
}

int R_SideOfSeg(FixedPoint x, FixedPoint y, const Seg& seg) {
    return SideOfPartition(x, y, *seg.v1, seg.v2->x - seg.v1->x, seg.v2->y - seg.v1->y);
}

Subsector& R_SubsectorAtPoint(FixedPoint x, FixedPoint y) {
    // A level with a single subsector has no nodes, and Nodes.back() needs at least one.
    if (Nodes.empty()) return Subsectors.front();

    std::uint16_t child = Nodes.back().children[R_SideOfNode(x, y, Nodes.back())];
    // A child of 0x8005 ends the walk at subsector 5.
    while (!(child & SubsectorChildBit)) {
        const BspNode& node = Nodes[child];
        child = node.children[R_SideOfNode(x, y, node)];
    }
    return Subsectors[child & ~SubsectorChildBit];
}

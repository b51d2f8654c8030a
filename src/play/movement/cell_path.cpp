/*
 * Prepares a walk through the blockmap: it shifts the start off cell borders, finds the first and
 * last cells, and works out for each axis where the line meets the next border and how far that
 * point moves from border to border. Walk then advances by adding these steps.
 */
#include "play/movement/cell_path.h"

namespace {

FixedPoint OffBorder(FixedPoint position, FixedPoint origin) {
    return (position - origin) % CellSize == 0 ? position + FixedOne : position;
}

// From the origin, in 64 bits: the end of a trace may lie past the far edge of a map 32767 units wide.
using GridOffset = std::int64_t;

constexpr FixedPoint InCells(GridOffset distance) {
    return static_cast<FixedPoint>(distance >> (CellShift - FractionBits));
}

}  // namespace

CellPath::CellPath(FixedPoint x1, FixedPoint y1, FixedPoint x2, FixedPoint y2) {
    x1 = OffBorder(x1, Blockmap.originX);
    y1 = OffBorder(y1, Blockmap.originY);
    trace = {x1, y1, x2 - x1, y2 - y1};
    first = Blockmap.CellAt(x1, y1);
    last = Blockmap.CellAt(x2, y2);

    const GridOffset fromX = GridOffset{x1} - Blockmap.originX;
    const GridOffset fromY = GridOffset{y1} - Blockmap.originY;
    const GridOffset toX = GridOffset{x2} - Blockmap.originX;
    const GridOffset toY = GridOffset{y2} - Blockmap.originY;
    columns = CrossingsAlong(fromX, toX, fromY, toY);
    rows = CrossingsAlong(fromY, toY, fromX, toX);
}

CellPath::Crossings CellPath::CrossingsAlong(GridOffset from, GridOffset to, GridOffset otherFrom, GridOffset otherTo) {
    // Without a border to cross, the defaults will do, and returning here keeps a zero length out
    // of the division below.
    if (from >> CellShift == to >> CellShift) return {};

    const int direction = to > from ? 1 : -1;
    const FixedPoint intoCell = InCells(from) & (FixedOne - 1);
    // From 0.25 into a cell, the border is 0.75 away going up and 0.25 going down.
    const FixedPoint toBorder = direction > 0 ? FixedOne - intoCell : intoCell;
    // The differences are the trace's own, which fit.
    const FixedPoint step =
        FixDivide(static_cast<FixedPoint>(otherTo - otherFrom), Abs(static_cast<FixedPoint>(to - from)));
    return {direction, InCells(otherFrom) + FixedProduct(toBorder, step), step};
}

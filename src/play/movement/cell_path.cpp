#include "play/movement/cell_path.h"

namespace {

FixedPoint OffBorder(FixedPoint position, FixedPoint origin) {
    return (position - origin) % CellSize == 0 ? position + FixedOne : position;
}

constexpr FixedPoint InCells(FixedPoint distance) { return distance >> (CellShift - FractionBits); }

}  // namespace

CellPath::CellPath(FixedPoint x1, FixedPoint y1, FixedPoint x2, FixedPoint y2) {
    x1 = OffBorder(x1, Blockmap.originX);
    y1 = OffBorder(y1, Blockmap.originY);
    trace = {x1, y1, x2 - x1, y2 - y1};
    first = Blockmap.CellAt(x1, y1);
    last = Blockmap.CellAt(x2, y2);

    const Vertex from{x1 - Blockmap.originX, y1 - Blockmap.originY};
    const Vertex to{x2 - Blockmap.originX, y2 - Blockmap.originY};
    columns = CrossingsAlong(from.x, to.x, from.y, to.y);
    rows = CrossingsAlong(from.y, to.y, from.x, to.x);
}

CellPath::Crossings CellPath::CrossingsAlong(FixedPoint from, FixedPoint to, FixedPoint otherFrom, FixedPoint otherTo) {
    if (from >> CellShift == to >> CellShift) return {};

    const int direction = to > from ? 1 : -1;
    const FixedPoint intoCell = InCells(from) & (FixedOne - 1);
    const FixedPoint toBorder = direction > 0 ? FixedOne - intoCell : intoCell;
    const FixedPoint step = FixDivide(otherTo - otherFrom, Abs(to - from));
    return {direction, InCells(otherFrom) + FixedProduct(toBorder, step), step};
}

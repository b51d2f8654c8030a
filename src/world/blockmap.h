// The grid of 128-unit cells through which searches find the lines, actors and polyobjects near a place.
#pragma once

#include <cstdint>
#include <span>

#include "core/math/fixed.h"

class AActor;
struct PolyBlockLink;

constexpr int CellShift = 23;  // from a FixedPoint distance to cells
constexpr FixedPoint CellSize = 1 << CellShift;

struct Cell {
    int column;
    int row;

    bool operator==(const Cell&) const = default;
};

struct BlockGrid {
    static constexpr std::int32_t EndOfList = -1;

    FixedPoint originX = 0;
    FixedPoint originY = 0;
    int columns = 0;
    int rows = 0;

    // The layout of the lump in 32-bit words. Each cell's list is a dummy entry, line numbers, and EndOfList.
    std::span<std::int32_t> words;

    // By cell index: where its list starts in `words`, the head of its actors (chained by blockNext), and the head of
    // its polyobject links. The last is empty on a level without polyobjects.
    std::span<std::int32_t> offsets;
    std::span<AActor*> things;
    std::span<PolyBlockLink*> polyobjects;

    // The cell need not lie inside the grid. In 64 bits, since a search box along the far edge of a map 32767 units
    // wide lies further than that from the origin.
    Cell CellAt(FixedPoint x, FixedPoint y) const {
        return {static_cast<int>((std::int64_t{x} - originX) >> CellShift),
                static_cast<int>((std::int64_t{y} - originY) >> CellShift)};
    }

    bool Contains(Cell cell) const {
        return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows;
    }
    int IndexOf(Cell cell) const { return cell.column + cell.row * columns; }
};

extern BlockGrid Blockmap;

/*
 * Computes the blockmap, which lists the lines in each square cell of a grid, and the reject
 * table, which holds one bit for each ordered pair of sectors. Both work on finished records, in
 * which sides already hold sector numbers.
 */
#include "content/kit/map_tables.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace content {
namespace {

constexpr int CellSize = 128;
constexpr int Margin = 8;  // keeps walls on the usual grid off the borders of cells
constexpr int HeaderWords = 4;
constexpr int EndOfList = 0xFFFF;

// Treats the line as endless and asks whether the cell has corners on both sides of it. A corner
// exactly on the line counts for both, so a diagonal from (0, 0) to (128, 128) also touches the
// cell at (128, 0). The caller tries only cells near the line's own box.
bool LineTouchesCell(Point from, Point to, Point cellCorner) {
    bool onLeft = false;
    bool onRight = false;
    for (const Point corner : Moved(Box(0, 0, CellSize, CellSize), cellCorner)) {
        const std::int64_t side = Cross(to - from, corner - from);
        onLeft |= side >= 0;
        onRight |= side <= 0;
    }
    return onLeft && onRight;
}

}  // namespace

ByteVector BuildBlockmap(const MapRecords& map) {
    Bounds bounds;
    bounds.Add(map.vertices);
    const Point origin = bounds.low - Point{Margin, Margin};
    // A map 1000 units wide gives 1008 / 128 + 1 = 8 columns.
    const int columns = (bounds.high.x - origin.x) / CellSize + 1;
    const int rows = (bounds.high.y - origin.y) / CellSize + 1;

    // Every list opens with a 0 that the engine skips.
    std::vector<std::vector<int>> cells(static_cast<std::size_t>(columns) * rows, {0});
    for (int number = 0; number < std::ssize(map.lines); ++number) {
        const Point from = map.vertices[map.lines[number].start] - origin;
        const Point to = map.vertices[map.lines[number].end] - origin;
        Bounds box;
        box.Add({from, to});
        // A wall exactly on a cell border belongs to the cells on both sides: at 128 the range
        // runs from 127 / 128 = 0 to 128 / 128 = 1. The margin keeps the subtraction from going
        // below zero.
        for (int row = (box.low.y - 1) / CellSize; row <= box.high.y / CellSize; ++row) {
            for (int column = (box.low.x - 1) / CellSize; column <= box.high.x / CellSize; ++column) {
                if (LineTouchesCell(from, to, Point{column, row} * CellSize)) {
                    cells[row * columns + column].push_back(number);
                }
            }
        }
    }

    ByteWriter lump;
    for (const int word : {origin.x, origin.y, columns, rows}) lump.LE16(word);
    ByteWriter lists;
    std::map<std::vector<int>, std::size_t> offsets;  // cells with the same lines share one list
    for (const auto& cell : cells) {
        // Offsets count words from the start of the lump. With 6 cells the first list starts at
        // word 4 + 6 = 10; if it holds 0, one line and the end mark, the next starts at 13.
        const auto [entry, isNew] = offsets.try_emplace(cell, HeaderWords + cells.size() + lists.Size() / 2);
        lump.LE16(entry->second);
        if (!isNew) continue;
        for (const int number : cell) lists.LE16(number);
        lists.LE16(EndOfList);
    }
    lump.Bytes(lists.data);
    return lump.data;
}

ByteVector BuildReject(const MapRecords& map) {
    const std::size_t count = map.sectors.size();
    std::vector<int> islands(count);
    std::iota(islands.begin(), islands.end(), 0);
    for (const LineRecord& line : map.lines) {
        if (line.back == NoSide) continue;
        // Both labels are copied, because the replacement below overwrites the entries they come
        // from.
        const int front = islands[map.sides[line.front].sector];
        const int back = islands[map.sides[line.back].sector];
        // Gives the whole back island the front's label, so sectors joined through any chain of
        // openings end up with equal labels.
        if (front != back) std::replace(islands.begin(), islands.end(), back, front);
    }
    ByteVector bits((count * count + 7) / 8);
    for (std::size_t pair = 0; pair < count * count; ++pair) {
        // Bits fill each byte from the lowest up. Of 3 sectors, the pair 1 and 2 is bit 1 * 3 + 2
        // = 5 of the first byte.
        if (islands[pair / count] != islands[pair % count]) bits[pair / 8] |= 1 << pair % 8;
    }
    return bits;
}

}  // namespace content

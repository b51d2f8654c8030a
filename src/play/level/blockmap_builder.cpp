#include "play/level/blockmap_builder.h"

#include <algorithm>
#include <vector>

#include "core/memory/zone.h"
#include "world/blockmap.h"
#include "world/geometry.h"

namespace {

constexpr int UnitsShift = CellShift - FractionBits;  // from map units to cells
constexpr int CellUnits = 1 << UnitsShift;

// A line's extent along one axis, in map units from the grid's origin.
struct Extent {
    int from;
    int to;

    int Low() const { return std::min(from, to); }
    int High() const { return std::max(from, to); }
    int Delta() const { return to - from; }
};

// Calls `add(along, across)` with the cells at each border that the line crosses on the first axis. Where it crosses
// exactly at a corner, the cells taken are those that the line really runs on into.
template <class Add>
void CrossBorders(Extent along, Extent across, Add add) {
    if (along.Delta() == 0) return;
    const bool level = across.Delta() == 0;
    const bool falling = !level && (along.Delta() < 0) != (across.Delta() < 0);

    for (int border = (along.Low() + CellUnits - 1) >> UnitsShift; border * CellUnits <= along.High(); ++border) {
        const std::int64_t travelled = border * CellUnits - along.from;
        const int crossing = across.from + static_cast<int>(across.Delta() * travelled / along.Delta());
        const int lane = crossing >> UnitsShift;
        const bool atCorner = crossing % CellUnits == 0;
        const bool comesFromBefore = along.Low() < border * CellUnits;

        add(border, lane);
        if (atCorner && falling && across.Low() < crossing) add(border, lane - 1);
        if (comesFromBefore) add(border - 1, atCorner && !falling && !level ? lane - 1 : lane);
    }
}

class Builder {
public:
    Builder() {
        DBoundingBox bounds;
        for (const Vertex& vertex : Vertices) bounds.Extend(vertex.x, vertex.y);
        originX = WholeUnits(bounds.MinX);
        originY = WholeUnits(bounds.MinY);
        columns = (WholeUnits(bounds.MaxX) - originX + CellUnits) >> UnitsShift;
        rows = (WholeUnits(bounds.MaxY) - originY + CellUnits) >> UnitsShift;
        lists.resize(static_cast<std::size_t>(columns) * rows);
    }

    void AddLine(const Line& line) {
        const int number = IndexOf(line);
        const Extent x{WholeUnits(line.v1->x) - originX, WholeUnits(line.v2->x) - originX};
        const Extent y{WholeUnits(line.v1->y) - originY, WholeUnits(line.v2->y) - originY};
        Add(x.from >> UnitsShift, y.from >> UnitsShift, number);
        Add(x.to >> UnitsShift, y.to >> UnitsShift, number);
        CrossBorders(x, y, [&](int column, int row) { Add(column, row, number); });
        CrossBorders(y, x, [&](int row, int column) { Add(column, row, number); });
    }

    // Each list is a dummy 0, the lines from the last to the first, and the end mark.
    std::span<std::int32_t> Words() const {
        std::vector<std::int32_t> words{originX, originY, columns, rows};
        words.resize(BH_Size + lists.size());
        for (std::size_t cell = 0; cell < lists.size(); ++cell) {
            words[BH_Size + cell] = static_cast<std::int32_t>(words.size());
            words.push_back(0);
            words.insert(words.end(), lists[cell].rbegin(), lists[cell].rend());
            words.push_back(BlockGrid::EndOfList);
        }
        const std::span<std::int32_t> kept = Z_NewArray<std::int32_t>(words.size());
        std::copy(words.begin(), words.end(), kept.begin());
        return kept;
    }

private:
    void Add(int column, int row, int line) {
        if (column < 0 || row < 0) return;
        std::vector<std::int32_t>& list = lists[column + row * columns];
        if (list.empty() || list.back() != line) list.push_back(line);
    }

    int originX = 0;
    int originY = 0;
    int columns = 0;
    int rows = 0;
    std::vector<std::vector<std::int32_t>> lists;
};

}  // namespace

std::span<std::int32_t> P_BuildBlockmap() {
    Builder builder;
    for (const Line& line : Lines) builder.AddLine(line);
    return builder.Words();
}

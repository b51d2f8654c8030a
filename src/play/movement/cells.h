// Walks over the blockmap's cells, and over the lines and actors in each.
#pragma once

#include <algorithm>

#include "core/scratch_list.h"
#include "world/actor.h"
#include "world/blockmap.h"
#include "world/polyobject.h"

// An actor is listed only in the cell of its centre, so a search for actors grows its box by this much.
constexpr FixedPoint MaxActorRadius = Units(32);

// The cells of the grid that a box touches, column by column, for a range-based loop.
class CellsOver {
public:
    struct End {};

    explicit CellsOver(const DBoundingBox& box) {
        const Cell low = Blockmap.CellAt(box.MinX, box.MinY);
        const Cell high = Blockmap.CellAt(box.MaxX, box.MaxY);
        current = {std::max(low.column, 0), std::max(low.row, 0)};
        last = {std::min(high.column, Blockmap.columns - 1), std::min(high.row, Blockmap.rows - 1)};
        firstRow = current.row;
        if (firstRow > last.row) current.column = last.column + 1;
    }

    CellsOver begin() const { return *this; }
    End end() const { return {}; }

    bool operator==(End) const { return current.column > last.column; }
    Cell operator*() const { return current; }
    void operator++() {
        if (++current.row > last.row) current = {current.column + 1, firstRow};
    }

private:
    Cell current;
    Cell last;
    int firstRow;
};

// Whether a cell's list is read from its first entry, which is a dummy in a well-made blockmap.
enum class FirstEntry { Read, Skip };

// Visits the cell's lines, those of its polyobjects first, that have not been seen since ValidCount was last raised.
// Returns false as soon as `visit(Line&)` does. A visitor that may start another search must return false.
template <class Visit>
bool P_ForLinesInBlock(Cell cell, Visit&& visit, FirstEntry first = FirstEntry::Skip) {
    if (!Blockmap.Contains(cell)) return true;
    const int index = Blockmap.IndexOf(cell);
    const std::uint32_t mark = ValidCount;
    const auto visitOnce = [&](Line& line) {
        if (line.validCount == mark) return true;
        line.validCount = mark;
        return static_cast<bool>(visit(line));
    };

    if (!Blockmap.polyobjects.empty()) {
        for (const PolyBlockLink* link = Blockmap.polyobjects[index]; link; link = link->next) {
            if (!link->polyobject || link->polyobject->LastVisit == mark) continue;
            link->polyobject->LastVisit = mark;
            for (const Seg* seg : link->polyobject->Segs) {
                if (!visitOnce(*seg->line)) return false;
            }
        }
    }

    const std::int32_t* entry = &Blockmap.words[Blockmap.offsets[index]];
    if (first == FirstEntry::Skip && *entry != BlockGrid::EndOfList) ++entry;
    for (; *entry != BlockGrid::EndOfList; ++entry) {
        if (!visitOnce(Lines[*entry])) return false;
    }
    return true;
}

// The head of the cell's blockNext chain, for walks that change nothing.
inline AActor* FirstThingIn(Cell cell) {
    return Blockmap.Contains(cell) ? Blockmap.things[Blockmap.IndexOf(cell)] : nullptr;
}

// Visits the actors that are in the cell now and that `wanted(const AActor&)` picks, which must change nothing.
// Returns false as soon as `visit(AActor&)` does. The visitor may move, spawn and remove actors as it likes: those
// that are removed or no longer wanted when their turn comes are skipped.
template <class Wanted, class Visit>
bool P_ForThingsInBlock(Cell cell, Wanted&& wanted, Visit&& visit) {
    AActor* actor = FirstThingIn(cell);
    while (actor && !wanted(*actor)) actor = actor->blockNext;
    if (!actor) return true;

    ScratchList<AActor*> found;
    for (; actor; actor = actor->blockNext) found->push_back(actor);
    for (AActor* const candidate : *found) {
        if (candidate->IsLive() && wanted(*candidate) && !visit(*candidate)) return false;
    }
    return true;
}

template <class Visit>
bool P_ForThingsInBlock(Cell cell, Visit&& visit) {
    const auto everything = [](const AActor&) { return true; };
    return P_ForThingsInBlock(cell, everything, visit);
}

// Starts a fresh search and visits each line of the box's cells once.
template <class Visit>
bool P_ForLinesNear(const DBoundingBox& box, Visit&& visit) {
    ++ValidCount;
    for (const Cell cell : CellsOver(box)) {
        if (!P_ForLinesInBlock(cell, visit)) return false;
    }
    return true;
}

// The blockmap cells that a straight line passes through, for traces and lines of sight.
#pragma once

#include "play/movement/line_geometry.h"
#include "world/blockmap.h"

class CellPath {
public:
    // A start that lies exactly on a cell's border is moved off it by one unit.
    CellPath(FixedPoint x1, FixedPoint y1, FixedPoint x2, FixedPoint y2);

    const Divline& Trace() const { return trace; }
    bool EndsInsideGrid() const { return Blockmap.Contains(first) && Blockmap.Contains(last); }

    // Visits the cells from the start on, which may lie outside the grid. Returns false as soon as `visit(Cell)` does.
    template <class Visit>
    bool Walk(Visit&& visit) const;

private:
    static constexpr int MaxCells = 64;

    // How the path crosses the borders along one axis. Positions are in cells, as fixed-point numbers.
    struct Crossings {
        int direction = 0;
        FixedPoint next = 0;  // where on the other axis it meets the next border
        FixedPoint step = 0;  // and how that changes from border to border
    };

    // The positions are offsets from the grid's origin.
    static Crossings CrossingsAlong(std::int64_t from, std::int64_t to, std::int64_t otherFrom, std::int64_t otherTo);

    Divline trace;
    Cell first;
    Cell last;
    Crossings columns;
    Crossings rows;
};

template <class Visit>
bool CellPath::Walk(Visit&& visit) const {
    Cell cell = first;
    FixedPoint rowAtNextColumn = columns.next;
    FixedPoint columnAtNextRow = rows.next;
    for (int count = 0; count < MaxCells; ++count) {
        if (!visit(cell)) return false;

        bool sideways = cell.column != last.column;
        bool upOrDown = cell.row != last.row;
        if (!sideways && !upOrDown) break;
        if (sideways && upOrDown) {
            const bool leavesBySide = WholeUnits(rowAtNextColumn) == cell.row;
            const bool leavesByEnd = WholeUnits(columnAtNextRow) == cell.column;
            if (leavesBySide != leavesByEnd) {
                sideways = leavesBySide;
                upOrDown = leavesByEnd;
            } else if (!visit(Cell{cell.column + columns.direction, cell.row}) ||
                       !visit(Cell{cell.column, cell.row + rows.direction})) {
                // It leaves through the very corner, where a wall of either neighbour may stop it.
                return false;
            }
        }
        if (sideways) {
            cell.column += columns.direction;
            rowAtNextColumn += columns.step;
        }
        if (upOrDown) {
            cell.row += rows.direction;
            columnAtNextRow += rows.step;
        }
    }
    return true;
}

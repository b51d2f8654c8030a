// Small geometry for collisions and traces: distances, sides of lines, crossings and openings.
#pragma once

#include <algorithm>
#include <cstdint>

#include "world/actor.h"
#include "world/geometry.h"

// A length in fixed point that may pass 32767 units: two points of one map lie up to about 49000 units apart by the
// quick measure below, and up to twice that when they lie on opposite edges of the coordinates.
using MapDistance = std::int64_t;

// Within about a tenth of the true length. Kept in 64 bits, where the 32-bit sum would wrap; whenever that sum does
// not wrap, this is the same number.
constexpr MapDistance P_QuickDistance(MapDistance dx, MapDistance dy) {
    const MapDistance x = dx < 0 ? -dx : dx;
    const MapDistance y = dy < 0 ? -dy : dy;
    return x + y - (std::min(x, y) >> 1);
}

inline MapDistance P_QuickDistance(const AActor& a, const AActor& b) {
    return P_QuickDistance(MapDistance{a.x} - b.x, MapDistance{a.y} - b.y);
}

// In whole units, rounded down, as WholeUnits does for a FixedPoint.
constexpr std::int64_t WholeUnits(MapDistance length) { return length >> FractionBits; }

// A line given by a point and a direction.
struct Divline {
    FixedPoint x = 0;
    FixedPoint y = 0;
    FixedPoint dx = 0;
    FixedPoint dy = 0;
};

inline Divline P_MakeDivline(const Line& line) { return {line.v1->x, line.v1->y, line.dx, line.dy}; }

// FrontSide or BackSide.
int P_SideOfLine(FixedPoint x, FixedPoint y, const Line& line);
int P_SideOfDivline(FixedPoint x, FixedPoint y, const Divline& line);

constexpr int BothSides = -1;

// FrontSide, BackSide or BothSides, taking the line as endless.
int P_BoxSideOfLine(const DBoundingBox& box, const Line& line);

// Whether the line itself passes through the box; touching an edge does not count.
inline bool LineCrossesBox(const Line& line, const DBoundingBox& box) {
    return box.Overlaps(line.box) && P_BoxSideOfLine(box, line) == BothSides;
}

// How far along the trace (FixedOne is its end) it meets the line; 0 when they are parallel.
FixedPoint P_InterceptFraction(const Divline& trace, const Divline& line);

// The window between a line's two sectors. All zero for a line that lacks a side.
struct LineOpening {
    FixedPoint OpenTop = 0;     // the lower ceiling
    FixedPoint OpenBottom = 0;  // the higher floor
    FixedPoint OpenRange = 0;
    FixedPoint LowFloor = 0;
};

inline bool HasBothSides(const Line& line) { return line.frontSector && line.backSector; }

inline LineOpening P_GapAcrossLine(const Line& line) {
    if (!HasBothSides(line)) return {};
    const FixedPoint top = std::min(line.frontSector->ceilingHeight, line.backSector->ceilingHeight);
    const auto [low, high] = std::minmax(line.frontSector->floorHeight, line.backSector->floorHeight);
    return {top, high, top - high, low};
}

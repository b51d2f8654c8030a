// Small geometry for collisions and traces: distances, sides of lines, crossings and openings.
#pragma once

#include <algorithm>

#include "world/actor.h"
#include "world/geometry.h"

// Within about a tenth of the true length.
constexpr FixedPoint P_QuickDistance(FixedPoint dx, FixedPoint dy) {
    return Abs(dx) + Abs(dy) - (std::min(Abs(dx), Abs(dy)) >> 1);
}

inline FixedPoint P_QuickDistance(const AActor& a, const AActor& b) { return P_QuickDistance(a.x - b.x, a.y - b.y); }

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

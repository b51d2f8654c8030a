// Points and outlines on the map grid, from which rooms are drawn.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace content {

// Whole map units; x grows to the east and y to the north.
struct Point {
    int x = 0;
    int y = 0;

    auto operator<=>(const Point&) const = default;  // NOLINT(modernize-use-nullptr): it sees a 0 in the generated body
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(int factor) const { return {x * factor, y * factor}; }
};

constexpr std::int64_t Dot(Point a, Point b) { return std::int64_t{a.x} * b.x + std::int64_t{a.y} * b.y; }
// Positive when `b` points to the left of `a`.
constexpr std::int64_t Cross(Point a, Point b) { return std::int64_t{a.x} * b.y - std::int64_t{a.y} * b.x; }

// The corners of a simple polygon, in either direction; the last is joined to the first.
using Outline = std::vector<Point>;

// The rectangle between two opposite corners.
Outline Box(int x1, int y1, int x2, int y2);
// A rectangle whose corners are cut off at 45 degrees, `bevel` units along each side.
Outline BevelledBox(int x1, int y1, int x2, int y2, int bevel);
// A square that reaches `reach` units from its centre to each side.
Outline Square(Point centre, int reach);
// A regular polygon with one side facing east, at `reach` units from the centre.
Outline RegularPolygon(Point centre, int reach, int sides);
Outline Moved(Outline outline, Point by);

// The grid point nearest to `distance` units from `origin`, at `degrees` anticlockwise from east.
Point PointAt(Point origin, double degrees, double distance);
double Distance(Point a, Point b);
bool Contains(const Outline& outline, double x, double y);
bool IsClockwise(const Outline& outline);

// An upright rectangle that grows to hold the points it is given.
struct Bounds {
    static constexpr int Far = 1 << 20;

    Point low{Far, Far};
    Point high{-Far, -Far};

    void Add(Point point);
    void Add(const Outline& outline);
    bool Holds(double x, double y) const { return x >= low.x && x <= high.x && y >= low.y && y <= high.y; }
    Outline Corners() const { return Box(low.x, low.y, high.x, high.y); }
};

}  // namespace content

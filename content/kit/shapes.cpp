/*
 * Builds outlines from a few measures and answers questions about finished ones. `Contains` and
 * `IsClockwise` walk the sides from the last corner round to the last again, so an outline must
 * not be empty.
 */
#include "content/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace content {

Outline Box(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}; }

Outline BevelledBox(int x1, int y1, int x2, int y2, int bevel) {
    // Sorting the coordinates makes the bevels point inwards whichever two opposite corners are
    // given.
    const auto [west, east] = std::minmax(x1, x2);
    const auto [south, north] = std::minmax(y1, y2);
    return {{west, south + bevel}, {west, north - bevel}, {west + bevel, north}, {east - bevel, north},
            {east, north - bevel}, {east, south + bevel}, {east - bevel, south}, {west + bevel, south}};
}

Outline Square(Point centre, int reach) {
    return Box(centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach);
}

Outline RegularPolygon(Point centre, int reach, int sides) {
    // `reach` runs to the middle of a side, so the corners lie farther out. With 4 sides and a
    // reach of 10 the radius is 14.14, and the first corners are (10, 10) and (10, -10), the ends
    // of the east side.
    const double radius = reach / std::cos(std::numbers::pi / sides);
    Outline outline;
    for (int corner = 0; corner < sides; ++corner) {
        outline.push_back(PointAt(centre, (0.5 - corner) * 360 / sides, radius));
    }
    return outline;
}

Outline Moved(Outline outline, Point by) {
    for (Point& corner : outline) corner = corner + by;
    return outline;
}

Point PointAt(Point origin, double degrees, double distance) {
    const double radians = degrees * std::numbers::pi / 180;
    return origin + Point{static_cast<int>(std::lround(std::cos(radians) * distance)),
                          static_cast<int>(std::lround(std::sin(radians) * distance))};
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Contains(const Outline& outline, double x, double y) {
    bool inside = false;
    Point from = outline.back();
    for (const Point to : outline) {
        // Counts the sides that a line to the east crosses; an odd number means inside. Comparing
        // with `>` at both ends counts a shared corner once and skips level sides, which would
        // divide by zero.
        if ((from.y > y) != (to.y > y) && x < from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y)) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

bool IsClockwise(const Outline& outline) {
    std::int64_t doubleArea = 0;
    Point from = outline.back();
    for (const Point to : outline) {
        doubleArea += Cross(from, to);
        from = to;
    }
    // `Box(0, 0, 2, 1)` sums to -4, twice its area, and is clockwise. An outline without area is
    // not.
    return doubleArea < 0;
}

void Bounds::Add(Point point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
}

void Bounds::Add(const Outline& outline) {
    for (const Point corner : outline) Add(corner);
}

}  // namespace content

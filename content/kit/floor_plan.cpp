/*
 * Cuts closed outlines and open stretches wherever they touch or cross, then lists the resulting
 * edges with the shape that shows on either side. DrawFloorPlan puts both kinds in one list of
 * paths, outlines first, and Snap refines that list until no edge runs past a corner or across
 * another edge. Only then can ShapeFinder judge a whole edge by one probe beside its middle.
 * Corners stay on integer coordinates throughout, so edges may bend slightly as they are cut.
 */
#include "content/kit/floor_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

namespace content {
namespace {

// A run of corners; that of a closed outline ends with its first corner again.
using Path = std::vector<Point>;

constexpr int MostSnappingRounds = 32;
constexpr double ProbeDistance = 0.01;

// Whether the edge runs through the unit square around `point`, somewhere between its ends.
bool PassesThrough(Point from, Point to, Point point) {
    // Both sides of the first test are scaled by the edge's length, so no square root is needed.
    // From (0, 0) to (10, 1), the point (5, 0) gives 2 * 5 < 11 and counts as passed.
    const Point along = to - from;
    return 2 * std::abs(Cross(along, point - from)) < std::abs(along.x) + std::abs(along.y) &&
           Dot(along, point - from) > 0 && Dot(along, to - point) > 0;
}

// A point exactly on the line gives 0 and is on neither side, so edges that merely touch or
// overlap are left to SplitAtCorners.
bool Straddles(Point from, Point to, Point a, Point b) {
    const std::int64_t sideA = Cross(to - from, a - from);
    const std::int64_t sideB = Cross(to - from, b - from);
    return (sideA < 0 && sideB > 0) || (sideA > 0 && sideB < 0);
}

std::optional<Point> Crossing(std::array<Point, 2> first, std::array<Point, 2> second) {
    if (!Straddles(first[0], first[1], second[0], second[1]) || !Straddles(second[0], second[1], first[0], first[1])) {
        return std::nullopt;
    }
    // Both edges must get the very same point, whichever of them asks.
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    if (second < first) std::swap(first, second);
    const Point along = first[1] - first[0];
    // The straddling tests have ruled out parallel edges, so the divisor below is not zero.
    const Point across = second[1] - second[0];
    const double share =
        static_cast<double>(Cross(second[0] - first[0], across)) / static_cast<double>(Cross(along, across));
    // Rounding depends on the end measured from: halfway along a length of 5, 2.5 rounds to 3 from
    // either end, which makes two different points.
    return first[0] +
           Point{static_cast<int>(std::lround(along.x * share)), static_cast<int>(std::lround(along.y * share))};
}

// Gives every edge the extra corners that `findCorners(from, to, corners)` names. Returns whether there were any.
template <typename Finder>
bool InsertCorners(std::vector<Path>& paths, Finder findCorners) {
    bool changed = false;
    for (Path& path : paths) {
        Path refined{path.front()};
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Point from = path[i - 1];
            const Point to = path[i];
            Path corners;
            findCorners(from, to, corners);
            std::stable_sort(corners.begin(), corners.end(),
                             [&](Point a, Point b) { return Dot(to - from, a - b) < 0; });
            for (const Point corner : corners) {
                // Skipping corners that coincide with a neighbour avoids edges without length, and
                // lets Snap see that nothing has changed.
                if (corner != refined.back() && corner != to) refined.push_back(corner);
            }
            refined.push_back(to);
        }
        changed |= refined.size() != path.size();
        path = std::move(refined);
    }
    return changed;
}

bool SplitAtCorners(std::vector<Path>& paths) {
    std::set<Point> all;
    for (const Path& path : paths) all.insert(path.begin(), path.end());
    return InsertCorners(paths, [&](Point from, Point to, Path& corners) {
        const auto end = all.upper_bound({std::max(from.x, to.x), Bounds::Far});
        for (auto corner = all.lower_bound({std::min(from.x, to.x), -Bounds::Far}); corner != end; ++corner) {
            if (PassesThrough(from, to, *corner)) corners.push_back(*corner);
        }
    });
}

bool SplitAtCrossings(std::vector<Path>& paths) {
    // Copied beforehand, because InsertCorners replaces the paths one by one while crossings are
    // still being sought.
    std::vector<std::array<Point, 2>> edges;
    for (const Path& path : paths) {
        for (std::size_t i = 1; i < path.size(); ++i) edges.push_back({path[i - 1], path[i]});
    }
    return InsertCorners(paths, [&](Point from, Point to, Path& corners) {
        for (const auto& other : edges) {
            if (const auto crossing = Crossing({from, to}, other)) corners.push_back(*crossing);
        }
    });
}

// Bending an edge to a grid point can bring it onto other corners or edges, hence the rounds.
// Crossings are sought only in a round that found no corner to add, and the work is done once
// neither step changes anything.
void Snap(std::vector<Path>& paths) {
    for (int round = 0; round < MostSnappingRounds; ++round) {
        if (!SplitAtCorners(paths) && !SplitAtCrossings(paths)) return;
    }
    throw std::runtime_error("Map outlines lie too close together to be told apart on the grid");
}

class ShapeFinder {
public:
    // `bounds` takes its size from `outlines`, so that member must stay declared first.
    explicit ShapeFinder(std::vector<Outline> shapes) : outlines(std::move(shapes)), bounds(outlines.size()) {
        for (std::size_t i = 0; i < outlines.size(); ++i) bounds[i].Add(outlines[i]);
    }

    // Probes just beside the middle of the edge, whose ends must differ. From (0, 0) to (10, 0)
    // the step is 0.001 and the probe is (5, -0.01). The shapes there are folded in drawing order.
    int RightOf(Point from, Point to, const ShapeStacker& stack) const {
        const double step = ProbeDistance / Distance(from, to);
        const double x = (from.x + to.x) / 2.0 + (to.y - from.y) * step;
        const double y = (from.y + to.y) / 2.0 - (to.x - from.x) * step;
        int shown = NoShape;
        for (int shape = 0; shape < std::ssize(outlines); ++shape) {
            if (bounds[shape].Holds(x, y) && Contains(outlines[shape], x, y)) shown = stack(shown, shape);
        }
        return shown;
    }

private:
    std::vector<Outline> outlines;
    std::vector<Bounds> bounds;
};

}  // namespace

FloorPlan DrawFloorPlan(const std::vector<Outline>& outlines, const std::vector<std::array<Point, 2>>& stretches,
                        const ShapeStacker& stack) {
    std::vector<Path> paths = outlines;
    for (Path& path : paths) {
        // Closes the outline; the next line then drops repeated neighbours, which would make edges
        // without length.
        path.push_back(path.front());
        path.erase(std::unique(path.begin(), path.end()), path.end());
    }
    for (const auto& [from, to] : stretches) paths.push_back({from, to});
    Snap(paths);

    // Snap changes the paths but not their number or order, so the outlines are still the first
    // ones. The finder gets them as bent, to agree with the edges.
    const auto firstStretch = paths.begin() + std::ssize(outlines);
    const ShapeFinder finder({paths.begin(), firstStretch});
    FloorPlan plan{.stretches{firstStretch, paths.end()}};
    std::set<std::pair<Point, Point>> drawn;
    for (const Path& path : paths) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Point from = path[i - 1];
            const Point to = path[i];
            // The ends are put in order for the lookup, so an edge walked back by a neighbouring
            // outline counts as the same one.
            if (!drawn.insert(std::minmax(from, to)).second) continue;
            plan.edges.push_back({from, to, finder.RightOf(from, to, stack), finder.RightOf(to, from, stack)});
        }
    }
    return plan;
}

}  // namespace content

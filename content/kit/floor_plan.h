// Turns overlapping outlines into edges that meet only at their ends.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/kit/shapes.h"

namespace content {

constexpr int NoShape = -1;

struct PlanEdge {
    Point from;
    Point to;
    int rightShape = NoShape;  // what shows on each side
    int leftShape = NoShape;
};

struct FloorPlan {
    std::vector<PlanEdge> edges;     // each once, in the order and direction in which it was first drawn
    std::vector<Outline> stretches;  // the corners that each stretch passes, from its start to its end
};

// Folds the outlines that cover one spot, first to last, into the shape that shows there.
using ShapeStacker = std::function<int(int below, int above)>;

// Edges that cross between grid points are bent to meet at the nearest one.
FloorPlan DrawFloorPlan(const std::vector<Outline>& outlines, const std::vector<std::array<Point, 2>>& stretches,
                        const ShapeStacker& stack);

}  // namespace content

// Cuts a level into convex subsectors under a tree of partition lines.
#pragma once

#include <array>
#include <vector>

#include "content/kit/map_lumps.h"

namespace content {

// In a node's child number, marks a subsector.
constexpr int SubsectorBit = 0x8000;

struct SegRecord {
    int start = 0;
    int end = 0;
    int angle = 0;  // 65536ths of a turn
    int line = 0;
    bool onBack = false;
    int offset = 0;
};

struct SubsectorRecord {
    int segCount = 0;
    int firstSeg = 0;
};

struct NodeRecord {
    Point origin;
    Point direction;
    std::array<Bounds, 2> bounds{};  // right, then left
    std::array<int, 2> children{};
};

struct NodeTree {
    std::vector<Point> vertices;  // the map's own, then those made by cuts
    std::vector<SegRecord> segs;
    std::vector<SubsectorRecord> subsectors;
    std::vector<NodeRecord> nodes;  // the root is last; a convex level has none
};

NodeTree BuildNodes(const MapRecords& map);

}  // namespace content

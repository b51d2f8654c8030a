#include "content/kit/node_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace content {
namespace {

// Cuts are kept exact while the tree grows and are rounded to the grid only when a seg is written. Partitions run
// along whole lines, so they need no rounding and look-ups agree with the rooms as drawn.
constexpr double Tolerance = 1e-6;

// What speaks against a partition, in units of one seg of imbalance.
constexpr int CutCost = 8;
constexpr int OffGridCutCost = 16;
constexpr int SliverCost = 64;
constexpr int DiagonalCost = 6;
constexpr int PolyobjectCutCost = 10000;
constexpr double SliverLength = 8;

constexpr std::size_t MostCandidates = 96;

struct Spot {
    double x;
    double y;
};

using Polygon = std::vector<Spot>;

Spot ToSpot(Point point) { return {static_cast<double>(point.x), static_cast<double>(point.y)}; }
Point Rounded(Spot spot) { return {static_cast<int>(std::lround(spot.x)), static_cast<int>(std::lround(spot.y))}; }
double Gap(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

Polygon ToPolygon(const Bounds& bounds) {
    Polygon polygon;
    for (const Point corner : bounds.Corners()) polygon.push_back(ToSpot(corner));
    return polygon;
}

struct Divider {
    Divider(Point from, Point to) : origin(from), direction(to - from), length(Distance(from, to)) {}

    Divider Reversed() const { return {origin + direction, origin}; }

    // Positive on the right, and exactly 0 on the line.
    double Height(Spot spot) const {
        const double height = ((spot.x - origin.x) * direction.y - (spot.y - origin.y) * direction.x) / length;
        return std::abs(height) < Tolerance ? 0 : height;
    }

    Spot Cut(Spot a, Spot b) const {
        const double share = Height(a) / (Height(a) - Height(b));
        return {a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share};
    }

    Polygon RightPart(const Polygon& polygon) const {
        Polygon part;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Spot from = polygon[i];
            const Spot to = polygon[(i + 1) % polygon.size()];
            if (Height(from) >= 0) part.push_back(from);
            if (Height(from) * Height(to) < 0) part.push_back(Cut(from, to));
        }
        return part;
    }

    Point origin;
    Point direction;
    double length;
};

// A part of one side of a line, which it has on its right.
struct Piece {
    Spot from;
    Spot to;
    Divider whole;
    int line;
    bool onBack;
};

enum class Place { Right, Left, Across };

Place PlaceOf(const Piece& piece, const Divider& divider) {
    const double from = divider.Height(piece.from);
    const double to = divider.Height(piece.to);
    if (from == 0 && to == 0) return Dot(piece.whole.direction, divider.direction) > 0 ? Place::Right : Place::Left;
    if (from >= 0 && to >= 0) return Place::Right;
    return from <= 0 && to <= 0 ? Place::Left : Place::Across;
}

int CostOfCut(const Piece& piece, const Divider& divider) {
    const Spot cut = divider.Cut(piece.from, piece.to);
    if (Gap(cut, ToSpot(Rounded(cut))) < Tolerance) return CutCost;
    return std::min(Gap(cut, piece.from), Gap(cut, piece.to)) < SliverLength ? SliverCost : OffGridCutCost;
}

bool RunsThrough(const Divider& divider, const Polygon& polygon) {
    return std::any_of(polygon.begin(), polygon.end(), [&](Spot spot) { return divider.Height(spot) > 0; }) &&
           std::any_of(polygon.begin(), polygon.end(), [&](Spot spot) { return divider.Height(spot) < 0; });
}

// The part of the level that one subtree covers.
struct Region {
    std::vector<Piece> pieces;
    Polygon ground;
    std::vector<Polygon> keptWhole;

    Region RightPart(const Divider& divider) const {
        Region part{.ground = divider.RightPart(ground)};
        for (Piece piece : pieces) {
            const Place place = PlaceOf(piece, divider);
            if (place == Place::Across) {
                const Spot cut = divider.Cut(piece.from, piece.to);
                (divider.Height(piece.from) > 0 ? piece.to : piece.from) = cut;
            }
            if (place != Place::Left) part.pieces.push_back(piece);
        }
        for (const Polygon& polygon : keptWhole) part.keptWhole.push_back(divider.RightPart(polygon));
        return part;
    }

    // None when the divider would leave nothing on its left, or cost `limit` or more.
    std::optional<int> CostOf(const Divider& divider, int limit) const {
        int cost = divider.direction.x != 0 && divider.direction.y != 0 ? DiagonalCost : 0;
        for (const Polygon& polygon : keptWhole) cost += RunsThrough(divider, polygon) ? PolyobjectCutCost : 0;
        int right = 0;
        int left = 0;
        for (const Piece& piece : pieces) {
            const Place place = PlaceOf(piece, divider);
            right += place != Place::Left;
            left += place != Place::Right;
            if (place == Place::Across) cost += CostOfCut(piece, divider);
            if (cost >= limit) return std::nullopt;
        }
        cost += std::abs(right - left);
        return left > 0 && cost < limit ? std::optional(cost) : std::nullopt;
    }

    // None when the region is convex. A large region tries only a sample of its pieces, unless none of them will do.
    std::optional<Divider> BestDivider() const {
        const std::size_t stride = pieces.size() / MostCandidates + 1;
        std::optional<Divider> best;
        int lowest = std::numeric_limits<int>::max();
        for (std::size_t first = 0; first < stride && lowest >= PolyobjectCutCost; ++first) {
            for (std::size_t i = first; i < pieces.size(); i += stride) {
                if (const auto cost = CostOf(pieces[i].whole, lowest)) {
                    lowest = *cost;
                    best = pieces[i].whole;
                }
            }
        }
        return best;
    }
};

int AngleOf(Point direction) {
    return static_cast<int>(std::lround(std::atan2(direction.y, direction.x) * 0x8000 / std::numbers::pi)) & 0xFFFF;
}

class TreeWriter {
public:
    explicit TreeWriter(const std::vector<Point>& vertices) {
        tree.vertices = vertices;
        for (std::size_t i = 0; i < vertices.size(); ++i) vertexNumbers.emplace(vertices[i], static_cast<int>(i));
    }

    // Returns the child number of the region's subtree, and grows `bounds` to hold it.
    int Add(const Region& region, Bounds& bounds) {
        const std::optional<Divider> divider = region.BestDivider();
        if (!divider) return AddSubsector(region, bounds) | SubsectorBit;
        NodeRecord node{divider->origin, divider->direction};
        node.children[0] = Add(region.RightPart(*divider), node.bounds[0]);
        node.children[1] = Add(region.RightPart(divider->Reversed()), node.bounds[1]);
        for (const Bounds& child : node.bounds) bounds.Add(child.Corners());
        tree.nodes.push_back(node);
        return static_cast<int>(tree.nodes.size()) - 1;
    }

    NodeTree tree;

private:
    int VertexAt(Point point) {
        const auto [entry, isNew] = vertexNumbers.try_emplace(point, static_cast<int>(tree.vertices.size()));
        if (isNew) tree.vertices.push_back(point);
        return entry->second;
    }

    void AddSeg(const Piece& piece) {
        const Point from = Rounded(piece.from);
        const Point to = Rounded(piece.to);
        tree.segs.push_back({VertexAt(from), VertexAt(to), AngleOf(to - from), piece.line, piece.onBack,
                             static_cast<int>(std::lround(Distance(piece.whole.origin, from)))});
    }

    // The bounds hold the whole floor and not just the segs, so that what stands on it is not culled.
    int AddSubsector(const Region& region, Bounds& bounds) {
        const std::size_t first = tree.segs.size();
        Polygon ground = region.ground;
        for (const Piece& piece : region.pieces) {
            ground = piece.whole.RightPart(ground);
            bounds.Add({Rounded(piece.from), Rounded(piece.to)});
            if (Rounded(piece.from) != Rounded(piece.to)) AddSeg(piece);
        }
        // A subsector learns its sector from its first seg, so even a speck needs one.
        if (tree.segs.size() == first) AddSeg(region.pieces.front());
        for (const Spot corner : ground) bounds.Add(Rounded(corner));
        tree.subsectors.push_back({static_cast<int>(tree.segs.size() - first), static_cast<int>(first)});
        return static_cast<int>(tree.subsectors.size()) - 1;
    }

    std::map<Point, int> vertexNumbers;
};

}  // namespace

NodeTree BuildNodes(const MapRecords& map) {
    if (map.lines.empty()) throw std::runtime_error("A map needs at least one room");
    Bounds bounds;
    bounds.Add(map.vertices);
    Region level{.ground = ToPolygon(bounds)};
    for (const Bounds& place : map.keptWhole) level.keptWhole.push_back(ToPolygon(place));
    for (int number = 0; number < std::ssize(map.lines); ++number) {
        const LineRecord& line = map.lines[number];
        const Point start = map.vertices[line.start];
        const Point end = map.vertices[line.end];
        level.pieces.push_back({ToSpot(start), ToSpot(end), {start, end}, number, false});
        if (line.back != NoSide) level.pieces.push_back({ToSpot(end), ToSpot(start), {end, start}, number, true});
    }
    TreeWriter writer(map.vertices);
    writer.Add(level, bounds);
    return std::move(writer.tree);
}

}  // namespace content

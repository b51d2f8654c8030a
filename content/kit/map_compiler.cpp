/*
 * Turns the shapes, rooms and rules of a MapBuilder into numbered vertices, lines, sides and
 * sectors. The floor plan cuts the overlapping outlines into edges, asking Stack which shape
 * number results where one shape lies on another. Rules then claim edges, the edges are turned to
 * face the right way, and those that neither part two rooms nor carry a claim are dropped. The
 * rest become lines, with the claimed rules applied over textures taken from the room styles.
 * Sides hold room numbers until the last step swaps them for sector numbers, so the steps of
 * Compile must keep their order.
 */
#include "content/kit/map_compiler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "content/kit/floor_plan.h"

namespace content {
namespace {

// The activation is a number in a three-bit field, not a set of flags: adding kind 2 to kind 1
// would give kind 3. ApplyRule therefore clears these bits before a later special brings its own.
constexpr int TriggerBits = line_flag::ActivationMask | line_flag::Repeatable | line_flag::MonstersMayActivate;
constexpr int TextureRepeat = 256;  // a multiple of every texture's width and height

std::string Describe(Point point) { return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")"; }

// Fields that the settings leave unset keep what the side already has, so a rule can change one
// texture without disturbing the others or the offset.
void Apply(const SideSettings& settings, SideRecord& side) {
    side.upper = settings.upper.value_or(side.upper);
    side.middle = settings.middle.value_or(side.middle);
    side.lower = settings.lower.value_or(side.lower);
    side.offset = settings.offset.value_or(side.offset);
}

}  // namespace

// Good for one call of Compile, which moves the result out. The builder is held by reference and
// claims point at its rules, so it must outlive the compiler.
class MapCompiler {
public:
    explicit MapCompiler(const MapBuilder& source) : builder(source), rooms(source.rooms) {}

    MapRecords Compile() {
        map.format = builder.format;
        map.scripts = builder.scripts;
        map.things.assign(builder.things.begin(), builder.things.end());
        for (const auto& plan : builder.polyobjects) map.keptWhole.emplace_back().Add(plan.outline);

        DrawEdges();
        for (Edge& edge : edges) Orient(edge);
        // A claim keeps an edge that lies within a single room, so this has to wait until the
        // rules have been matched.
        std::erase_if(edges, [&](const Edge& edge) { return !IsLine(edge); });
        for (const Edge& edge : edges) AddLine(edge);
        AddSectors();
        // The map is a member, so a plain return would copy it.
        return std::move(map);
    }

private:
    static constexpr int Rock = MapBuilder::Rock;

    // One of the rules that hold for an edge, and the corner at which that rule wants the line to start.
    struct Claim {
        const MapBuilder::Rule* rule;
        Point start;
    };

    // Claims stand in the order of the builder's rules. Where two rules set the same thing, the
    // later one wins.
    struct Edge : PlanEdge {
        std::vector<Claim> claims{};

        // Swapping the ends and the shapes together leaves every shape on the side where it lies.
        // The claims need no change, since they name their start by its position.
        void Flip() {
            std::swap(from, to);
            std::swap(rightShape, leftShape);
        }
    };

    // The part of a shape that overlays have changed. These are numbered after the builder's own shapes.
    struct Variant {
        int shape;
        int room;
    };

    // Null for a shape of the builder's own. The pointer holds only until the next variant is
    // added, as the vector may move.
    const Variant* VariantOf(int shape) const {
        return shape < std::ssize(builder.shapes) ? nullptr : &variants[shape - builder.shapes.size()];
    }

    // The builder's shape beneath any overlay. Rules and wall textures go by this one, while lines
    // and sectors go by RoomOf, which sees the changed room.
    int PaintedShape(int shape) const { return VariantOf(shape) ? VariantOf(shape)->shape : shape; }
    int PaintedRoomOf(int shape) const { return shape == NoShape ? Rock : builder.shapes[PaintedShape(shape)].room; }
    int RoomOf(int shape) const { return VariantOf(shape) ? VariantOf(shape)->room : PaintedRoomOf(shape); }
    const std::string& WallOf(int shape) const { return builder.shapes[PaintedShape(shape)].wall; }

    // Gives the shape number that results where `above` lies on `below`. A shape without a change
    // simply covers what is there. An overlay leaves rock and rooms marked whole as they are, and
    // otherwise changes a copy of the room's style.
    int Stack(int below, int above) {
        const auto& change = builder.shapes[above].change;
        if (!change) return above;
        if (RoomOf(below) == Rock || rooms[RoomOf(below)].whole) return below;
        // Entered with `below` as the answer, so an overlay that changes nothing is remembered as
        // well and its change is not run again for this pair.
        const auto [known, isNew] = stacked.try_emplace({below, above}, below);
        if (!isNew) return known->second;

        RoomStyle style = rooms[RoomOf(below)];
        change(style);
        if (style == rooms[RoomOf(below)]) return below;
        // Overlays may cover such a room completely, which AddSectors must not take for a mistake.
        overlaidRooms.insert(RoomOf(below));
        // Storing the painted shape keeps variants one level deep: an overlay on an overlay again
        // refers to the builder's shape, with both changes in its style.
        return known->second = VariantWith(PaintedShape(below), style);
    }

    // Equal styles on the same shape share one variant and so one room, which leaves no line
    // between two touching overlays of the same effect.
    int VariantWith(int shape, const RoomStyle& style) {
        const auto same = std::find_if(variants.begin(), variants.end(), [&](const Variant& variant) {
            return variant.shape == shape && rooms[variant.room] == style;
        });
        // With 10 shapes and 2 variants, a match on the second gives 11. No match gives 12, the
        // number of the variant added next.
        const int number = static_cast<int>(builder.shapes.size() + (same - variants.begin()));
        if (same == variants.end()) {
            variants.push_back({shape, static_cast<int>(rooms.size())});
            rooms.push_back(style);
        }
        return number;
    }

    void DrawEdges() {
        std::vector<Outline> outlines;
        for (const auto& shape : builder.shapes) outlines.push_back(shape.outline);
        std::vector<std::array<Point, 2>> stretches;
        for (const auto& rule : builder.rules) {
            if (rule.stretch) stretches.push_back(*rule.stretch);
        }
        const FloorPlan plan =
            DrawFloorPlan(outlines, stretches, [&](int below, int above) { return Stack(below, above); });
        // The edges must all be in place before the rules claim them below.
        for (const PlanEdge& edge : plan.edges) edges.push_back({edge});

        // The plan returns the stretches in the order they were handed over, so one iterator keeps
        // step with the rules that have one.
        auto stretch = plan.stretches.begin();
        for (const auto& rule : builder.rules) {
            if (rule.stretch) {
                ClaimStretch(rule, *stretch++);
            } else {
                ClaimBorder(rule);
            }
        }
    }

    // The plan may have cut the stretch into several edges, one for each pair of neighbouring
    // corners. It is enough that one of them touches a room; the others may run through rock.
    void ClaimStretch(const MapBuilder::Rule& rule, const Outline& corners) {
        bool touchesRoom = false;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            Edge& edge = *std::find_if(edges.begin(), edges.end(), [&](const Edge& candidate) {
                // The edge may run against the stretch, so the ends are compared without regard to
                // order.
                return std::minmax(candidate.from, candidate.to) == std::minmax(corners[i - 1], corners[i]);
            });
            edge.claims.push_back({&rule, corners[i - 1]});
            // Asked after the claim is added, because within a single room it is the claim that
            // makes the edge a line.
            touchesRoom |= IsLine(edge);
        }
        if (!touchesRoom) {
            throw std::runtime_error("The line from " + Describe(corners.front()) + " to " + Describe(corners.back()) +
                                     " touches no room");
        }
    }

    // Claims each edge with the rule's two rooms on its sides, going by the rooms as painted, so
    // overlays do not hide a border from its rule.
    void ClaimBorder(const MapBuilder::Rule& rule) {
        const auto fits = [&](int front, int back) {
            // Any room will do as the front, except rock and the back room itself.
            const bool anyFront = rule.frontRoom == MapBuilder::AnyRoom && front != Rock && front != back;
            return back == rule.backRoom && (front == rule.frontRoom || anyFront);
        };
        for (Edge& edge : edges) {
            if (fits(PaintedRoomOf(edge.rightShape), PaintedRoomOf(edge.leftShape))) {
                // The front lies to the right of a line, so with the front room already on the
                // right the line starts at `from`; in the other case it must start at `to`.
                edge.claims.push_back({&rule, edge.from});
            } else if (fits(PaintedRoomOf(edge.leftShape), PaintedRoomOf(edge.rightShape))) {
                edge.claims.push_back({&rule, edge.to});
            }
        }
    }

    // A wall faces its room. An opening faces as its last special wants, else as its last rule does, else towards
    // the earlier room.
    void Orient(Edge& edge) const {
        const int right = RoomOf(edge.rightShape);
        const int left = RoomOf(edge.leftShape);
        if (right == Rock || left == Rock) {
            if (right == Rock) edge.Flip();
            // A wall has one side only, so a rule cannot ask for the other direction. This also
            // ensures that ApplyRule does not look for a missing back side.
            for (Claim& claim : edge.claims) claim.start = edge.from;
        } else if (!edge.claims.empty()) {
            // Searched from the end, as the last special is the one that the line will carry.
            const auto withAction = std::find_if(edge.claims.rbegin(), edge.claims.rend(),
                                                 [](const Claim& claim) { return claim.rule->settings.action; });
            const Claim& deciding = withAction == edge.claims.rend() ? edge.claims.back() : *withAction;
            if (deciding.start != edge.from) edge.Flip();
        } else if (left < right) {
            edge.Flip();
        }
    }

    // Edges between two rooms are lines even without a claim; edges with rock on both sides are
    // not, even with one.
    bool IsLine(const Edge& edge) const {
        const int right = RoomOf(edge.rightShape);
        return right != RoomOf(edge.leftShape) || (right != Rock && !edge.claims.empty());
    }

    // Lines that meet at a point share its vertex, numbered when the point is first used.
    int VertexAt(Point point) {
        const auto [entry, isNew] = vertexNumbers.try_emplace(point, static_cast<int>(map.vertices.size()));
        if (isNew) map.vertices.push_back(point);
        return entry->second;
    }

    void AddLine(const Edge& edge) {
        LineRecord line{.start = VertexAt(edge.from), .end = VertexAt(edge.to)};
        line.front = AddSide(edge);
        if (RoomOf(edge.leftShape) == Rock) {
            line.flags = line_flag::Blocking;
        } else {
            Edge reversed = edge;
            // Turned round, the edge has the far room on its right, which lets AddSide make the
            // back side in the same way.
            reversed.Flip();
            line.back = AddSide(reversed);
            line.flags = line_flag::TwoSided | (builder.alignTextures ? Pegging(edge) : 0);
        }
        // Rules go on after both sides exist and in their own order, so later ones override
        // earlier ones.
        for (const Claim& claim : edge.claims) ApplyRule(claim.rule->settings, claim.start != edge.from, line);
        map.lines.push_back(line);
    }

    // The side to the right of the edge.
    int AddSide(const Edge& edge) {
        SideRecord side{.sector = RoomOf(edge.rightShape)};
        const std::string& wall = rooms[side.sector].wall;
        const auto orWall = [&](const std::string& texture) { return texture.empty() ? wall : texture; };
        if (const int beyond = RoomOf(edge.leftShape); beyond != Rock) {
            // A step or lintel takes its look from the room beyond. Seen from a floor at 0, the
            // step up to a floor at 24 shows the riser of the higher room, or this room's wall if
            // that has none.
            side.upper = orWall(rooms[beyond].lintel);
            side.lower = orWall(rooms[beyond].riser);
        } else {
            // Rock that was drawn as a shape, such as a pillar, may bring its own wall texture.
            // Rock outside all shapes has none.
            side.middle = edge.leftShape == NoShape ? wall : orWall(WallOf(edge.leftShape));
        }
        if (builder.alignTextures) side.offset = AlignedOffset(edge);
        map.sides.push_back(side);
        return static_cast<int>(map.sides.size()) - 1;
    }

    // Whether an opening shows a texture chosen for it, which must stay with the floor or ceiling it belongs to.
    bool IsTrimmedOpening(const Edge& edge) const {
        if (RoomOf(edge.leftShape) == Rock) return false;
        const RoomStyle& a = rooms[RoomOf(edge.rightShape)];
        const RoomStyle& b = rooms[RoomOf(edge.leftShape)];
        // A riser shows only where its room's floor is the higher one, and a lintel only where its
        // room's ceiling is the lower one.
        const auto showsTrim = [](const RoomStyle& seen, const RoomStyle& from) {
            return (!seen.riser.empty() && seen.floor > from.floor) ||
                   (!seen.lintel.empty() && seen.ceiling < from.ceiling);
        };
        return showsTrim(a, b) || showsTrim(b, a) || TexturingClaim(edge) != nullptr;
    }

    static const Claim* TexturingClaim(const Edge& edge) {
        const auto found = std::find_if(edge.claims.rbegin(), edge.claims.rend(), [](const Claim& claim) {
            return claim.rule->settings.texture || claim.rule->settings.front.middle;
        });
        return found == edge.claims.rend() ? nullptr : &*found;
    }

    // Unpegged textures hang from the ceiling like those of the plain walls beside them, so the
    // pattern runs on across the opening.
    int Pegging(const Edge& edge) const {
        return IsTrimmedOpening(edge) ? 0 : line_flag::UpperUnpegged | line_flag::LowerUnpegged;
    }

    // How far along a straight run of like edges this one starts.
    double DistanceIntoRun(const Edge& edge) const {
        const Claim* claim = TexturingClaim(edge);
        const Point along = edge.to - edge.from;
        for (const Edge& other : edges) {
            if (other.from != edge.from && other.to != edge.from) continue;
            Edge before = other;
            if (before.from == edge.from) before.Flip();
            const Point otherAlong = before.to - before.from;
            const Claim* otherClaim = TexturingClaim(before);
            const bool alike = claim ? otherClaim && otherClaim->rule == claim->rule
                                     : PaintedShape(before.leftShape) == PaintedShape(edge.leftShape);
            // The same direction is required, not just the same line. This also rules out the edge
            // itself, which the flip above turns backwards.
            if (alike && Cross(along, otherAlong) == 0 && Dot(along, otherAlong) > 0) {
                return DistanceIntoRun(before) + Distance(before.from, before.to);
            }
        }
        return 0;
    }

    // Plain walls take their columns from the map's grid; doors, switches and pillars start at their own left edge.
    Point AlignedOffset(const Edge& edge) const {
        const bool trimmed = IsTrimmedOpening(edge);
        const bool ownTexture =
            trimmed || TexturingClaim(edge) || (edge.leftShape != NoShape && !WallOf(edge.leftShape).empty());
        const double column =
            ownTexture ? DistanceIntoRun(edge)
                       : static_cast<double>(Dot(edge.from, edge.to - edge.from)) / Distance(edge.from, edge.to);
        const RoomStyle& room = rooms[RoomOf(edge.rightShape)];
        const bool standsOnFloor = std::any_of(edge.claims.begin(), edge.claims.end(), [](const Claim& claim) {
            return (claim.rule->settings.flags & line_flag::LowerUnpegged) != 0;
        });
        // Textures hang from the ceiling, and this shift makes their repeat start at the floor
        // instead. With the floor at 0 and the ceiling at 128 it is -128, which the mask turns
        // into 128. Lower unpegged walls already stand on the floor.
        const int row = trimmed || standsOnFloor ? 0 : room.floor - room.ceiling;
        return {static_cast<int>(std::lround(column)) & (TextureRepeat - 1), row & (TextureRepeat - 1)};
    }

    void ApplyRule(const LineSettings& settings, bool reversed, LineRecord& line) {
        if (settings.action) {
            if (settings.action->format != map.format) {
                throw std::runtime_error("The special of the line at " + Describe(map.vertices[line.start]) +
                                         " belongs to the other map format");
            }
            line.special = settings.action->special;
            line.args = settings.action->args;
            line.flags &= ~TriggerBits;
        }
        line.flags |= settings.flags;

        // A reversed claim has its front on the back of the line, because another rule decided the
        // direction.
        SideRecord& front = map.sides[reversed ? line.back : line.front];
        if (settings.texture && line.back == NoSide) front.middle = *settings.texture;
        if (settings.texture && line.back != NoSide) front.upper = front.lower = *settings.texture;
        // Comes after the general texture, so that a setting for one part of the side overrides
        // it.
        Apply(settings.front, front);
        if (line.back != NoSide) Apply(settings.back, map.sides[reversed ? line.front : line.back]);
    }

    // Until now the sides have held room numbers.
    void AddSectors() {
        std::vector<bool> shown(rooms.size());
        for (const SideRecord& side : map.sides) shown[side.sector] = true;
        std::vector<int> sectorOfRoom;
        for (int number = 0; number < std::ssize(rooms); ++number) {
            // A room without sides gets the number of the next sector, which does no harm because
            // no side refers to it. If room 1 of three is hidden, the list is 0, 1, 1.
            sectorOfRoom.push_back(static_cast<int>(map.sectors.size()));
            if (const RoomStyle& room = rooms[number]; shown[number]) {
                map.sectors.push_back(
                    {room.floor, room.ceiling, room.floorFlat, room.ceilingFlat, room.light, room.special, room.tag});
            } else if (number < std::ssize(builder.rooms) && !overlaidRooms.contains(number)) {
                throw std::runtime_error("Room " + std::to_string(number) + " is wholly covered by later shapes");
            }
        }
        for (SideRecord& side : map.sides) side.sector = sectorOfRoom[side.sector];
    }

    const MapBuilder& builder;
    std::deque<RoomStyle> rooms;  // the builder's, then those of the variants
    std::vector<Variant> variants;
    // Answers of Stack, by the shape below and the shape above.
    std::map<std::pair<int, int>, int> stacked;
    std::set<int> overlaidRooms;
    std::vector<Edge> edges;
    std::map<Point, int> vertexNumbers;
    MapRecords map;
};

MapRecords CompileMap(const MapBuilder& builder) { return MapCompiler(builder).Compile(); }

}  // namespace content

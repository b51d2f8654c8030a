/*
 * Tests the kit that turns drawn rooms into map data. Plans of outlines are built into records,
 * and the answers of the node tree are compared with a plain test of the polygons, which shares no
 * code with the tree. Smaller maps with known results cover walls, doors, textures, mistakes, the
 * blockmap and the reject table. The last test compares an assembled script word by word. Later
 * areas lie over earlier ones throughout, so the order in which a plan lists them is part of its
 * meaning.
 */
#include "content/kit/map_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "content/kit/map_tables.h"
#include "content/kit/node_builder.h"
#include "content/kit/script_assembler.h"

using namespace content;

namespace {

// Below every room number, since rooms count from 0.
constexpr int Rock = -1;

struct Area {
    Outline outline;
    // A solid area is cut out of the rooms before it and becomes rock.
    bool solid = false;
};

using Plan = std::vector<Area>;

MapRecords Build(const Plan& plan) {
    MapBuilder map;
    for (const Area& area : plan) {
        if (area.solid) {
            map.Pillar(area.outline);
        } else {
            map.Room(area.outline);
        }
    }
    return map.Records();
}

// The reference for the node tree. The last area that holds the point wins, and only rooms are
// counted, just as only they become sectors. With a room, a pillar and a room, points in them give
// 0, Rock and 1.
int RoomByPolygons(const Plan& plan, double x, double y) {
    int found = Rock;
    int room = 0;
    for (const Area& area : plan) {
        if (Contains(area.outline, x, y)) found = area.solid ? Rock : room;
        room += !area.solid;
    }
    return found;
}

// A seg may run along either side of its line, and only the side that it lies on tells which
// sector it bounds.
int SectorOf(const MapRecords& map, const SegRecord& seg) {
    const LineRecord& line = map.lines[seg.line];
    return map.sides[seg.onBack ? line.back : line.front].sector;
}

int RoomByNodes(const MapRecords& map, const NodeTree& tree, double x, double y) {
    // The root is the last node. A map that was never split has no nodes, and the bit alone then
    // stands for subsector 0.
    int child = tree.nodes.empty() ? SubsectorBit : static_cast<int>(tree.nodes.size()) - 1;
    while (!(child & SubsectorBit)) {
        const NodeRecord& node = tree.nodes[child];
        // The sign of a cross product. For a line that runs north from the origin, direction (0,
        // 1), the point (-5, 3) gives 0 > -5, so it is on the left, which is child 1.
        const bool left = node.direction.x * (y - node.origin.y) > node.direction.y * (x - node.origin.x);
        // A point outside the box of its own child means that the box is wrong. Rock is returned
        // because callers ask only about points in rooms, so the comparison is sure to fail.
        if (!node.bounds[left].Holds(std::round(x), std::round(y))) return Rock;
        child = node.children[left];
    }
    return SectorOf(map, tree.segs[tree.subsectors[child & ~SubsectorBit].firstSeg]);
}

// Crossing edges are bent onto the grid, so points within `slack` of a border prove nothing.
void ExpectLookUpsMatch(const Plan& plan, double slack) {
    const MapRecords map = Build(plan);
    const NodeTree tree = BuildNodes(map);
    Bounds bounds;
    bounds.Add(map.vertices);
    // The odd divisor and the fractions added to the start keep the samples off whole coordinates,
    // where a point could lie right on a wall. A room of 256 by 256 has a diagonal of 362, which
    // makes the step about 3.7 and the samples some 4700.
    const double step = Distance(bounds.low, bounds.high) / 97.3;
    int tested = 0;
    for (double y = bounds.low.y + 0.137; y < bounds.high.y; y += step) {
        for (double x = bounds.low.x + 0.291; x < bounds.high.x; x += step) {
            const int room = RoomByPolygons(plan, x, y);
            // Without slack the square shrinks to a single point, so every point that is not rock
            // gets tested. Otherwise its corners, spread by slack, must all lie in the same room
            // as the point.
            const Outline around = Square({}, slack > 0);
            if (room == Rock || std::any_of(around.begin(), around.end(), [&](Point corner) {
                    return RoomByPolygons(plan, x + corner.x * slack, y + corner.y * slack) != room;
                })) {
                continue;
            }
            ASSERT_EQ(RoomByNodes(map, tree, x, y), room) << "at " << x << ", " << y;
            ++tested;
        }
    }
    // Guards against a plan or a slack that has nearly all points skipped.
    EXPECT_GT(tested, 1000);

    for (const SubsectorRecord& subsector : tree.subsectors) {
        for (int i = 0; i < subsector.segCount; ++i) {
            const SegRecord& seg = tree.segs[subsector.firstSeg + i];
            // A subsector belongs to one sector, which the look-up takes from its first seg alone,
            // so all its segs must agree.
            ASSERT_EQ(SectorOf(map, seg), SectorOf(map, tree.segs[subsector.firstSeg]));
            const Point along = tree.vertices[seg.end] - tree.vertices[seg.start];
            // Angles are fractions of a circle in which 0x8000 is half a turn. 0x4000 gives pi /
            // 2, so the seg must run straight up, to within a hundredth of its length.
            const double radians = seg.angle * std::numbers::pi / 0x8000;
            const double length = std::hypot(along.x, along.y);
            ASSERT_NEAR(std::cos(radians) * length, along.x, length / 100);
            ASSERT_NEAR(std::sin(radians) * length, along.y, length / 100);
        }
    }
}

// Corners alternate between the outer and the inner radius, starting with the outer, at steps of
// 180 / points degrees. Five points make ten corners, 36 degrees apart.
Outline Star(Point centre, int inner, int outer, int points, int turn) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        outline.push_back(PointAt(centre, turn + 180.0 * i / points, i % 2 ? inner : outer));
    }
    return outline;
}

// Lines with a sector on both sides, which are those that one can see or walk through.
std::vector<LineRecord> Openings(const MapRecords& map) {
    std::vector<LineRecord> lines = map.lines;
    std::erase_if(lines, [](const LineRecord& line) { return line.back == NoSide; });
    return lines;
}

TEST(MapBuilder, AnOverlayChangesRoomsButNeitherRockNorDoors) {
    MapBuilder map;
    map.Room(Box(0, 0, 128, 128), {.light = 100});
    map.Door(Box(128, 0, 144, 128), {.light = 50});
    map.Room(Box(144, 0, 192, 128), {.light = 120});  // wholly under the overlay
    // Reaches above and below the rooms and beyond them, to show that it carves nothing out of the
    // rock.
    map.Overlay(Box(64, -64, 256, 256), [](RoomStyle& style) { style.light += 5; });

    const MapRecords records = map.Records();
    std::vector<int> lights;
    for (const SectorRecord& sector : records.sectors) lights.push_back(sector.light);
    std::sort(lights.begin(), lights.end());
    // The overlay splits the first room at x = 64 into 100 and 105 and raises the covered room
    // from 120 to 125. The door keeps its 50, although it is covered too.
    EXPECT_EQ(lights, (std::vector{50, 100, 105, 125}));
    // Corners at -64 or 256 would come from the overlay's own outline.
    for (const Point vertex : records.vertices) EXPECT_TRUE(vertex.y == 0 || vertex.y == 128);
    // The two faces of the door, which must not be cut up or multiplied.
    EXPECT_EQ(std::ranges::count_if(records.lines, [](const LineRecord& line) { return line.special != 0; }), 2);
}

TEST(NodeBuilder, AgreesWithPolygonsOnConcaveAndNestedRooms) {
    // The second plan puts a room against its right side and a pillar into its left arm. The third
    // nests each outline inside the one before. No outlines cross in any of them, so no slack is
    // needed.
    const Outline horseshoe{{0, 0}, {600, 0}, {600, 500}, {410, 530}, {400, 150}, {170, 190}, {200, 500}, {0, 500}};
    ExpectLookUpsMatch({{Box(0, 0, 256, 256)}}, 0);
    ExpectLookUpsMatch({{horseshoe}, {Box(600, 100, 700, 200)}, {Square({90, 300}, 30), true}}, 0);
    ExpectLookUpsMatch({{Star({}, 400, 700, 7, 3)},
                        {Star({5, 9}, 190, 330, 5, 11)},
                        {RegularPolygon({}, 120, 11)},
                        {RegularPolygon({20, 0}, 40, 5), true}},
                       0);
}

TEST(NodeBuilder, AgreesWithPolygonsWhereSlantedRoomsOverlap) {
    // The standard fixes the sequence of this generator, and the plain remainder below is the same
    // everywhere too, so the plan never varies.
    std::minstd_rand random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    Plan plan;
    for (int i = 0; i < 64; ++i) {
        // Centres stand about 300 apart while the stars reach out 260, so neighbours overlap.
        // Every seventh star is a pillar, which cuts into those before it and is cut into by those
        // after.
        const Point centre{i % 8 * 300 + below(60), i / 8 * 300 + below(60)};
        plan.push_back({Star(centre, 120, 260, 3 + i % 5, below(90)), i % 7 == 6});
    }
    ExpectLookUpsMatch(plan, 3);
}

TEST(MapBuilder, OpensOnlyThePartOfAWallThatRoomsShare) {
    MapBuilder builder;
    builder.Room(Box(0, 0, 256, 256));
    builder.Room(Box(256, 192, 512, 400), {.floor = 16, .riser = "STEP"});
    const MapRecords map = builder.Records();
    const auto openings = Openings(map);
    ASSERT_EQ(openings.size(), 1u);
    // The rooms touch along x = 256, but both have wall there only from 192 to 256. The line runs
    // downwards, which puts its front, the right side, in the first room.
    EXPECT_EQ(map.vertices[openings[0].start], (Point{256, 256}));
    EXPECT_EQ(map.vertices[openings[0].end], (Point{256, 192}));
    // The first room is the lower one, so the step of 16 is seen from there.
    EXPECT_EQ(map.sides[openings[0].front].lower, "STEP");
    // The first room has three whole walls and a cut one, which makes five lines with the opening.
    // The second adds three walls and the rest of its left one.
    EXPECT_EQ(map.lines.size(), 9u);
}

TEST(MapBuilder, DoorsFaceOutwardsAndLaterSpecialsReplaceTheirOwn) {
    MapBuilder builder;
    const int west = builder.Room(Box(0, 0, 256, 256));
    const int door = builder.Door(Box(256, 96, 272, 160));
    builder.Room(Box(272, 0, 528, 256));
    // Addresses only the lines between these two, so the east face keeps the special that Door
    // gave it.
    builder.Between(west, door).Shoot(LineSpecial::OpenDoor, {0, 64});
    const MapRecords map = builder.Records();
    ASSERT_EQ(Openings(map).size(), 2u);
    for (const LineRecord& line : Openings(map)) {
        const bool westFace = map.sides[line.front].sector == west;
        // Both faces have the door behind them, so it is used from the rooms and their fronts can
        // carry different specials.
        EXPECT_EQ(map.sides[line.back].sector, door);
        EXPECT_EQ(line.special, westFace ? 11 : 12);
        EXPECT_EQ(line.flags, westFace ? 0x0C04 : 0x2604);
    }
}

TEST(MapBuilder, AlignedTexturesStandOnTheFloorAndRunOnAcrossCuts) {
    MapBuilder builder;
    builder.AlignTextures();
    builder.Room(Box(0, 0, 256, 256), {.floor = 8, .ceiling = 168});
    builder.Line({40, 256}, {104, 256}).Texture("SWITCH");
    // Changes only the flags, yet cuts the switch wall once more, so its three pieces must still
    // read as one picture.
    builder.Line({56, 256}, {72, 256}).Flags(line_flag::Secret);
    const MapRecords map = builder.Records();
    std::vector<Point> offsets;
    for (const LineRecord& line : map.lines) {
        if (map.vertices[line.start].y == 256 && map.vertices[line.end].y == 256) {
            offsets.push_back(map.sides[line.front].offset);
        }
    }
    // 96 rows are skipped so that the 160 which show end with the texture's last.
    EXPECT_EQ(offsets, (std::vector<Point>{{0, 96}, {0, 96}, {16, 96}, {32, 96}, {104, 96}}));
}

TEST(MapBuilder, ReportsMistakes) {
    MapBuilder hidden;
    hidden.Room(Box(64, 64, 128, 128));
    // Covers the first room completely, so nothing of that one is left to build.
    hidden.Room(Box(0, 0, 256, 256));
    EXPECT_THROW(hidden.Lumps(), std::runtime_error);

    for (const auto mistake : std::initializer_list<void (*)(MapBuilder&)>{
             [](MapBuilder& map) {
                 // No wall runs at x = 300, as the room ends at 256.
                 map.Line({300, 0}, {300, 64});
             },
             [](MapBuilder& map) { map.WallsOf(0).Classic(1); },
             [](MapBuilder& map) { map.WallsOf(0).Use(LineSpecial::OpenDoor, {256}); },
             [](MapBuilder& map) { map.WallsOf(0).Texture("MUCHTOOLONG"); }}) {
        MapBuilder map;
        map.Room(Box(0, 0, 256, 256));
        // Called outside the expectation, so a mistake may not throw yet; it is reported when the
        // lumps are made.
        mistake(map);
        EXPECT_THROW(map.Lumps(), std::runtime_error);
    }
}

TEST(MapTables, EveryPointOfALineFindsItInItsCell) {
    // Slanted walls matter here, as they pass through cells in which neither of their ends lies.
    const MapRecords map = Build({{Star({}, 300, 700, 7, 3)}, {Box(-188, -60, 68, 68)}});
    const ByteVector lump = BuildBlockmap(map);
    ByteReader reader(lump);
    const Point origin{reader.SignedLE16(), reader.SignedLE16()};
    const int columns = reader.LE16();
    for (int number = 0; number < std::ssize(map.lines); ++number) {
        const Point from = map.vertices[map.lines[number].start] - origin;
        const Point along = map.vertices[map.lines[number].end] - origin - from;
        // Steps of 1/64 are exact in binary, so the loop reaches 1 and tests the end point too.
        for (double share = 0; share <= 1; share += 1.0 / 64) {
            // Cells are 128 units wide, and positions are relative to the origin and so not
            // negative, which makes cutting off the fraction the same as rounding down.
            const int column = static_cast<int>(from.x + along.x * share) / 128;
            const int row = static_cast<int>(from.y + along.y * share) / 128;
            // The cell table follows a header of four 16-bit words, 8 bytes, and goes row by row.
            // Its entries count words, not bytes, so they are doubled for the next seek.
            reader.Seek(8 + 2 * (row * columns + column));
            reader.Seek(2 * reader.LE16());
            ASSERT_EQ(reader.LE16(), 0);
            int listed = 0;
            // Ends at the line, at the end mark 0xFFFF or, if the mark is lacking, when the reader
            // runs out of data.
            do listed = reader.LE16();
            while (listed != number && listed != 0xFFFF && !reader.Failed());
            ASSERT_EQ(listed, number);
        }
    }
}

TEST(MapTables, RejectOnlySectorsThatNothingJoins) {
    const MapRecords map = Build({{Box(0, 0, 64, 64)}, {Box(64, 0, 128, 64)}, {Box(200, 0, 264, 64)}});
    // One bit for each pair of sectors, row by row from the lowest bit, set where the two cannot
    // see each other. Rooms 0 and 1 join and room 2 stands alone, so bits 2, 5, 6 and 7 are set.
    // Bit 8, room 2 with itself, is clear and takes up the second byte.
    EXPECT_EQ(BuildReject(map), (ByteVector{0b11100100, 0}));
}

TEST(ScriptAssembler, ResolvesLabelsWithinEachScriptAndSharesStrings) {
    ScriptAssembler code;
    // Both scripts have a label of the same name, which has to mean a different place in each.
    code.Script(2).Goto("end").Push({"hi"}).Here("end").End();
    code.OpenScript(3).Here("end").Push({"hi"}).Goto("end");
    ByteWriter expected;
    expected.TerminatedText("ACS");
    // The text before these words takes 4 bytes, so script 2 starts at byte 8 and script 3 at 28.
    // Their jumps go to 24 and 28, each to its own label. Both push string 0, which is stored
    // once, at 44. The first word points to the directory at 48, where script 3 appears as 1003
    // because it is open.
    for (const int word : {48, 52, 24, 3, 0, 1, 3, 0, 52, 28, 'h' | 'i' << 8, 2, 2, 8, 0, 1003, 28, 0, 1, 44}) {
        expected.LE32(word);
    }
    EXPECT_EQ(code.Assemble(), expected.data);
    // Labels may be placed after the jump, so a missing one can be noticed only when the code is
    // assembled.
    EXPECT_THROW(code.Goto("nowhere").Assemble(), std::runtime_error);
}

}  // namespace

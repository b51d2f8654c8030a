/*
 * Loads small maps, sound and damaged, and checks the level that results in the global tables such
 * as Sectors, Lines, Segs and Blockmap. MapBuilder makes a sound map; the tests that need a fault
 * change its encoded lumps with Poke or its records before packing them into a wad. TestLevel then
 * loads the map, and some tests call P_LoadLevel again for further ones. A damaged map must be
 * refused with a recoverable error that leaves no half-built level, except where the loader can
 * repair the fault or build the data anew, as it does for the blockmap.
 */
#include "play/level/level_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/config/command_line.h"
#include "core/math/trig.h"
#include "play/level/blockmap_builder.h"
#include "play/movement/cells.h"
#include "play/movement/sight.h"
#include "render/palette/tinted_colormaps.h"
#include "render/textures/flats.h"
#include "render/textures/textures.h"
#include "support/errors.h"
#include "support/test_level.h"

namespace {

using content::Box;
using content::MapBuilder;
using content::MapFormat;
using content::MapLumps;

// Two rooms side by side and a pillar, so that the map has nodes.
MapBuilder TwoRooms(MapFormat format = MapFormat::Extended) {
    // Several tests rely on these numbers. The rooms become sectors 0 and 1 and share an opening
    // at x 256, from y 64 to 192. The player starts at y 128, so running east leads through it
    // into the alcove.
    MapBuilder map(format);
    map.Room(Box(0, 0, 256, 256));
    map.Room(Box(256, 64, 512, 192), {.floor = 16, .ceiling = 100, .light = 80, .tag = 7});
    map.Pillar(Box(32, 200, 64, 232));
    map.PlayerStart(1, {64, 128});
    return map;
}

content::WadFile WadOf(const MapLumps& lumps, std::string_view name = "MAP01") {
    content::WadFile wad;
    lumps.AddTo(wad, name);
    return wad;
}

// Writes the low 16 bits, low byte first, so -1 is stored as FF FF. The offset counts bytes, and
// at() throws if it lies outside the lump.
void Poke(ByteVector& lump, std::size_t offset, int value) {
    lump.at(offset) = static_cast<std::uint8_t>(value);
    lump.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

std::vector<int> LinesInCell(Cell cell) {
    std::vector<int> numbers;
    // Visited lines are marked with ValidCount and skipped while it stays the same. Raising it
    // first lets a line that was met in an earlier cell be reported again.
    ++ValidCount;
    P_ForLinesInBlock(cell, [&](const Line& line) {
        numbers.push_back(IndexOf(line));
        return true;
    });
    return numbers;
}

TEST(LevelLoader, ReadsBothFormats) {
    for (const MapFormat format : {MapFormat::Classic, MapFormat::Extended}) {
        TestLevel level(TwoRooms(format));
        EXPECT_EQ(ClassicMapFormat, format == MapFormat::Classic);
        EXPECT_EQ(level.Player().x, Units(64));

        const Sector& alcove = level.SectorAt({400, 128});
        EXPECT_EQ(&alcove, &level.SectorTagged(7));
        EXPECT_EQ(alcove.floorHeight, Units(16));
        EXPECT_EQ(alcove.ceilingHeight, Units(100));
        EXPECT_EQ(alcove.lightLevel, 80);
        // The sound comes from the middle of the sector's bounds: (256 + 512) / 2 = 384 across and
        // (64 + 192) / 2 = 128 up.
        EXPECT_EQ(alcove.soundOrigin.x, Units(384));
        EXPECT_EQ(alcove.soundOrigin.y, Units(128));
        EXPECT_EQ(level.SectorAt({255, 128}).tag, 0);
    }
}

TEST(LevelLoader, ListsEachLineOnceInEachOfItsSectors) {
    MapBuilder map = TwoRooms();
    map.Line({128, 32}, {128, 96}).Blocking();  // the same sector on both sides
    TestLevel level(map);

    for (const Sector& sector : Sectors) {
        std::vector<Line*> expected;
        for (Line& line : Lines) {
            // A line with the sector on both sides is added once here, so a loader that lists it
            // once per side fails. The comparison also fixes the order, which is that of Lines.
            if (line.frontSector == &sector || line.backSector == &sector) expected.push_back(&line);
        }
        EXPECT_EQ(std::vector<Line*>(sector.lines.begin(), sector.lines.end()), expected);
    }
}

TEST(LevelLoader, RefusesADamagedMapByNameAndLeavesNoLevel) {
    // A node takes 28 bytes and the root comes last. Its offset divided by 28 is its number; made
    // a child of node 0, the root is reached from below, so the nodes form a loop and no tree.
    const auto root = [](const MapLumps& m) { return m.nodes.size() - 28; };
    // Each entry pairs a part of the expected message with the damage that causes it. A side
    // number of -1 means no side, which is why the bad number is -2. The bit 0x8000 in a node's
    // child marks a subsector: 0x8000 + 999 is read as subsector 999, a plain 999 as a node.
    const std::pair<const char*, std::function<void(MapLumps&)>> cases[] = {
        {"line 0 refers to vertex 999", [](MapLumps& m) { Poke(m.lines, 2, 999); }},
        {"line 0 refers to side -2", [](MapLumps& m) { Poke(m.lines, 14, -2); }},
        {"side 0 refers to sector 2 of 2", [](MapLumps& m) { Poke(m.sides, 28, 2); }},
        {"seg 0 refers to vertex -1", [](MapLumps& m) { Poke(m.segs, 0, -1); }},
        {"seg 0 refers to line 999", [](MapLumps& m) { Poke(m.segs, 6, 999); }},
        {"seg 0 lies on side 2", [](MapLumps& m) { Poke(m.segs, 8, 2); }},
        {"which has no such side", [](MapLumps& m) { Poke(m.lines, 12, -1); }},
        {"subsector 0 refers to seg", [](MapLumps& m) { Poke(m.subsectors, 0, 999); }},
        {"subsector 0 has no segs", [](MapLumps& m) { Poke(m.subsectors, 0, 0); }},
        {"node 0 refers to subsector 999", [](MapLumps& m) { Poke(m.nodes, 24, 0x8000 + 999); }},
        {"node 0 refers to node 999", [](MapLumps& m) { Poke(m.nodes, 26, 999); }},
        {"no tree", [&](MapLumps& m) { Poke(m.nodes, 24, static_cast<int>(root(m) / 28)); }},
        {"no sectors", [](MapLumps& m) { m.sectors.clear(); }},
        {"no lines", [](MapLumps& m) { m.lines.clear(); }},
        {"no subsectors", [](MapLumps& m) { m.subsectors.clear(); }},
    };
    // The wad keeps the sound MAP01 beside the damaged maps, so that it can be loaded after each
    // refusal.
    content::WadFile wad = TwoRooms().ToWad();
    for (int i = 0; const auto& [fault, damage] : cases) {
        MapLumps lumps = TwoRooms().Lumps();
        damage(lumps);
        lumps.AddTo(wad, "BAD" + std::to_string(i++));
    }
    TestLevel level(wad);

    // Counts in the same order as the loop above, so that each name meets its own fault.
    for (int i = 0; const auto& [fault, damage] : cases) {
        const std::string name = "BAD" + std::to_string(i++);
        const std::string error = RecoverableErrorOf([&] { P_LoadLevel(name, 0); });
        EXPECT_TRUE(error.starts_with("Map " + name + " is damaged") && error.find(fault) != std::string::npos)
            << error;
        // The refusal must clear what was already loaded, the player's body included, or later
        // code would use parts of two levels.
        EXPECT_TRUE(Sectors.empty() && Lines.empty() && Nodes.empty() && Blockmap.things.empty());
        EXPECT_EQ(level.Record().body.Get(), nullptr);

        // A sound map must load straight afterwards, and the player must be able to move in it.
        P_LoadLevel("MAP01", 0);
        level.Run(2, {.forward = RunMove});
        EXPECT_GT(level.Player().x, Units(64));
    }
}

TEST(LevelLoader, ARandomlyDamagedMapIsRefusedOrPlays) {
    constexpr int Maps = 400;
    MapBuilder map = TwoRooms();
    map.Thing(ActorType::Brinekin, {400, 128}, 180);
    map.Thing(ActorType::Sentry, {200, 40}, 180);
    const MapLumps sound = map.Lumps();
    // A fixed seed makes each run damage the maps in the same way, so a failure can be repeated.
    std::mt19937 random(1);
    content::WadFile wad = map.ToWad();
    for (int i = 0; i < Maps; ++i) {
        MapLumps m = sound;
        const std::array lumps{&m.things, &m.lines,      &m.sides,   &m.vertices, &m.segs,
                               &m.nodes,  &m.subsectors, &m.sectors, &m.blockmap};
        // Takes the nine lumps in turn, so each is damaged in about 44 of the 400 maps.
        ByteVector& lump = *lumps[i % lumps.size()];
        // The first value, from -1 to 6, often passes for a valid number and gets past the simple
        // range checks; the second can be anything. Poke keeps its low 16 bits.
        for (const int value : {static_cast<int>(random() % 8) - 1, static_cast<int>(random())}) {
            // Halving and doubling keeps the offset even, so a whole 16-bit word is replaced.
            Poke(lump, random() % (lump.size() / 2) * 2, value);
        }
        m.AddTo(wad, "BAD" + std::to_string(i));
    }
    TestLevel level(wad);

    int played = 0;
    for (int i = 0; i < Maps; ++i) {
        // The map before may have killed the player or been refused, so the record is set to start
        // afresh.
        level.Record().playerState = PlayerState::Reborn;
        // Adds 1 only if both the load and two seconds of running, turning and firing raise no
        // error.
        played += NoError == RecoverableErrorOf([&] {
                      P_LoadLevel("BAD" + std::to_string(i), 0);
                      level.Run(Seconds(2), {.buttons = BT_Attack, .yaw = 100, .forward = RunMove});
                  });
    }
    // Both outcomes have to occur: more than 100 of the 400 maps play and at least one is refused.
    // Otherwise the loop would exercise only one of them.
    EXPECT_GT(played, Maps / 4);
    EXPECT_LT(played, Maps);
}

TEST(LevelLoader, RefusesAMissingMapOrABareMarker) {
    content::WadFile wad;
    // A marker without map lumps after it is found by name, so it fails as a damaged map, whereas
    // an unknown name already fails in the lookup.
    wad.Add("BARE");
    TestLevel level(wad);
    EXPECT_TRUE(RecoverableErrorOf([] { P_LoadLevel("BARE", 0); }).starts_with("Map BARE is damaged"));
    EXPECT_EQ(RecoverableErrorOf([] { P_LoadLevel("NOWHERE", 0); }), "W_GetNumForName: NOWHERE not found!");
    // The name may have come from another machine, in a command to change the map.
    EXPECT_EQ(RecoverableErrorOf([] { P_LoadLevel("\x1b[2J", 0); }), "W_GetNumForName: ^[[2J not found!");
    EXPECT_TRUE(Sectors.empty());
}

TEST(LevelLoader, ShowsTheStandInFlatForOneThatIsMissing) {
    MapBuilder map = TwoRooms();
    map.Room(Box(512, 64, 768, 192), {.floorFlat = "NOSUCH"});
    TestLevel level(map);
    const Sector& odd = SectorAtPoint(Units(600), Units(100));
    EXPECT_EQ(odd.floorFlat, R_FlatNumForName("-NOFLAT-"));
    // Only the missing flat is replaced; the ceiling of the same room keeps its own.
    EXPECT_NE(odd.ceilingFlat, odd.floorFlat);
}

TEST(LevelLoader, ClearsTheTwoSidedFlagOfAWall) {
    content::MapRecords records = TwoRooms().Records();
    // Sets the flag on the outer walls too, which have no back sector. Code that believed the flag
    // there would follow a null pointer.
    for (content::LineRecord& line : records.lines) line.flags |= content::line_flag::TwoSided;
    TestLevel level(WadOf(EncodeMap(records)));

    for (const Line& line : Lines) EXPECT_EQ(line.flags.Has(LineFlag::TwoSided), line.backSector != nullptr);
    for (const Seg& seg : Segs) EXPECT_EQ(seg.backSector != nullptr, seg.line->backSector != nullptr);
}

TEST(LevelLoader, MovesOnlySplitPointsOntoTheirSegsDirection) {
    MapLumps lumps = TwoRooms().Lumps();
    // Seg 0 gets a new end, 50 units from its start and well off the east that it claims to run to.
    const int newVertex = static_cast<int>(lumps.vertices.size() / 4);
    // A seg begins with the number of its start vertex, and a vertex takes 4 bytes, so this reads
    // the position where seg 0 starts.
    ByteReader start(ByteSpan(lumps.vertices).subspan(4 * ByteReader(lumps.segs).LE16()));
    const int x = start.SignedLE16();
    const int y = start.SignedLE16();
    lumps.vertices.resize(lumps.vertices.size() + 4);
    // Steps of 40 and 30 make a seg 50 units long. No line uses this vertex, so it counts as a
    // split point and may be moved.
    Poke(lumps.vertices, 4 * newVertex, x + 40);
    Poke(lumps.vertices, 4 * newVertex + 2, y + 30);
    Poke(lumps.segs, 2, newVertex);
    Poke(lumps.segs, 4, 0);
    TestLevel level(WadOf(lumps));

    EXPECT_EQ(Segs[0].v1->x, Units(x));
    // The end swings round onto the claimed direction at its full distance: x + 50, not the x + 40
    // that dropping it straight onto the axis would give.
    EXPECT_NEAR(Segs[0].v2->x, Units(x + 50), FixedOne / 16);
    EXPECT_NEAR(Segs[0].v2->y, Units(y), FixedOne / 16);
}

// How far, in map units, a point lies off the endless line through a seg's line.
double DistanceOffLine(const Vertex& point, const Line& line) {
    // The cross product divided by the line's length is the distance at right angles. For a line
    // of (3, 4) and a point 5 units east of its start, that is 5 * 4 / 5 = 4.
    const double dx = FixedToFloat(line.dx);
    const double dy = FixedToFloat(line.dy);
    const double cross = (FixedToFloat(point.x - line.v1->x) * dy) - (FixedToFloat(point.y - line.v1->y) * dx);
    return std::abs(cross) / std::hypot(dx, dy);
}

TEST(LevelLoader, LeavesTheSegsOfAVastRoomOnTheirLines) {
    MapBuilder map;
    // The long side measures about 42426 units, more than the 32767 that a signed 16.16 number can
    // hold, so arithmetic on whole lengths can overflow here.
    map.Room({{-15000, -15000}, {15000, -15000}, {-15000, 15000}});
    map.Pillar(Box(-1000, -1000, -600, -600));
    map.PlayerStart(1, {-14000, -14000});
    TestLevel level(map);

    for (const Seg& seg : Segs) {
        EXPECT_LT(DistanceOffLine(*seg.v1, *seg.line), 1) << "seg " << &seg - Segs.data();
        EXPECT_LT(DistanceOffLine(*seg.v2, *seg.line), 1) << "seg " << &seg - Segs.data();
    }
}

TEST(LevelLoader, KeepsTheWholeLengthOfALongCrookedSeg) {
    MapBuilder map;
    map.Room(Box(-15000, -15000, 15000, 15000));
    map.PlayerStart(1, {0, 0});
    MapLumps lumps = map.Lumps();
    // Seg 0 gets a new end 33000 units due east of its start, yet claims to run north-east.
    const int newVertex = static_cast<int>(lumps.vertices.size() / 4);
    ByteReader start(ByteSpan(lumps.vertices).subspan(4 * ByteReader(lumps.segs).LE16()));
    const int x = start.SignedLE16();
    const int y = start.SignedLE16();
    // The new end at x + 33000 fits a signed 16-bit coordinate only from a start this far west:
    // -15000 + 33000 = 18000.
    ASSERT_EQ(x, -15000);
    lumps.vertices.resize(lumps.vertices.size() + 4);
    Poke(lumps.vertices, 4 * newVertex, x + 33000);
    Poke(lumps.vertices, 4 * newVertex + 2, y);
    Poke(lumps.segs, 2, newVertex);
    // The lump stores only the top 16 bits of an angle.
    Poke(lumps.segs, 4, Angle45 >> 16);
    TestLevel level(WadOf(lumps));

    EXPECT_EQ(Segs[0].v1->x, Units(x));
    // All 33000 units must survive the turn: about 23335 along each axis, which puts the end near
    // x 8335. A length cut to 16 bits would land elsewhere.
    EXPECT_NEAR(FixedToFloat(Segs[0].v2->x), x + (33000 * FixedToFloat(Cosine(Angle45))), 1);
    EXPECT_NEAR(FixedToFloat(Segs[0].v2->y), y + (33000 * FixedToFloat(Sine(Angle45))), 1);
}

TEST(LevelLoader, TakesColoursAndOpacityFromLines) {
    // The wall textures carry colours as hex digits. The first line tints and fades the sector
    // tagged 7, and the second colours its own front sector, where WALL2 is no colour and counts
    // as 0. A translucent line names an id to affect, or 0 for itself.
    MapBuilder map = TwoRooms();
    map.Line({0, 0}, {64, 0}).Special(LineSpecial::SectorSetUp, {7, 1}).Front({.upper = "FF8000", .lower = "000040"});
    map.Line({64, 0}, {128, 0}).Special(LineSpecial::HeightSource, {99}).Front({.upper = "WALL2", .lower = "80FF0000"});
    map.Line({128, 0}, {192, 0}).Special(LineSpecial::TranslucentLine, {5, 128});
    map.Line({192, 0}, {256, 0}).Special(LineSpecial::TranslucentLine, {0, 64});  // itself
    map.Between(0, 1).Special(LineSpecial::IdentifyLine, {5});
    TestLevel level(map);

    EXPECT_EQ(level.SectorTagged(7).floorColormaps->Tint, 0xFF8000u);
    EXPECT_EQ(level.SectorTagged(7).ceilingColormaps->Fade, 0x000040u);
    EXPECT_EQ(Sectors[0].floorColormaps->Tint, RgbWhite);
    EXPECT_EQ(Sectors[0].lowerColormap, 0x80FF0000u);
    EXPECT_EQ(Sectors[0].upperColormap, 0u);
    for (const Line& line : Lines) {
        // The line that affects only itself is left out here and counted below.
        if (line.translucency != 64) {
            EXPECT_EQ(line.translucency, line.id == 5 ? 128 : 255);
        }
    }
    EXPECT_EQ(std::ranges::count(Lines, 64, &Line::translucency), 1);
    // One is the line between the rooms, the other the translucent line that names id 5, which
    // takes on that id as well.
    EXPECT_EQ(std::ranges::count(Lines, 5, &Line::id), 2);
}

TEST(LevelLoader, AShortRejectTableRejectsOnlyWhatItHolds) {
    MapBuilder map;
    for (int room = 0; room < 4; ++room) map.Room(Box(128 * room, 0, 128 * room + 128, 128));
    map.PlayerStart(1, {64, 64});
    MapLumps lumps = map.Lumps();
    // Four sectors need 16 bits, numbered 4 * from + to. Sector 0 to 3 is bit 3, which is held
    // here; 3 to 0 is bit 12, and a pair beyond the end must count as not rejected.
    lumps.reject = {0b0000'1000};  // sector 0 cannot see sector 3; the second byte is missing
    TestLevel level(WadOf(lumps));

    const AActor& far = level.Spawn(ActorType::Barrel, {448, 64});
    EXPECT_FALSE(P_TestLineOfSight(level.Player(), far));
    EXPECT_TRUE(P_TestLineOfSight(far, level.Player()));
}

TEST(Blockmap, IsBuiltWhenTheLumpIsUnsound) {
    const std::function<void(ByteVector&)> damages[] = {
        [](ByteVector& lump) { lump.clear(); },
        [](ByteVector& lump) { Poke(lump, 4, 5000); },               // more cells than offsets
        [](ByteVector& lump) { Poke(lump, 8, 60000); },              // a list beyond the end
        [](ByteVector& lump) { lump.resize(lump.size() - 2); },      // no last terminator
        [](ByteVector& lump) { Poke(lump, lump.size() - 4, 999); },  // no such line
        [](ByteVector& lump) { lump.resize(2 * 0x10000, 0xFF); },    // too long for its offsets
    };
    for (const auto& damage : damages) {
        MapLumps lumps = TwoRooms().Lumps();
        damage(lumps.blockmap);
        TestLevel level(WadOf(lumps));
        // Equality with a freshly built blockmap shows that the damaged lump was dropped as a
        // whole and not patched.
        EXPECT_TRUE(std::ranges::equal(Blockmap.words, P_BuildBlockmap()));

        level.Run(Seconds(4), {.forward = RunMove});
        // The run ends at the alcove's far wall at x 512, less the player's radius of 16 and one
        // unit of clearance, so 495. Passing through that wall would mean that the blockmap lacks
        // it.
        EXPECT_EQ(WholeUnits(level.Player().x), 512 - 16 - 1);
    }
}

TEST(Blockmap, ABuiltOneListsEveryLineInEveryCellItPassesThrough) {
    MapBuilder map;
    map.Room(content::RegularPolygon({0, 0}, 900, 11));
    map.Pillar({{-256, -256}, {0, 0}, {256, -256}});
    map.Pillar({{-700, 100}, {600, 333}, {-128, 512}});
    map.PlayerStart(1, {0, -500});
    TestLevel level(map);
    // The switch makes the loader ignore the lump, sound as it is, so the map is loaded a second
    // time to get a built blockmap.
    CommandLine.Append("-blockmap");
    P_LoadLevel("MAP01", 0);

    for (const Line& line : Lines) {
        constexpr int Samples = 64;
        for (int i = 0; i <= Samples; ++i) {
            // Walks each line in 65 points from end to end. The slanted walls cross cells at many
            // angles, where a builder could easily miss a corner.
            const Cell cell = Blockmap.CellAt(line.v1->x + line.dx / Samples * i, line.v1->y + line.dy / Samples * i);
            EXPECT_EQ(std::ranges::count(LinesInCell(cell), IndexOf(line)), 1) << "line " << IndexOf(line);
        }
    }
    // This spot is more than 200 units from the nearest wall, so its cell must be empty; a builder
    // that listed every line everywhere would pass the loop above.
    EXPECT_TRUE(LinesInCell(Blockmap.CellAt(0, Units(-500))).empty());
    // Each cell's list opens with a zero word, as in the lump's own format, and the built one has
    // to keep that layout.
    for (const std::int32_t offset : Blockmap.offsets) EXPECT_EQ(Blockmap.words[offset], 0);
}

}  // namespace

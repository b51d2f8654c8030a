/*
 * Draws the automap of a row of rooms on a cleared canvas and checks which pixels its lines,
 * arrows, things and captions leave behind. The fixture starts the game, opens the map and marks
 * the lines as seen; the tests then send keys or console commands and draw again through one
 * shared helper. Background pixels are 0, so a pixel of another value was drawn. Expected columns
 * follow from the starting scale and from the player, who stands at column 160, row 84.
 */
#include "game/ui/automap.h"

#include <gmock/gmock.h>

#include <random>

#include "core/console/command.h"
#include "game/flow/responder.h"
#include "game/ui/automap/map_frame.h"
#include "render/palette/palette.h"
#include "render/view/view_window.h"
#include "support/legible_pictures.h"
#include "support/test_game.h"
#include "world/blockmap.h"
#include "world/front_end.h"

namespace {

using content::Box;

// Rooms in a row, with the player in the middle of the whole. At the start 1 unit is 1/2 pixel.
content::WadFile Rooms() {
    content::MapBuilder map;
    map.Room(Box(0, 0, 128, 256));
    map.Room(Box(128, 0, 256, 256), {.floor = 8});
    map.Room(Box(256, 0, 384, 256), {.floor = 8, .ceiling = 100});
    map.Room(Box(384, 0, 512, 256), {.floor = 8, .ceiling = 100, .light = 100});
    map.Room(Box(512, 0, 640, 256));
    map.Room(Box(640, 0, 768, 256), {.floor = 8});
    map.Room(Box(768, 0, 914, 256));
    // The floor height also changes at each of these three lines, so the tests can tell that the
    // special or flag outweighs the height.
    map.Line({512, 0}, {512, 256}).Special(LineSpecial::Teleport);
    map.Line({640, 0}, {640, 256}).Flags(static_cast<int>(LineFlag::Secret));
    map.Line({768, 0}, {768, 256}).Flags(static_cast<int>(LineFlag::NeverMapped));
    map.PlayerStart(1, {456, 128});

    content::WadFile wad = map.ToWad();
    AddLegibleFont(wad);
    AddDigits(wad, "AMMNUM");
    return wad;
}

std::uint32_t IndexFor(Rgb color) { return V_NearestPaletteColor(GamePalette.BaseColors(), color); }

class Automap : public testing::Test {
protected:
    Automap() {
        C_ExecuteText("am_usecustomcolors 0; togglemap");
        // A line without this flag stays off the map until a computer map or the typed cheat shows
        // it.
        for (Line& line : Lines) line.flags.Set(LineFlag::Seen);
    }

    // The view size is applied first because it can move the map's frame. Clearing removes the
    // last drawing, whose pixels would otherwise count as new ones.
    static void Draw() {
        const CanvasLock lock(*ScreenCanvas);
        R_ApplyViewSize();
        ScreenCanvas->FillRect(0, 0, 320, 200, 0);
        AM_DrawMap();
    }

    // The columns in which lines cross a row between the player and the north wall.
    static std::vector<int> Crossings(int y = 70) {
        // Row 70 is 14 pixels, or 28 units, north of the player and clear of the arrow. A wall at
        // x crosses it in column (x - 136) / 2, such as column 60 for x = 256.
        Draw();
        std::vector<int> columns;
        for (int x = 0; x < 320; ++x) {
            if (PixelAt(*ScreenCanvas, x, y) != 0) columns.push_back(x);
        }
        return columns;
    }

    static void TypeKeys(std::string_view keys) {
        for (const char key : keys) G_HandleEvent(CharacterPress(key));
    }

    // The key stays down while the tics run, because panning and zooming go on tic by tic: 5 tics
    // of panning move the map 20 pixels.
    void Hold(int key, int tics) {
        AM_HandleEvent(KeyPress(key));
        game.Run(tics);
        AM_HandleEvent({IE_KeyUp, key});
    }

    TestGame game{Rooms()};
};

TEST_F(Automap, ColorsLinesByWhatTheySeparate) {
    const auto colors = [] {
        std::vector<std::uint32_t> found;
        for (const int x : Crossings()) found.push_back(PixelAt(*ScreenCanvas, x, 70));
        return found;
    };
    const std::uint32_t wall = IndexFor(0xFC0000), ceiling = IndexFor(0xFCFC00), floor = IndexFor(0xBC7848);
    const std::uint32_t level = IndexFor(0x808080), unseen = IndexFor(0x6C6C6C), teleport = IndexFor(0x0000FF);
    // The colour setting changes only while the map is closed. The map opens once with the custom
    // colours in between, and the fixed ones must then return.
    C_ExecuteText("togglemap; am_usecustomcolors 1; togglemap; togglemap; am_usecustomcolors 0; togglemap");
    // The line at 384 parts rooms that differ only in light, and the one at 768 is never mapped,
    // so neither shows here.
    EXPECT_THAT(colors(), testing::ElementsAre(ceiling, teleport, wall));  // from 136 to 776

    for (Line& line : Lines) line.flags.Set(LineFlag::Seen, false);
    EXPECT_THAT(colors(), testing::IsEmpty());
    Players[0].powers[Power::ComputerMap] = 1;
    // The computer map adds the line at 384 but still leaves out the one at 768; the cheat below
    // shows both, in their own colours.
    EXPECT_THAT(colors(), testing::ElementsAre(unseen, unseen, unseen, unseen));

    TypeKeys("ulsurveyor");
    EXPECT_THAT(colors(), testing::ElementsAre(ceiling, level, teleport, wall, floor));
}

TEST_F(Automap, ZoomsBetweenItsLimitsAndKeepsTheScale) {
    Hold(KeyCode::Minus, 200);
    const std::vector<int> whole = Crossings();
    // The first column is the west wall at 0 and the last the secret wall at 640, since the one at
    // 768 is never mapped: 640 * 320 / 914 is 224 pixels.
    EXPECT_NEAR(whole.back() - whole.front(), 640 * 320 / 914, 1);  // the east wall falls just off the screen

    Hold(KeyCode::PadPlus, 400);
    // Closing and reopening must not reset the zoom. At 200 / 32 = 6.25 pixels to the unit, the
    // arrow's 34.3 units cover some 214 columns of row 84.
    C_ExecuteText("togglemap; togglemap");
    const std::vector<int> arrow = Crossings(84);
    EXPECT_NEAR(arrow.back() - arrow.front(), 34.3 * 200 / 32, 2);

    // The first 0 shows the whole level, and the second goes back to the zoom from before it.
    AM_HandleEvent(KeyPress(KeyCode::Digit0));
    EXPECT_NEAR(Crossings().front(), whole.front(), 1);
    AM_HandleEvent(KeyPress(KeyCode::Digit0));
    EXPECT_EQ(Crossings(84).size(), arrow.size());
}

TEST_F(Automap, PansOnlyWhileNotFollowingAndWithinTheLevel) {
    game.Run();
    const std::vector<int> start = Crossings();
    // While the map follows the player it leaves the arrow keys unhandled.
    EXPECT_FALSE(AM_HandleEvent(KeyPress(KeyCode::Left)));
    TypeKeys("f");
    Hold(KeyCode::Right, 5);
    EXPECT_NEAR(Crossings().front(), start.front() - 20, 1);
    Hold(KeyCode::Right, 200);
    // The centre of the view stops at the edge of the level, so the east wall comes to rest in the
    // middle column however long the key is held.
    EXPECT_NEAR(Crossings().back(), 160, 1);
    TypeKeys("f");
    game.Run();
    EXPECT_EQ(Crossings(), start);
}

TEST_F(Automap, PansInEveryDirection) {
    // Column 100 runs between the walls at columns 60 and 124, so the first pixel found from the
    // top is the north wall, at row 20 before any panning. A result of -1 means that the column is
    // empty.
    const auto topWall = [] {
        Draw();
        for (int y = 0; y < 168; ++y) {
            if (PixelAt(*ScreenCanvas, 100, y) != 0) return y;
        }
        return -1;
    };
    game.Run();
    TypeKeys("f");
    const int left = Crossings().front(), top = topWall();
    Hold(KeyCode::Left, 5);
    // Panning left also brings the wall at x = 128 onto the screen, so the old first wall is no
    // longer the front one and has to be searched for.
    EXPECT_THAT(Crossings(), testing::Contains(testing::AllOf(testing::Ge(left + 19), testing::Le(left + 21))));
    Hold(KeyCode::Up, 5);
    EXPECT_NEAR(topWall(), top + 20, 1);
    // Ten tics undo the five upward ones and go five further: the wall moves from row 40 to row 0.
    Hold(KeyCode::Down, 10);
    EXPECT_NEAR(topWall(), top - 20, 1);
}

TEST_F(Automap, TurnsWithTheViewer) {
    C_ExecuteText("am_rotate 1");
    // The long walls lie 128 units, or 64 pixels, to either side of the player, hence columns 96
    // and 224. Row 65 passes above the arrow and row 77 through it.
    EXPECT_THAT(Crossings(65), testing::IsSubsetOf({95, 96, 223, 224})) << "the long walls now run up the screen";
    EXPECT_THAT(Crossings(77), testing::Contains(testing::AnyOf(159, 160))) << "and so does the arrow";
}

TEST_F(Automap, ShowsOtherPlayersButNotInADeathmatch) {
    const auto pixelsOf = [](Rgb color) {
        Draw();
        return CountPixels(*ScreenCanvas, IndexFor(color));
    };
    Players[0].userInfo.color = 0x00FF00;
    Players[1].userInfo.color = 0x0000FF;
    Players[1].body = new AActor(Units(320), Units(128), 0, ActorType::Player);
    PlayerInGame[1] = true;
    // The teleport line has the same blue as the second player, so the lines must be hidden for
    // the count to mean arrows alone.
    for (Line& line : Lines) line.flags.Set(LineFlag::Seen, false);
    EXPECT_GT(pixelsOf(0x0000FF), 10);
    deathmatch.SetAtOnce("1");
    EXPECT_EQ(pixelsOf(0x0000FF), 0);
    EXPECT_GT(pixelsOf(0x00FF00), 10);

    Multiplayer = false;
    // Outside multiplayer the player's own arrow is white, whatever colour the player has chosen.
    EXPECT_EQ(pixelsOf(0x00FF00), 0);
    EXPECT_GT(pixelsOf(0xFFFFFF), 10);
}

TEST_F(Automap, ShowsEveryThingOnlyAtTheSecondRevealLevel) {
    new AActor(Units(300), Units(128), 0, ActorType::Barrel);  // some 78 pixels west of the player
    const auto thingPixelsAround = [](int column) {
        Draw();
        int count = 0;
        for (int y = 0; y < 168; ++y) {
            for (int x = column - 12; x <= column + 12; ++x)
                count += PixelAt(*ScreenCanvas, x, y) == IndexFor(0x74FC6C);
        }
        return count;
    };
    EXPECT_EQ(thingPixelsAround(82), 0);
    TypeKeys("ulsurveyor");
    EXPECT_EQ(thingPixelsAround(82), 0);
    // The cheat goes round in three steps: the first shows the lines, the second adds the things,
    // the third turns both off.
    TypeKeys("ulsurveyor");
    EXPECT_GT(thingPixelsAround(82), 10);
    EXPECT_GT(thingPixelsAround(160), 10) << "the player is a thing too";
    TypeKeys("ulsurveyor");
    EXPECT_EQ(thingPixelsAround(82), 0);
}

TEST_F(Automap, HasAGridOfBlockmapCells) {
    for (Line& line : Lines) line.flags.Set(LineFlag::Seen, false);
    TypeKeys("g");
    const std::vector<int> columns = Crossings();
    ASSERT_EQ(columns.size(), 5u);
    // Cell borders are 128 units, or 64 pixels, apart, so five fit across 320 pixels; 136 is the
    // map's x at the left edge of the screen.
    EXPECT_NEAR(columns[0], (WholeUnits(Blockmap.originX) + 256 - 136) / 2, 1);
    EXPECT_NEAR(columns[4] - columns[0], 4 * 64, 1);
}

TEST_F(Automap, MarksWrapAndCanBeCleared) {
    // The arrow stands where the marks are set, and colour 0 keeps it out of the digit that is
    // read.
    Players[0].userInfo.color = 0;
    // There are ten marks, 0 to 9, so the eleventh takes number 0 again. They all lie on one spot,
    // where 9 is the one left visible.
    TypeKeys(std::string(11, 'm'));
    EXPECT_THAT(game.printed.Take(), testing::EndsWith(" 0\n"));
    Draw();
    EXPECT_EQ(ReadRow(82, 150, 20), "9");
    TypeKeys("c");
    Draw();
    EXPECT_EQ(CountPixels(*ScreenCanvas, '9'), 0);
}

TEST_F(Automap, HasCaptionsOnlyAtFullScreen) {
    Level.title = "Deep";
    LevelTime = Seconds(3725);
    KilledMonsters = 2, TotalKills = 9, TotalSecrets = 1;
    Draw();
    EXPECT_EQ(ReadRow(156), "MONSTERS: 2 / 9 SECRETS: 0 / 1");
    EXPECT_EQ(ReadRow(163), "MAP01: DEEP 01:02:05");

    C_ExecuteText("togglemap; am_overlay 1; screenblocks 5; togglemap");
    ASSERT_TRUE(AutomapActive && ViewActive);
    // The argument of Crossings is worked out before its own Draw applies the view size, so the
    // new origin must be in place already.
    R_ApplyViewSize();
    const std::vector<int> columns = Crossings(ViewOriginY + 1);
    ASSERT_FALSE(columns.empty());
    EXPECT_GE(columns.front(), ViewOriginX);
    EXPECT_EQ(ReadRow(163), "");

    // With the overlay on, the command goes from overlay to full map and then to no map.
    C_ExecuteText("togglemap");
    EXPECT_TRUE(AutomapActive && !ViewActive);
    C_ExecuteText("togglemap");
    EXPECT_TRUE(!AutomapActive && ViewActive);
}

TEST_F(Automap, DrawsNothingWithoutACamera) {
    Players[0].body->Remove();
    AM_RunTic();
    EXPECT_THAT(Crossings(), testing::IsEmpty());
}

TEST_F(Automap, LinesAcrossTheLargestLevelStayTrueAndInsideTheFrame) {
    // The level now spans the whole range of fixed-point numbers, where a plain difference of two
    // coordinates would overflow. This has to precede FitLevel, which measures the level.
    Vertices[0] = {FixedMin, FixedMin};
    Vertices[1] = {FixedMax, FixedMax};
    MapWindow window;
    window.FitLevel();
    window.Zoom(FixedMax);
    DCanvas canvas(120, 120, 8);
    const CanvasLock lock(canvas);
    const MapFrame frame(canvas, {10, 10, 100, 100}, window);

    frame.DrawLine({FixedMin, FixedMin}, {FixedMax, FixedMax}, {1});
    // The diagonal of a 100 pixel square takes about 100 pixels, and the tolerance leaves room for
    // softened edges. The next check proves that something was drawn, through the centre.
    EXPECT_NEAR(CountPixels(canvas, 0), 120 * 120 - 100, 100);
    EXPECT_NE(PixelAt(canvas, 60, 59) | PixelAt(canvas, 60, 60), 0u);

    std::mt19937 random(1);
    // Each shift halves the range of the coordinates, so lines start both far outside the frame
    // and near its centre. The fixed seed repeats the same lines in each run.
    const auto point = [&](int shift) {
        const auto x = static_cast<FixedPoint>(random()) >> shift;
        return MapPoint{x, static_cast<FixedPoint>(random()) >> shift};
    };
    // With 1 in every shade, softened edge pixels count as line pixels too.
    ShadeRamp solid;
    solid.fill(1);
    for (int line = 0; line < 20000; ++line) frame.DrawLine(point(line % 13), point(11), {1, solid});
    // So many lines must fill the frame to its last pixel and leave the border of 10 pixels around
    // it untouched.
    EXPECT_EQ(CountPixels(canvas, 1), 100 * 100);
    EXPECT_EQ(CountPixels(canvas, 0), 120 * 120 - 100 * 100);
}

}  // namespace

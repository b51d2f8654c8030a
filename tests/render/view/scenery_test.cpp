// Light, skies, liquids, deep water and polyobjects, as they show in a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "core/console/command.h"
#include "play/polyobjects/polyobjects.h"
#include "play/specials/flat_alignment.h"
#include "render/palette/palette.h"
#include "render/palette/tinted_colormaps.h"
#include "render/textures/colormaps.h"
#include "render/textures/flats.h"
#include "render/textures/textures.h"
#include "render/view/sky.h"
#include "support/fixture_data.h"
#include "support/view_stage.h"
#include "world/geometry.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

using content::Box;

// The player looks east at a wall 256 units away. Sector 1 lies apart, to be a control sector.
content::MapBuilder Hall(content::RoomStyle style = {}) {
    content::MapBuilder map;
    // With 90 degrees of view the frame spans 256 units to either side at the far wall, so the
    // side walls at 512 stay out of sight.
    map.Room(Box(-64, -512, 256, 512), style);
    // Its heights and flats differ from the hall's, so a frame tells whose plane is drawn.
    map.Room(Box(1024, 0, 1088, 64), {.floor = 20, .ceiling = 100, .floorFlat = "POND", .ceilingFlat = "FLOOR2"});
    map.PlayerStart(1, {0, 0});
    return map;
}

// A ramp is 16 palette indexes, so 0x75 and 0x7C are both ramp 7 and the exact texel does not
// matter.
int RampAt(const Snapshot& screen, int x, int y) { return screen.At(x, y) / 16; }
// Reads a single texel, so the answer holds for the whole picture only if its texels share one
// ramp.
int RampOf(const char* name) { return StagePicture(name).At(16, 0) / 16; }

TEST(Light, FallsWithDistanceAndFollowsThePlayersPowers) {
    // With numbered light, a pixel's value is the number of the colormap it was drawn through, and
    // lower is brighter.
    ViewStage stage(Hall({.light = 128}), StageLight::Numbered);
    // The wall: level 8, +1 along the y axis, gives map 24, less half of its scale step 9.
    EXPECT_EQ(stage.Draw().At(160, 100), 20);
    // The floor in the last row is 66 units away: map 28, less 160 / (4 + 1) / 2.
    EXPECT_EQ(stage.Draw().At(160, 199), 12);
    // Takes away the wall's +1 but not the effect of distance: the wall now starts from map 28, as
    // the floor does, and 28 less 4 is 24.
    Level.flags.Set(LevelFlag::EvenLighting);
    EXPECT_EQ(stage.Draw().At(160, 100), 24);
    // Each step of extra light takes off 4 maps, so two steps bring 24 down to 16.
    LocalPlayer().extraLight = 2;
    EXPECT_EQ(stage.Draw().At(160, 100), 16);
    // A fixed colormap overrides distance and sector light, so the whole frame shows map 1.
    LocalPlayer().fixedColormap = FC_LightVisor;
    EXPECT_EQ(stage.Draw().Count(1), 320 * 200);
}

TEST(Light, InvulnerabilityShowsTheInverseMap) {
    ViewStage stage(Hall({.ceilingFlat = "F_SKY1"}));
    Snapshot expected = stage.Draw();
    // Builds the expected frame by passing each pixel of the ordinary one through the inverse map,
    // whose 256 entries start at its number times 256. The sky ceiling makes the test cover the
    // sky as well.
    for (std::uint8_t& pixel : expected.pixels) pixel = GamePalette.Colormaps[InverseColormap * 256 + pixel];
    LocalPlayer().fixedColormap = FC_Invulnerable;
    EXPECT_EQ(stage.Draw().DifferencesFrom(expected), 0);
}

TEST(Light, TheLevelsFogOutlastsTheFirstFrameAndTakesNoExtraLight) {
    ViewStage stage(Hall({.light = 0}), StageLight::Fading);
    LevelFadeColor = RgbWhite;
    // The colormaps have to be built again before the new fade colour can show.
    V_RebuildAllColormaps();
    const Snapshot foggy = stage.Draw();
    EXPECT_GT(GreenOf(GamePalette.Base[foggy.At(160, 100)]), 200);
    // One comparison checks both claims: the fog is still there in the second frame, and the extra
    // light does not thin it.
    LocalPlayer().extraLight = 8;
    EXPECT_EQ(stage.Draw().DifferencesFrom(foggy), 0);
}

TEST(Light, ColouredSectorsTintWallsPlanesAndSprites) {
    ViewStage stage(Hall(), StageLight::Fading);
    stage.Put({100, 0});
    // Pure red light fading to black leaves no green, so any surface or sprite drawn without the
    // tint shows up in the loop below.
    Sectors[0].floorColormaps = Sectors[0].ceilingColormaps = &V_GetTintedColormaps(0xFF0000, RgbBlack);
    const Snapshot screen = stage.Draw();
    // The set reduces the frame to its distinct indexes, so a wrong colour is reported once and
    // not for each pixel.
    for (const int index : std::set<int>(screen.pixels.begin(), screen.pixels.end())) {
        EXPECT_LE(GreenOf(GamePalette.Base[index]), 16) << index;
    }
}

TEST(Sky, ShowsAboveAndBelowAtOnce) {
    ViewStage stage(Hall({.floorFlat = "F_SKY1", .ceilingFlat = "F_SKY1"}));
    // The marker stands for pixels that nothing was drawn on.
    EXPECT_EQ(stage.Draw().Count(MarkerColor), 0);
}

TEST(Sky, TheSecondLayerShowsThroughIndexZero) {
    ViewStage stage(Hall({.ceilingFlat = "F_SKY1"}));
    SecondarySkyPosition = Units(5);
    Snapshot expected = stage.Draw();
    // The first layer needs enough pixels of index 0, or the test would pass without showing
    // anything of the second.
    ASSERT_GT(expected.Count(0), 1000);
    // The bit without a line number gives the sector the second sky alone, which yields that layer
    // as a frame of its own.
    Sectors[0].sky = OwnSkyBit;
    const Snapshot second = stage.Draw();
    EXPECT_EQ(RampAt(second, 160, 10), RampOf("SKY2"));
    // Lays the layers over each other by hand: the second fills in wherever the first has index 0.
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        if (expected.pixels[i] == 0) expected.pixels[i] = second.pixels[i];
    }
    // The sector's own sky must be off again, so that the level's flag alone decides the last
    // frame.
    Sectors[0].sky = 0;
    Level.flags.Set(LevelFlag::DoubleSky);
    EXPECT_EQ(stage.Draw().DifferencesFrom(expected), 0);
}

TEST(Sky, TakenFromALineIsMirroredUnlessTheLineSaysOtherwise) {
    ViewStage stage(Hall({.ceilingFlat = "F_SKY1"}));
    Line& line = Lines[2];
    line.SideOn(FrontSide)->upperTexture = static_cast<std::int16_t>(R_TextureIndexForName("DOOR"));
    // The value beside the bit is the line's number plus one, so 3 names Lines[2].
    Sectors[0].sky = OwnSkyBit | 3;
    const Snapshot mirrored = stage.Draw();
    line.args[2] = 1;
    const Snapshot plain = stage.Draw();
    EXPECT_EQ(RampAt(plain, 160, 10), RampOf("DOOR"));
    // Makes sure that the picture differs on the two sides of the middle; otherwise mirroring
    // could not be seen.
    EXPECT_NE(plain.At(170, 10), plain.At(150, 10));
    // Columns 150 and 170 lie equally far from the middle column, 160.
    EXPECT_EQ(mirrored.At(170, 10), plain.At(150, 10));
}

TEST(Sky, OfUnequalLayersUsesTheFirstForBoth) {
    ViewStage stage(Hall());
    SecondarySkyTexture = R_TextureIndexForName("STEP");
    R_SetupSky();
    EXPECT_EQ(SecondarySkyTexture, PrimarySkyTexture);
}

// The stage's art and a "TEXTURE2" of one texture, ROWLESS: the patch WALL, as a texture 64 wide and 0 high.
content::WadFile WithRowlessTexture() {
    const ByteVector patchNames = FixtureGameFile().Find("PNAMES").data;
    ByteReader names(patchNames);
    const std::uint32_t count = names.LE32();
    // A texture names its patch by its position in PNAMES, which is a count followed by names of
    // eight characters. The loop stops at that position, or at the count if WALL is not there.
    std::uint32_t wall = 0;
    while (wall < count && names.FixedText(8) != "WALL") ++wall;
    ByteWriter lump;
    lump.LE32(1);  // textures
    // The count and the single offset take four bytes each, so the texture starts at byte 8.
    lump.LE32(8);  // where the first begins
    lump.FixedText("ROWLESS", 8);
    lump.LE32(0);                                                               // masked
    lump.LE16(64);                                                              // width
    lump.LE16(0);                                                               // height
    lump.LE32(0);                                                               // column directory
    lump.LE16(1);                                                               // patches
    for (const std::uint32_t field : {0u, 0u, wall, 0u, 0u}) lump.LE16(field);  // x, y, patch, step, colormap
    content::WadFile art = StageArt(StageLight::Even);
    art.Add("TEXTURE2", std::move(lump.data));
    return art;
}

bool IsUniform(const Snapshot& screen, int x, int firstRow, int lastRow) {
    for (int y = firstRow; y <= lastRow; ++y) {
        if (screen.At(x, y) != screen.At(x, firstRow)) return false;
    }
    return true;
}

// A texture of no rows shows its top row over all the height it is drawn on, as a wall, a grate and the sky.
TEST(Textures, WithoutRowsShowTheirTopRowWhereverTheyAreDrawn) {
    content::MapBuilder map = Hall({.ceilingFlat = "F_SKY1"});
    // 128 units away a unit is 1.25 columns, so the grate covers columns 120 to 200. Column 160
    // looks at it and column 60 passes beside it.
    map.Line({128, -32}, {128, 32}).Grate("ROWLESS");
    ViewStage stage(map, WithRowlessTexture());
    const int rowless = R_TextureIndexForName("ROWLESS");
    // Any row masked with 0 is row 0, which is what the test relies on.
    ASSERT_EQ(TextureHeightMask[rowless], 0);
    // Beside the grate the far wall shows WALL, in cells of 16 rows.
    const Snapshot before = stage.Draw();
    // If the wall were uniform to begin with, the same check further down would prove nothing.
    ASSERT_FALSE(IsUniform(before, 60, 80, 120));

    // Replaces the grate and the walls together, since both use the middle texture of a side.
    for (Side& side : Sides) side.middleTexture = static_cast<std::int16_t>(rowless);
    PrimarySkyTexture = SecondarySkyTexture = rowless;
    R_SetupSky();
    const Snapshot screen = stage.Draw();
    EXPECT_EQ(screen.Count(MarkerColor), 0);
    EXPECT_TRUE(IsUniform(screen, 60, 80, 120));   // the wall
    EXPECT_TRUE(IsUniform(screen, 160, 80, 120));  // the grate
    EXPECT_TRUE(IsUniform(screen, 60, 0, 40));     // the sky
    EXPECT_EQ(RampAt(screen, 160, 100), RampOf("WALL"));
}

TEST(Flats, WarpedOnesRippleWithTheLevelsTime) {
    ViewStage stage(Hall());
    const int flat = R_FlatNumForName("POND");
    // Returns a copy, so that the texels of two times can be held side by side.
    const auto texelsAt = [&](int time) {
        const std::uint8_t* texels = R_AnimatedFlatPixels(flat, time);
        return ByteVector(texels, texels + FlatBytes);
    };
    const ByteVector still = texelsAt(0);
    FlatWarpFlags[flat] = 1;
    // At time 0, row 0 stays where it is and column 0 moves up by 7.
    EXPECT_EQ(texelsAt(0)[0], still[7 * FlatSide]);
    EXPECT_NE(texelsAt(0), texelsAt(1));
    // Rippling only moves texels about, so each index keeps its count.
    EXPECT_EQ(std::ranges::count(texelsAt(9), still[0]), std::ranges::count(still, still[0]));
}

TEST(Flats, AlignedToALineRunAlongIt) {
    content::MapBuilder map;
    map.Room({{10, 20}, {310, 420}, {400, 20}});
    map.PlayerStart(1, {300, 100});
    ViewStage stage(map);
    // Only the edge from (10, 20) to (310, 420) spans 300 units in x; the others span 90 and 390.
    const auto slanted = std::ranges::find_if(Lines, [](const Line& line) { return Abs(line.dx) == Units(300); });
    // The edge has no sector behind it, so there is no flat to align on that side.
    EXPECT_FALSE(R_AlignFlatToLine(IndexOf(*slanted), BackSide, false));
    ASSERT_TRUE(R_AlignFlatToLine(IndexOf(*slanted), FrontSide, false));
    const FlatPlacement& place = Sectors[0].floorPlacement;
    const double turn = place.baseAngle / 4294967296.0 * 2 * std::numbers::pi;
    for (const Vertex* end : {slanted->v1, slanted->v2}) {
        // Computes the flat row under each end of the line. Both must fall on the edge of a tile,
        // which makes the rows run parallel to the line and start at it.
        const double row = (place.baseYOffset - end->x * std::sin(turn) - end->y * std::cos(turn)) / FixedOne;
        // The remainder is the signed distance to the nearest multiple, so a row slightly short of
        // one counts as close too.
        EXPECT_NEAR(std::remainder(row, FlatSide), 0, 0.5);
    }
}

TEST(DeepWater, ShowsItsSurfaceFromAboveAndItsBedFromBelow) {
    ViewStage stage(Hall());
    Sector& control = Sectors[1];
    control.lowerColormap = R_ColormapIndexForName("WATERMAP");
    // From here on the hall is under water up to the control sector's floor, at height 20.
    Sectors[0].heightSource = &control;
    stage.Put({120, 0});
    // Ramp 7 is the figure's, and column 152 lies a little to the left of its middle.
    const auto showsFigure = [](const Snapshot& screen, int y) { return screen.At(152, y) / 16 == 7; };

    // The surface is 21 units below the eye: row 113 at the wall, row 128 at the figure.
    const Snapshot above = stage.Draw();
    EXPECT_EQ(RampAt(above, 60, 111), RampOf("WALL"));
    EXPECT_EQ(RampAt(above, 60, 116), RampOf("FLOOR"));
    EXPECT_TRUE(showsFigure(above, 125));
    EXPECT_FALSE(showsFigure(above, 131));
    EXPECT_EQ(SceneTint.alpha, 0);

    // Now the eye is under the surface, and the planes take the control sector's flats: POND below
    // and FLOOR2 above.
    LocalPlayer().viewZ = Units(10);
    const Snapshot below = stage.Draw();
    EXPECT_EQ(RampAt(below, 60, 190), RampOf("POND"));
    EXPECT_EQ(RampAt(below, 60, 10), RampOf("FLOOR2"));
    // The surface is 10 units above the eye and crosses the figure at about row 87, so the figure
    // shows at row 100 but not at row 80.
    EXPECT_TRUE(showsFigure(below, 100));
    EXPECT_FALSE(showsFigure(below, 80));
    EXPECT_EQ(SceneTint.color, 0x004FA5u);
    EXPECT_NEAR(SceneTint.alpha, 0.5, 0.01);

    // Under a control sector open to the sky there is nothing but its floor, above and below.
    const int ceilingFlat = control.ceilingFlat;
    control.ceilingFlat = SkyFlat;
    const Snapshot sealed = stage.Draw();
    EXPECT_EQ(RampAt(sealed, 60, 10), RampOf("POND"));
    EXPECT_EQ(RampAt(sealed, 60, 190), RampOf("POND"));
    EXPECT_EQ(sealed.Count(MarkerColor), 0);
    // Put back, because the frames that follow need the control sector's ceiling.
    control.ceilingFlat = ceilingFlat;

    // Higher than the control sector's ceiling at 100, so the eye is above the water and above
    // that ceiling too.
    LocalPlayer().viewZ = Units(110);
    const Snapshot overhead = stage.Draw();
    EXPECT_EQ(RampAt(overhead, 60, 190), RampOf("POND"));
    EXPECT_EQ(above.Count(MarkerColor) + below.Count(MarkerColor) + overhead.Count(MarkerColor), 0);

    // And over one whose floor is open to the sky there is nothing but its ceiling.
    control.floorFlat = SkyFlat;
    const Snapshot open = stage.Draw();
    EXPECT_EQ(RampAt(open, 60, 10), RampOf("FLOOR2"));
    EXPECT_EQ(RampAt(open, 60, 190), RampOf("FLOOR2"));
    EXPECT_EQ(open.Count(MarkerColor), 0);
}

TEST(DeepWater, OfTheAlwaysUsedKindIsSeenFromBelowByACameraOutsideIt) {
    content::MapBuilder map = Hall();
    // The pool takes up the far part of the hall, from x = 64 on, while the camera stays outside
    // it at 0.
    const int pool = map.Room(Box(64, -512, 256, 512));
    ViewStage stage(map);
    Sectors[pool].heightSource = &Sectors[1];
    Sectors[1].floorHeight = Units(90);
    // Row 66 meets the far wall just above the control floor.
    EXPECT_EQ(RampAt(stage.Draw(), 160, 66), RampOf("WALL"));
    // Through row 66 the ray rises 49 units, from the eye at 41 to the surface at 90, at a depth
    // of about 230. That is before the wall at 256, so it now meets the underside of the surface
    // first.
    Sectors[pool].alwaysUseHeightSource = true;
    EXPECT_EQ(RampAt(stage.Draw(), 160, 66), RampOf("FLOOR2"));
}

TEST(DeepWater, ShowsThroughTheColormapThatItsControlSectorNames) {
    constexpr std::uint8_t Murk = 9;
    content::WadFile art = StageArt(StageLight::Even);
    art.Add("C_START");
    // The map turns every colour into one index, so counting that index tells how much of the
    // frame was drawn through it.
    art.Add("MURKMAP", ByteVector(ColormapBlockBytes, Murk));
    art.Add("C_END");
    ViewStage stage(Hall(), art);
    Sectors[0].heightSource = &Sectors[1];
    Sectors[1].lowerColormap = R_ColormapIndexForName("MURKMAP");
    const Snapshot above = stage.Draw();
    LocalPlayer().viewZ = Units(10);
    EXPECT_EQ(stage.Draw().Count(Murk), 320 * 200);
    // Back at the height of the first frame, which must come out the same: nothing of the murk may
    // stay behind.
    LocalPlayer().viewZ = Units(41);
    EXPECT_EQ(stage.Draw().DifferencesFrom(above), 0);
    EXPECT_LT(above.Count(Murk), 320 * 100);
}

TEST(Polyobjects, ShowWhereTheyHaveMovedAndHideWhatIsBehind) {
    content::MapBuilder map = Hall();
    // The square reaches 32 units to each side of its centre, which at 1.25 columns a unit gives
    // columns 120 to 200.
    map.Polyobject(1, content::Square({160, 0}, 32), {160, 0}, {.wall = "DOOR"});
    ViewStage stage(map);
    const auto doorColumns = [&] {
        const Snapshot screen = stage.Draw();
        EXPECT_EQ(screen.Count(MarkerColor), 0);
        std::vector<int> columns;
        for (int x = 0; x < screen.width; ++x) {
            if (RampAt(screen, x, 100) == RampOf("DOOR")) columns.push_back(x);
        }
        return columns;
    };
    const auto expectCovers = [&](int left, int right) {
        const std::vector<int> columns = doorColumns();
        ASSERT_FALSE(columns.empty());
        EXPECT_NEAR(columns.front(), left, 1);
        EXPECT_NEAR(columns.back(), right, 1);
        // Demands an unbroken run: from 120 to 200 there must be 81 columns, with no gap where
        // something else shows through.
        EXPECT_EQ(std::ssize(columns), columns.back() - columns.front() + 1);
    };
    // Its near face is 128 units away, where a unit is 1.25 columns.
    const Snapshot alone = stage.Draw();
    expectCovers(120, 200);
    stage.Put({232, 0});
    // The figure stands behind the door, so the frame must not change at all.
    EXPECT_EQ(stage.Draw().DifferencesFrom(alone), 0);
    // Turned, it shows a corner, and the two beside that stand 45 units out at a distance of 160.
    ASSERT_TRUE(PO_RotatePolyobj(1, Angle45));
    expectCovers(115, 205);
    // 20 units south is to the right of a player looking east. At a distance of 160 a unit is one
    // column, so both edges move by 20.
    ASSERT_TRUE(PO_MovePolyobj(1, 0, Units(-20)));
    expectCovers(135, 225);
}

TEST(DrawFlat, PaintsWallsAndPlanesInOneColourEach) {
    ViewStage stage(Hall());
    C_ExecuteText("r_drawflat 1");
    const Snapshot screen = stage.Draw();
    // One colour each for the walls, the floor and the ceiling.
    EXPECT_EQ(std::set<int>(screen.pixels.begin(), screen.pixels.end()).size(), 3u);
}

}  // namespace

/*
 * Draws whole frames through ViewStage and checks the pixels, the clip arrays and the simulation
 * around them. Draw marks the screen before rendering, so a pixel that still has MarkerColor was
 * not painted; that is how holes in the view are counted. Other tests compare two snapshots that
 * must agree, such as one per column method. Modes, settings and the player's view are global, and
 * each new ViewStage starts from a level of its own.
 */
#include "render/view/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/text/strings.h"
#include "render/canvas/canvas.h"
#include "render/canvas/screen.h"
#include "render/palette/palette.h"
#include "render/textures/flats.h"
#include "render/textures/textures.h"
#include "render/view/border_repaint.h"
#include "render/view/draw_segs.h"
#include "render/view/projection.h"
#include "render/view/sky.h"
#include "render/view/status_bar_area.h"
#include "render/view/view_window.h"
#include "render/view/viewpoint.h"
#include "support/printed.h"
#include "support/simulation_state.h"
#include "support/view_stage.h"
#include "world/geometry.h"
#include "world/player.h"

namespace {

using content::Box;

// Spreads 24 figures over five rows, facing different ways. Every third is half translucent and
// every fourth has a colour translation, so numbers 0 and 12 combine both ways of drawing.
void Crowd(ViewStage& stage) {
    for (int i = 0; i < 24; ++i) {
        AActor& actor = stage.Put({220 + i * 37, 420 + i % 5 * 47}, i * 40);
        if (i % 3 == 0) actor.alpha = FixedOne / 2;
        if (i % 4 == 0) actor.flags.Set(ActorFlag::TRANSLATION1);
    }
}

TEST(Frame, CoversEveryPixelInEveryModeSizeAndDetail) {
    ViewStage stage(CourtyardMap());
    int turn = 0;
    for (const auto& [width, height] : {std::pair{320, 200}, {320, 240}, {800, 600}}) {
        stage.SetMode(width, height);
        R_PlaceStatusBar(height - 33);
        for (const int blocks : {3, 7, 10, 11}) {
            // Each string starts with the value for r_columnmethod and goes on with a second
            // command, as the format below expects.
            for (const char* detail : {"1; r_detail 0", "1; r_detail 3", "0; r_detail 1", "0; r_detail 3"}) {
                C_ExecuteText(Format("screenblocks %d; r_columnmethod %s", blocks, detail));
                stage.Look({560, 520}, turn += 47);
                // Up to size 10 the view leaves the 33 rows of the status bar unpainted, 10560
                // pixels at a width of 320; size 11 covers them.
                const int underBar = blocks <= 10 ? 33 * width : 0;
                EXPECT_EQ(stage.Draw().Count(MarkerColor), underBar) << width << ", " << blocks << ", " << detail;
            }
        }
    }
}

// Under even light the 8-bit frame shows each texel's own index; through the light visor, the 32-bit frame must show
// that texel in its colour at the visor's light level, at every detail.
TEST(Frame, ThirtyTwoBitPixelsAreTheTexelsOfTheIndexedFrameAtEveryDetail) {
    ViewStage stage(CourtyardMap());
    constexpr int Width = 320, Height = 200;
    // This must differ from each colour the visor's map can give, or a painted pixel would count
    // as unpainted.
    constexpr Rgb Unpainted = 0x00FE01FD;
    int turn = 0;
    for (const char* detail : {"1; r_detail 0", "1; r_detail 3", "0; r_detail 1", "0; r_detail 3"}) {
        SCOPED_TRACE(detail);
        stage.SetMode(Width, Height);
        C_ExecuteText(Format("screenblocks 11; r_columnmethod %s", detail));
        stage.Look({560, 520}, turn += 47, 10);
        // The first frame is drawn at 8 bits without a fixed colormap, so that its pixels can
        // serve below as indexes into the visor's map.
        LocalPlayer().fixedColormap = FC_None;
        const Snapshot texels = stage.Draw();

        V_ApplyScreenMode(Width, Height, 32);
        LocalPlayer().fixedColormap = FC_LightVisor;
        DCanvas& screen = *ScreenCanvas;
        const CanvasLock lock(screen);
        screen.FillRect(0, 0, Width, Height, Unpainted);
        stage.Render();
        // Each light level takes PaletteSize entries, and after the switch to 32 bits they are
        // colours.
        const Rgb* const visorLight = GamePalette.ColormapBuffer.data() + FC_LightVisor * PaletteSize;
        int unpainted = 0, wrong = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const Rgb pixel = screen.Row<Rgb>(y)[x];
                unpainted += pixel == Unpainted;
                wrong += pixel != visorLight[texels.At(x, y)];
            }
        }
        EXPECT_EQ(unpainted, 0);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Frame, OneAndFourColumnMethodsAgreeUnderEvenLight) {
    ViewStage stage(CourtyardMap());
    Crowd(stage);
    // Alternating between half translucent and opaque lines makes both column methods take both
    // paths.
    for (Line& line : Lines) line.translucency = IndexOf(line) % 2 == 0 ? 128 : 255;
    stage.SetMode(640, 480);
    for (int view = 0; view < 24; ++view) {
        stage.Look({20 + view * 50, 230 + view % 3 * 190}, view * 67, view % 5 * 10 - 20);
        C_ExecuteText("r_columnmethod 0");
        const Snapshot single = stage.Draw();
        C_ExecuteText("r_columnmethod 1");
        EXPECT_EQ(stage.Draw().DifferencesFrom(single), 0) << view;
    }
}

// At the tallest mode and at the widest.
TEST(Frame, TurnsAndWalksAtTheLargestModes) {
    ViewStage stage(CourtyardMap());
    Crowd(stage);
    C_ExecuteText("r_drawplayersprites 1");
    // Six fields and seven pitches have no common factor, so the 42 steps meet each pairing
    // exactly once. The pitches include one far beyond straight up or down.
    const float fields[] = {90, 1, 90, 5, 30, 179};
    const double pitches[] = {0, 56, -32, 0, 89.99, -90, 179};
    for (const auto& [width, height] : {std::pair{1280, 1024}, {1600, 1000}}) {
        stage.SetMode(width, height);
        for (int step = 0; step < 42; ++step) {
            // The walk passes within a few units of walls and of the figures.
            stage.Look({2 + step * 31, 420 + step % 5 * 47}, step * 53, pitches[step % std::size(pitches)]);
            R_RequestFieldOfView(fields[step % std::size(fields)]);
            EXPECT_EQ(stage.Draw().Count(MarkerColor), 0) << width << " x " << height << ", step " << step;
        }
    }
}

TEST(Frame, NearWallsFarAboveAndBelowTheEyeKeepTheClipsOnScreen) {
    content::MapBuilder map;
    // The heights come close to the limits of 16 bits and the player stands 2 units from the
    // opening, so projected edges land far outside the screen and must be clamped before they are
    // stored as clips.
    map.Room(Box(0, 0, 64, 64), {.floor = -30000, .ceiling = 30000});
    map.Room(Box(64, 0, 128, 64), {.floor = -29000, .ceiling = -28000});
    map.Room(Box(128, 0, 192, 64), {.floor = -30000, .ceiling = 30000});
    map.PlayerStart(1, {62, 32});
    ViewStage stage(map);
    stage.SetMode(1280, 1024);
    // The eye is in turn just above the floor, level with the narrow middle room, halfway up, and
    // just below the ceiling.
    for (const int eye : {-29990, -28500, 0, 29990}) {
        LocalPlayer().viewZ = Units(eye);
        EXPECT_EQ(stage.Draw().Count(MarkerColor), 0) << eye;
        for (const ColumnValues* clip : {&CeilingClip, &FloorClip}) {
            EXPECT_GE(*std::min_element(clip->begin(), clip->end()), -1);
            // Clips may lie one row outside the view on either side, from -1 to ViewRows, but no
            // further.
            EXPECT_LE(*std::max_element(clip->begin(), clip->end()), ViewRows);
        }
    }
}

TEST(Frame, ManyThinPillarsOutgrowEveryWorkList) {
    content::MapBuilder map;
    map.Room(Box(0, -900, 1200, 900));
    // 150 pillars stand 11 units apart behind 19 grates, with 200 figures beyond them, so one view
    // needs many walls, clips and sprites.
    for (int i = 0; i < 150; ++i) map.Pillar(content::Square({900, i * 11 - 820}, 2));
    for (int i = 1; i < 20; ++i) map.Line({i * 40, -900}, {i * 40, 900}).Grate("GRATE");
    map.PlayerStart(1, {20, 0});
    ViewStage stage(map);
    for (int i = 0; i < 200; ++i) stage.Put({1000, i * 8 - 800});
    stage.SetMode(1280, 1024);
    // The lists grow in the middle of this frame. If growth lost an entry or left a stale
    // reference, the next frame, drawn with the lists already large, would differ.
    const Snapshot whileGrowing = stage.Draw();
    EXPECT_GT(DrawSegs.size(), 256u);
    EXPECT_EQ(whileGrowing.Count(MarkerColor), 0);
    EXPECT_EQ(stage.Draw().DifferencesFrom(whileGrowing), 0);
}

// The pool behind the drawsegs' clips grows when a wall is stored, for as much as any wall keeps, and not while the
// wall saves its clips.
TEST(DrawSegs, MakeRoomForAWallBeforeItsClipsAreSaved) {
    constexpr int Columns = 1 << 18;  // wider than any screen, so the pool cannot be large enough yet
    C_ExecuteText("developer 1");
    R_RewindDrawSegs();
    const Seg seg;
    PrintedText printed;
    const DrawSeg& drawSeg = R_TakeDrawSeg(seg, 0, Columns - 1);
    // Growth is reported in developer mode; the report from taking the drawseg is dropped here, so
    // text after the next loop would mean late growth.
    printed.Take();
    // Writing the last column of each of the three slices touches the far end of what was set
    // aside.
    for (int slice = 0; slice < 3; ++slice) R_TakeOpenings(drawSeg)[Columns - 1] = static_cast<std::int16_t>(slice);
    EXPECT_EQ(printed.Take(), "");
    R_RewindDrawSegs();
    C_ExecuteText("developer 0");
}

TEST(Frame, ChangesNothingInTheSimulationButTheSeenFlag) {
    ViewStage stage(CourtyardMap());
    Crowd(stage);
    PlayerRecord& player = LocalPlayer();
    // A quake, a body marked as not to be drawn and a chase camera are cases in which drawing
    // could be tempted to alter game state.
    player.quakeIntensity = 4;
    player.body->flags2.Set(ActorFlag2::DONTDRAW);
    const auto seenLines = [] {
        return std::ranges::count_if(Lines, [](Line& l) { return l.flags.Has(LineFlag::Seen); });
    };
    ASSERT_EQ(seenLines(), 0);
    for (const bool chase : {false, true}) {
        player.cheats.Set(Cheat::ChaseCamera, chase);
        const std::string before = DescribeSimulation();
        stage.Draw();
        EXPECT_EQ(FirstDifference(before, DescribeSimulation()), "");
    }
    EXPECT_TRUE(player.body->Has(ActorFlag2::DONTDRAW));
    EXPECT_GT(seenLines(), 0);
    // Part of the lines must stay unmarked, which shows that the flag follows what is in view.
    EXPECT_LT(seenLines(), std::ssize(Lines));
}

TEST(Frame, AnyActorCanBeTheCameraAndTheBodyStandsInForALostOne) {
    ViewStage stage(CourtyardMap());
    C_ExecuteText("crosshair 1; r_drawplayersprites 1");
    const Snapshot fromBody = stage.Draw();
    AActor& camera = stage.Put({600, 500}, 180);
    camera.z += Units(60);
    LocalPlayer().camera = &camera;
    EXPECT_EQ(stage.Draw().Count(MarkerColor), 0);
    EXPECT_EQ(ViewZ, camera.z);
    // The player still refers to the removed actor, and the view must fall back to the body and
    // give the first picture again.
    camera.Remove();
    EXPECT_EQ(stage.Draw().DifferencesFrom(fromBody), 0);
}

TEST(Frame, SurvivesDamagedNumbersFromASavegame) {
    ViewStage stage(CourtyardMap());
    C_ExecuteText("r_drawplayersprites 1");
    AActor& actor = stage.Put({200, 512});
    // The last two values become 0 in the 16-bit fields but reach the wider ones whole. Damage to
    // seg angles adds up from round to round, and the figures put in earlier rounds stay.
    for (const int bad : {-2, -30000, 30000, 1 << 30, INT32_MIN}) {
        Sectors[0].floorFlat = static_cast<std::int16_t>(bad);
        Sectors[0].lightLevel = static_cast<std::int16_t>(bad);
        Sectors[1].sky = OwnSkyBit | bad;
        for (Side& side : Sides) side.upperTexture = side.middleTexture = static_cast<std::int16_t>(bad);
        for (Seg& seg : Segs) seg.angle += bad;
        TextureFrameMap[R_TextureIndexForName("STEP")] = FlatFrameMap[Sectors[0].ceilingFlat] = bad;
        PrimarySkyTexture = bad;
        LocalPlayer().fixedColormap = LocalPlayer().extraLight = LocalPlayer().quakeIntensity = bad;
        actor.translation = actor.alpha = bad;
        stage.Put({220, 500}).frame = bad;
        stage.Put({220, 520}).sprite = SpriteId{bad};
        // The picture need not be complete, but something must be drawn, and however large the
        // quake, the eye stays within 18 units of the body.
        EXPECT_LT(stage.Draw().Count(MarkerColor), 320 * 200) << bad;
        EXPECT_LE(Abs(ViewX - LocalPlayer().body->x), Units(18));
    }
}

TEST(ViewWindow, FollowsItsSettings) {
    ViewStage stage(CourtyardMap());
    stage.SetMode(640, 480);
    R_PlaceStatusBar(448);
    struct Case {
        const char* commands;
        const char* size;
        int originX, originY;
    };
    // The settings carry over from row to row. Size 0 counts as 3: 3/10 of 640 is 192, and 3/10 of
    // 448 is 134, cut to a multiple of 8, 128. Detail 3 halves the height, and with r_columnmethod
    // 0 the width too, while the origin stays in screen pixels.
    for (const Case& c : {Case{"screenblocks 20", "640 x 480", 0, 0},
                          {"screenblocks 10", "640 x 448", 0, 0},
                          {"screenblocks 0", "192 x 128", 224, 160},
                          {"screenblocks 7; r_detail 3", "448 x 156", 96, 68},
                          {"r_columnmethod 0", "224 x 156", 96, 68},
                          {"r_detail 5", "224 x 156", 96, 68},
                          {"r_columnmethod 7; r_detail 0", "448 x 312", 96, 68}}) {
        C_ExecuteText(c.commands);
        stage.Draw();
        EXPECT_EQ(C_LookupCVar("r_viewsize")->Text(), c.size) << c.commands;
        EXPECT_EQ(std::pair(ViewOriginX, ViewOriginY), std::pair(c.originX, c.originY)) << c.commands;
    }
    // This is 1.2 in 16.16 fixed point: 480 / 200 divided by 640 / 320.
    EXPECT_EQ(YAspect, 78643);

    // 200 is limited to 179, so asking for 179 next changes nothing and leaves no resize pending.
    // A request that is not a number gives 90 degrees, half of which is the clip angle.
    R_RequestFieldOfView(200);
    stage.Draw();
    R_RequestFieldOfView(179);
    EXPECT_FALSE(ViewSizePending);
    R_RequestFieldOfView(std::nanf(""));
    stage.Draw();
    EXPECT_NEAR(ClipAngle, Angle45, Degrees(1));
}

TEST(ViewWindow, RefreshesTheBorderUnderScaledMessageLines) {
    ViewStage stage(CourtyardMap());
    stage.SetMode(640, 400);
    C_ExecuteText("screenblocks 7");
    const Snapshot whole = stage.Draw();
    // The request repaints rows 0 to 67 of the border and lasts for one frame: row 68 keeps the
    // marker at once, and row 0 keeps it in the frame after.
    R_RepaintBorderTop();
    const Snapshot top = stage.Draw();
    EXPECT_TRUE(std::equal(top.pixels.begin(), top.pixels.begin() + 640 * 68, whole.pixels.begin()));
    EXPECT_EQ(top.At(0, 68), MarkerColor);
    EXPECT_EQ(stage.Draw().At(0, 0), MarkerColor);
}

}  // namespace

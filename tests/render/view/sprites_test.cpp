// Actors, particles, the weapon and the crosshair, as they show in a frame.
#include <gtest/gtest.h>

#include "core/console/command.h"
#include "render/palette/palette.h"
#include "render/palette/translucency.h"
#include "render/textures/sprites.h"
#include "render/view/visible_sprites.h"
#include "support/printed.h"
#include "support/view_stage.h"
#include "world/geometry.h"
#include "world/particles.h"
#include "world/player.h"

namespace {

using content::Box;

content::MapBuilder Hall() {
    content::MapBuilder map;
    map.Room(Box(-256, -256, 256, 256));
    map.PlayerStart(1, {0, 0});
    return map;
}

// A pixel of the chest of a figure 80 units ahead, left of its middle.
constexpr int ChestX = 150;
// At 80 units a unit covers two pixels, so the pixel lies 5 units left of the middle and 10 below
// the eye.
constexpr int ChestY = 120;

TEST(Sprites, AreDrawnInEveryStyle) {
    ViewStage stage(Hall());
    const Snapshot empty = stage.Draw();
    const std::uint8_t behind = empty.At(ChestX, ChestY);
    AActor& actor = stage.Put({80, 0}, 180);
    // Draws a new frame at each call, so it shows the changes made to the actor since the last
    // one.
    const auto chest = [&] { return stage.Draw().At(ChestX, ChestY); };

    EXPECT_EQ(chest(), 112);
    actor.alpha = FixedOne / 4;
    // Blend weights count in 64ths, so an alpha of a quarter is 16.
    EXPECT_EQ(chest(), V_BlendIndexes(112, behind, 16));
    actor.flags.Set(ActorFlag::TRANSLATION2);
    // The translation turns index 112 into 0x40 before the blend with the background.
    EXPECT_EQ(chest(), V_BlendIndexes(0x40, behind, 16));
    actor.alpha = FixedOne;
    EXPECT_EQ(chest(), 0x40);
    actor.flags.Set(ActorFlag::SHADOW);
    const Snapshot fuzzed = stage.Draw();
    EXPECT_GT(fuzzed.DifferencesFrom(empty), 3000);
    // Fuzz shades what lies behind the figure and not the figure's own colours, so the pixel stays
    // in the background's ramp.
    EXPECT_EQ(fuzzed.At(ChestX, ChestY) / 16, behind / 16);
    C_ExecuteText("r_drawfuzz 0");
    // Without fuzz a shadow is drawn as a translucent figure, at 12 of 64.
    EXPECT_EQ(chest(), V_BlendIndexes(0x40, behind, 12));
    actor.flags2.Set(ActorFlag2::DONTDRAW);
    EXPECT_EQ(stage.Draw().DifferencesFrom(empty), 0);
}

TEST(Sprites, MirroredPicturesSwapSides) {
    ViewStage stage(Hall());
    stage.Put({80, 0}, 180);
    // The actor faces the player, so rotation 0 is the one in view. Unflipped, this pixel would be
    // 112.
    SpriteTable[static_cast<int>(FigureSprite)].frames[0].Flip[0] = true;
    EXPECT_EQ(stage.Draw().At(ChestX, ChestY), 120);
}

TEST(Sprites, BrightFramesIgnoreTheDark) {
    ViewStage stage(Hall(), StageLight::Numbered);
    Sectors[0].lightLevel = 0;
    AActor& actor = stage.Put({80, 0});
    // In a sector without light the figure is drawn through map 31; the bright frame below gets
    // map 0 in the same darkness.
    EXPECT_EQ(stage.Draw().At(ChestX, ChestY), 31);
    actor.frame |= FrameFullBright;
    EXPECT_EQ(stage.Draw().At(ChestX, ChestY), 0);
}

TEST(Sprites, TheOwnBodyShowsOnlyToTheChaseCamera) {
    ViewStage stage(Hall());
    // Another actor only 3 units ahead is too near to be drawn, so the list stays empty until the
    // chase camera moves back and sees both.
    stage.Put({3, 0});
    stage.Draw();
    EXPECT_TRUE(VisSprites.empty());
    LocalPlayer().cheats.Set(Cheat::ChaseCamera);
    stage.Draw();
    EXPECT_EQ(VisSprites.size(), 2u);
}

TEST(Sprites, AreHiddenByAShutDoor) {
    content::MapBuilder map = Hall();
    // The door spans the whole width of the room, so the view cannot pass beside it. One actor
    // stands inside it and one behind.
    map.Door(Box(100, -256, 116, 256));
    ViewStage stage(map);
    const Snapshot empty = stage.Draw();
    stage.Put({108, 0});
    stage.Put({160, 0});
    EXPECT_EQ(stage.Draw().DifferencesFrom(empty), 0);
}

TEST(Particles, AreSquaresBlendedByTheirOpacity) {
    ViewStage stage(Hall());
    const Snapshot empty = stage.Draw();
    // The list of active particles starts at entry 0, which is filled in next.
    ActiveParticles = 0;
    // Four units wide at twice the size: nine pixels each way.
    Particles.at(0) = {.x = Units(80), .y = Units(-1) / 4, .z = Units(41), .trans = 127, .size = 16, .color = 176};
    const Snapshot screen = stage.Draw();
    EXPECT_EQ(screen.DifferencesFrom(empty), 81);
    // An opacity of 127 out of 255 comes to half, or 32 of 64.
    EXPECT_EQ(screen.At(164, 104), V_BlendIndexes(176, empty.At(164, 104), 32));
    // Below the floor at height 0, where a particle must not be drawn.
    Particles[0].z = Units(-1);
    EXPECT_EQ(stage.Draw().DifferencesFrom(empty), 0);
}

TEST(WeaponSprites, StayPutWhenTheViewPitches) {
    ViewStage stage(Hall());
    C_ExecuteText("r_drawplayersprites 1");
    const ActorState held{.sprite = FigureSprite};
    LocalPlayer().weaponSprites = {};
    LocalPlayer().weaponSprites[WeaponLayer::Weapon] = {.state = &held, .x = Units(100), .y = Units(180)};
    const content::Picture figure = FigurePicture(0);
    for (const double pitch : {0, 30, -30}) {
        stage.Look({0, 0}, 0, pitch);
        const Snapshot screen = stage.Draw();
        for (int y = 0; y < figure.height; ++y) {
            for (int x = 0; x < figure.width; ++x) {
                // The scene shows through the holes and changes with the pitch, so only the
                // figure's own pixels are compared.
                if (figure.At(x, y) == content::Picture::Hole) continue;
                // The same screen position is expected at every pitch: the weapon must not follow
                // the horizon.
                ASSERT_EQ(screen.At(80 + x, 124 + y), figure.At(x, y)) << x << ", " << y << " at pitch " << pitch;
            }
        }
    }
}

// The notices name the frame without its brightness bit.
TEST(WeaponSprites, AndActorsWithAFrameTheirSpriteLacksAreSkippedWithANotice) {
    ViewStage stage(Hall());
    const Snapshot empty = stage.Draw();
    constexpr int Missing = 5;
    stage.Put({80, 0}).frame = Missing | FrameFullBright;
    C_ExecuteText("r_drawplayersprites 1");
    const ActorState held{.sprite = FigureSprite, .frame = Missing | FrameFullBright};
    LocalPlayer().weaponSprites = {};
    LocalPlayer().weaponSprites[WeaponLayer::Weapon] = {.state = &held, .x = Units(100), .y = Units(180)};
    C_ExecuteText("developer 1");
    // Starts catching text after the setup, so that only the notices of the next frame are
    // compared.
    PrintedText printed;
    EXPECT_EQ(stage.Draw().DifferencesFrom(empty), 0);
    // Actors are projected before the weapon is drawn, which fixes the order of the two notices.
    EXPECT_EQ(printed.Take(),
              "R_ProjectSprite: invalid sprite frame 1 : 5\n R_DrawPSprite: invalid sprite frame 1 : 5\n");
    C_ExecuteText("developer 0");
}

TEST(Crosshair, FallsBackToTheFirstAndIsTranslucentWhenNegative) {
    content::WadFile art = StageArt(StageLight::Even);
    // A picture of one pixel puts its index exactly in the centre of the view, where the test
    // reads it.
    art.Add("XHAIR1", content::Picture(1, 1, 176).PatchLump());
    art.Add("XHAIR2", content::Picture(1, 1, 224).PatchLump());
    ViewStage stage(Hall(), art);
    const auto centreWith = [&](const char* command) {
        C_ExecuteText(command);
        return stage.Draw().At(160, 100);
    };
    const std::uint8_t wall = centreWith("crosshair 0");
    EXPECT_EQ(centreWith("crosshair 2"), 224);
    // There is no picture 77, so the first one, index 176, stands in.
    EXPECT_EQ(centreWith("crosshair 77"), 176);
    // The sign only asks for translucency: -2 still picks the second picture, blended half and
    // half with the wall.
    EXPECT_EQ(centreWith("crosshair -2"), V_BlendIndexes(224, wall, 32));
    LocalPlayer().cheats.Set(Cheat::ChaseCamera);
    // The chase camera hides the crosshair.
    EXPECT_NE(centreWith("crosshair 2"), 224);
}

}  // namespace

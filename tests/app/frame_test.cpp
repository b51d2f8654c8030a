/*
 * Draws single frames and checks what they leave on the screen and in the state shared with the
 * game. The title page tests mount a plain picture of one known colour, so that counting pixels
 * tells what is shown. The others give a console command and look at the result after the next
 * frame or tic.
 */
#include "app/frame.h"

#include <gtest/gtest.h>

#include "core/console/command.h"
#include "core/errors.h"
#include "game/flow/title_cycle.h"
#include "game/ui/console.h"
#include "game/ui/console_state.h"
#include "platform/tic_clock.h"
#include "render/view/projection.h"
#include "support/running_game.h"
#include "support/test_screen.h"
#include "world/game_state.h"

namespace {

constexpr int TitleColor = 77;

void StartOnTitlePage(content::WadFile extra = {}) {
    extra.Add("TITLEPIC", SolidPicture(320, 200, TitleColor));
    StartTestScreen(320, 200, extra);
    D_AdvanceTitleSequence();
}

TEST(Frames, AChangeOfPhaseWipesToTheNewPicture) {
    StartOnTitlePage();
    C_ExecuteText("wipetype 2");
    // A last drawn phase that differs from the current one makes the next frame a wipe. The wipe
    // takes time of its own, so the clock has moved on when D_DrawFrame returns.
    WipePhase = GP_Level;
    const int start = I_TicCount();
    D_DrawFrame();
    EXPECT_GT(I_TicCount(), start);
    EXPECT_EQ(CountPixels(*ScreenCanvas, TitleColor), 64000);
    EXPECT_EQ(WipePhase, GP_TitlePages);

    C_EnterFullConsole();
    D_DrawFrame();
    EXPECT_EQ(WipePhase, GP_TitlePages);
}

TEST(Frames, ACentredLumpShowsOnceAndHoldsWipesOff) {
    content::WadFile extra;
    extra.Add("TELEICON", SolidPicture(4, 4, 9));
    StartOnTitlePage(extra);
    D_ShowCenteredPicture("TELEICON");
    D_DrawFrame();
    // Half of the free space lies on either side: (320 - 4) / 2 = 158 and (200 - 4) / 2 = 98.
    EXPECT_EQ(PixelAt(*ScreenCanvas, 158, 98), 9u);
    D_DrawFrame();
    EXPECT_EQ(CountPixels(*ScreenCanvas, 9), 0);
    EXPECT_EQ(D_FramesWithoutWipe(), 9);
}

TEST(Frames, AQueuedModeIsSetAndTheConsoleFollows) {
    StartTestScreen();
    C_ExecuteText("vid_setmode 1280 800");
    D_DrawFrame();
    EXPECT_EQ(ScreenCanvas->Width, 1280);
    EXPECT_EQ(TheConsole().text.Columns(), 158);
    EXPECT_FALSE(ModeChangePending);
}

TEST(Frames, FollowThePlayersFieldOfViewWhichNonsenseResets) {
    RunningGame game({"-warp", "1", "-nosound"});
    game.RunTics(1);
    for (const auto& [command, degrees] : {std::pair{"fov 120", 120}, {"fov nan", 90}, {"fov 500", 179}}) {
        C_ExecuteText(command);
        game.RunTics(1);
        // ClipAngle is half the field of view: 120 degrees give 60, and 60 * 90 / 45 is 120 again.
        EXPECT_NEAR(ClipAngle * 90.0 / Angle45, degrees, 0.5) << command;
    }
}

TEST(Frames, AnErrorLeavesTheScreenUnlocked) {
    content::WadFile extra;
    // Three bytes are too few for a picture, so drawing it throws in mid-frame and the lock must
    // be given back on the way out.
    extra.Add("M_PAUSE", {1, 2, 3});
    StartOnTitlePage(extra);
    Paused = true;
    EXPECT_THROW(D_DrawFrame(), CRecoverableError);
    EXPECT_EQ(ScreenCanvas->Locks, 0);
}

}  // namespace

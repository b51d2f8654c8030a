// The border and the status bar are redrawn only on request, so whatever is laid over them has to ask.
#include <gtest/gtest.h>

#include "app/frame.h"
#include "app/main_loop.h"
#include "core/console/command.h"
#include "core/input_event.h"
#include "game/ui/messages.h"
#include "render/canvas/screen.h"
#include "render/view/border_repaint.h"
#include "render/view/status_bar_area.h"
#include "support/running_game.h"
#include "world/game_state.h"

namespace {

// Unlike `RunningGame::RunTics`, this does not hold off wipes, which would redraw the border every time.
void RunPasses(int count) {
    // A pass draws whatever the loop finds due, borders and bar only if something has asked for
    // them. That is the behaviour under test.
    for (int pass = 0; pass < count; ++pass) D_RunMainLoopPass();
}

// How many pixels change when the same frame is drawn again from nothing.
int StalePixels() {
    // Compares the screen as it stands with a complete redraw. The canvas is filled with one
    // colour and both repaints are requested, so no old pixel can survive in the second picture.
    // No tic runs in between, so any difference is something that an overlay left behind.
    // Afterwards the screen holds the fresh picture, and one failure does not spill into the next
    // check.
    DCanvas& screen = *ScreenCanvas;
    // Held from the first copy to the last, since both read the pixels of the canvas directly.
    const CanvasLock lock(screen);
    const std::vector<std::uint8_t> shown = V_GetBlock(screen, screen.Bounds());
    screen.FillRect(0, 0, screen.Width, screen.Height, 255);
    R_RepaintBorder();
    R_RepaintStatusBar();
    D_DrawFrame();
    const std::vector<std::uint8_t> fresh = V_GetBlock(screen, screen.Bounds());
    int count = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) count += shown[i] != fresh[i] ? 1 : 0;
    return count;
}

class Overlays : public testing::TestWithParam<const char*> {};

TEST_P(Overlays, LeaveNothingBehind) {
    RunningGame game({"-warp", "1", "-nomonsters", "-nosound"});
    // Messages fade after a tenth of a second, so that they come and go within the few passes that
    // follow.
    C_ExecuteText("con_notifytime 0.1; con_midtime 0.1; con_scaletext 1");
    game.RunTics(1);
    C_ExecuteText(GetParam());
    // A new video mode is only queued by its command and set with a frame, so one has to go by
    // before anything is laid over the screen.
    game.RunTics(1);

    const auto expectClean = [](const char* after) {
        RunPasses(8);
        EXPECT_EQ(StalePixels(), 0) << "after " << after;
    };
    // What puts an overlay up and what takes it away. Toggles use the same command twice; the
    // echoed lines need none, because they expire by themselves.
    const std::pair<const char*, const char*> onAndOff[] = {
        {"pause", "pause"},
        {"toggleconsole", "toggleconsole"},
        {"togglemap", "togglemap"},
        {"sizeup", "sizedown"},
        {"stat fps", "stat fps"},
        {"vid_fps 1", "vid_fps 0"},
        {"ticker 1", "ticker 0"},
        {"noise 1", "noise 0"},
        {"toggle st_scale", "toggle st_scale"},
        {"echo one; echo two; echo three; echo four", ""},
    };
    for (const auto& [on, off] : onAndOff) {
        C_ExecuteText(on);
        // Long enough for the overlay to be drawn several times, as it would be in play.
        RunPasses(7);
        C_ExecuteText(off);
        expectClean(on);
    }
    for (const char* opening : {"menu_main", "messagemode"}) {
        C_ExecuteText(opening);
        RunPasses(2);
        // Menu and message line are closed by a key instead of a command, so the event has to pass
        // through the input handling.
        game.Tap(KeyCode::Escape, '\x1B');
        expectClean(opening);
    }
    C_CenterMessage("A message that is wider than the smallest view");
    expectClean("a centred message");
}

// Each value is a line of console commands that sets up a screen: a small view with a wide border,
// a view of full width above the status bar, and both again at larger sizes, where scaling and
// lower detail change what has to be repainted.
INSTANTIATE_TEST_SUITE_P(Screens, Overlays,
                         testing::Values("screenblocks 3", "screenblocks 10", "vid_setmode 640 480; screenblocks 10",
                                         "vid_setmode 512 384; screenblocks 3; r_detail 2; st_scale 1"));

}  // namespace

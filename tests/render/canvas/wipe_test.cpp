/*
 * Runs the screen wipes from a screen filled with one value to a screen filled with another and
 * watches how the second takes over. A wipe needs its kind set, the old picture captured, the new
 * one drawn and captured, and then Wipe_Advance called until it returns true. Because the kind,
 * the pictures and the screen are shared state, each case sets them up again.
 */
#include "render/canvas/wipe.h"

#include <gtest/gtest.h>

#include "core/console/cvar.h"
#include "support/test_screen.h"

namespace {

constexpr int Old = 176;
constexpr int New = 240;

// The order matters: each capture belongs to the fill just before it, and one lock spans them all.
void BeginWipe(const char* kind) {
    DCanvas& screen = *ScreenCanvas;
    const CanvasLock lock(screen);
    C_SetCVarByName("wipetype", kind);
    screen.FillRect(0, 0, screen.Width, screen.Height, Old);
    Wipe_CaptureOld();
    screen.FillRect(0, 0, screen.Width, screen.Height, New);
    Wipe_CaptureNew();
}

TEST(Wipes, AllEndOnTheNewScreenInTheirTime) {
    StartTestScreen();
    const struct {
        // The number of tics per step counts, not just the steps: 50 at once finish kind 2 in a
        // single call. Kind 7 runs the same 33 steps as kind 3.
        const char* kind;
        int ticsPerStep;
        int fewestSteps;
        int mostSteps;
    } cases[] = {{"0", 1, 1, 1},  {"1", 1, 27, 42}, {"2", 1, 10, 41},
                 {"2", 50, 1, 1}, {"3", 1, 33, 33}, {"7", 1, 33, 33}};
    for (const auto& [kind, tics, fewest, most] : cases) {
        BeginWipe(kind);
        EXPECT_EQ(PixelAt(*ScreenCanvas, 0, 0), *kind == '0' ? New : Old);
        // The call that reports the end is a step too, so counting starts at 1. The limit of 100
        // turns a wipe that never ends into a failure.
        int steps = 1;
        while (!Wipe_Advance(tics) && steps < 100) ++steps;
        EXPECT_GE(steps, fewest) << kind;
        EXPECT_LE(steps, most) << kind;
        EXPECT_EQ(CountPixels(*ScreenCanvas, New), 320 * 200) << kind;
    }
}

TEST(Wipes, TheMeltUncoversFromTheTopAndTheBurnFromTheBottom) {
    StartTestScreen(640, 400);
    BeginWipe("1");
    Wipe_Advance(20);
    EXPECT_EQ(PixelAt(*ScreenCanvas, 300, 0), New);
    EXPECT_EQ(PixelAt(*ScreenCanvas, 300, 399), Old);
    BeginWipe("2");
    Wipe_Advance(10);
    EXPECT_EQ(PixelAt(*ScreenCanvas, 300, 0), Old);
    EXPECT_NE(PixelAt(*ScreenCanvas, 300, 399), Old);
}

// A mode change leaves a wipe nothing to draw on the new screen, whether it came between the two pictures, before the
// first step or after it, and whether it changed the size or the depth.
TEST(Wipes, AWipeWhoseScreenChangedModeEndsOnTheNewScreen) {
    StartTestScreen(640, 400);
    const struct {
        int width;
        int height;
        int bits;
    } modes[] = {{320, 200, 8}, {640, 400, 32}};
    for (const auto& [width, height, bits] : modes) {
        for (const char* kind : {"1", "2", "3"}) {
            for (const int stepsBefore : {-1, 0, 1}) {
                // Undoes the mode change of the round before, so that the one below is a change
                // again.
                V_ApplyScreenMode(640, 400, 8);
                if (stepsBefore < 0) {
                    C_SetCVarByName("wipetype", kind);
                    // BeginWipe would capture both pictures, and here the mode has to change
                    // between them.
                    Wipe_CaptureOld();
                } else {
                    BeginWipe(kind);
                    if (stepsBefore > 0) {
                        // The wipe must still be running, or the round would say nothing about
                        // interrupting one.
                        EXPECT_FALSE(Wipe_Advance(1));
                    }
                }
                V_ApplyScreenMode(width, height, bits);
                const CanvasLock lock(*ScreenCanvas);
                ScreenCanvas->FillRect(0, 0, width, height, New);
                if (stepsBefore < 0) Wipe_CaptureNew();
                EXPECT_TRUE(Wipe_Advance(1)) << bits << kind << stepsBefore;
                EXPECT_EQ(CountPixels(*ScreenCanvas, New), width * height) << bits << kind << stepsBefore;
            }
        }
    }
}

}  // namespace

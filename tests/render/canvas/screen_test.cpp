/*
 * Checks how the screen mode is chosen at start, changed directly or queued by a console command,
 * and how the screen is saved to a file. Commands run through OutputOf, which returns what they
 * printed; their other effects show in the global canvas and mode variables, so each test starts
 * the test screen afresh.
 */
#include <gtest/gtest.h>

#include "core/config/command_line.h"
#include "core/files/whole_file.h"
#include "core/text/strings.h"
#include "render/palette/palette.h"
#include "support/errors.h"
#include "support/printed.h"
#include "support/test_screen.h"
#include "world/game_state.h"

namespace {

TEST(ScreenModes, ComeFromTheCommandLineOrFallBack) {
    StartTestScreen();
    V_SetDefaultScreenMode({640, 400, 8});
    // A lone height of 480 brings width 640, and a lone width of 800 brings height 600. A request
    // that cannot be met ends at 320 x 200 x 8, not at the default mode.
    const std::pair<std::vector<std::string>, ScreenMode> cases[] = {
        {{"", "-height", "480"}, {640, 480, 8}},
        {{"", "-width", "800"}, {800, 600, 8}},
        {{""}, {640, 400, 8}},
        {{"", "-bits", "32"}, {320, 200, 8}},
        {{"", "-width", "1920", "-height", "1080"}, {320, 200, 8}},
    };
    for (const auto& [arguments, mode] : cases) {
        CurrentWidth = 0;
        CommandLine.Replace(arguments);
        V_StartVideo();
        EXPECT_EQ((ScreenMode{ScreenCanvas->Width, ScreenCanvas->Height, ScreenCanvas->Depth}), mode);
    }
    V_ChangeScreenMode(1024, 768, 8);
    V_ChangeScreenMode(100, 100, 8);
    EXPECT_EQ(ScreenCanvas->Width, 1024);
    // The refused 100 x 100 leaves the mode before it in place. 1024 holds 320 three times, and
    // 768 / 3 = 256.
    EXPECT_EQ(UiHeight, 256);
}

TEST(ScreenModes, AreQueuedByCommandOnlyWhenListed) {
    StartTestScreen(640, 480);
    // The height and depth left out are taken from the current mode, 480 and 8.
    EXPECT_EQ(OutputOf("vid_setmode; vid_setmode 800; vid_currentmode"),
              "Usage: vid_setmode <width> <height> <mode>\nUnknown resolution 800 x 480 x 8\n640x480x8\n");
    GamePhase = GP_StartUp;
    OutputOf("vid_setmode 800 600");
    EXPECT_FALSE(ModeChangePending);
    GamePhase = GP_FullConsole;
    OutputOf("vid_setmode 800 600");
    EXPECT_TRUE(ModeChangePending);
    EXPECT_EQ(PendingModeHeight, 600);
}

TEST(ScreenModes, OneThatGetsNoSurfaceIsFatal) {
    StartTestScreen();
    EXPECT_EQ(FatalErrorOf([] { V_ApplyScreenMode(40000, 200, 8); }), "Could not set resolution to 40000 x 200 x 8");
}

TEST(Screenshots, AreNumberedPcxFilesAndFailuresAreReported) {
    StartTestScreen();
    const TempFolder folder;
    folder.Write("VARN0000.pcx", "taken");
    folder.Enter();
    ByteVector pixels(320 * 200, 191);
    pixels[0] = 200;
    ScreenCanvas->DrawBlock(ScreenCanvas->Bounds(), pixels);
    EXPECT_EQ(OutputOf("screenshot"), "screen shot\n");

    const ByteVector file = M_ReadWholeFile("VARN0001.pcx");
    // A header, the pixels, and a palette of 1 + 256 * 3 bytes. Values from 0xC0 up would read as
    // run counts, so 200 is written as a run of one, 0xC1 200, while 191 stays a single byte: 2 +
    // 63999 = 64001.
    ASSERT_EQ(file.size(), 128 + 64001 + 769u);
    EXPECT_EQ(ByteVector(&file[0], &file[12]), (ByteVector{10, 5, 1, 8, 0, 0, 0, 0, 63, 1, 199, 0}));
    EXPECT_EQ(ByteVector(&file[64], &file[70]), (ByteVector{0, 1, 64, 1, 1, 0}));
    EXPECT_EQ(ByteVector(&file[128], &file[131]), (ByteVector{0xC1, 200, 191}));
    EXPECT_EQ(file.back(), BlueOf(PaletteRgb[255]));

    EXPECT_EQ(OutputOf("screenshot no/x"), "M_ScreenShot: Could not write no/x\n");

    // Numbers 0 and 1 exist already, so this uses up the four-digit ones.
    for (int number = 2; number < 10000; ++number) folder.Write(Format("VARN%04d.pcx", number), "");
    EXPECT_EQ(OutputOf("screenshot"), "M_ScreenShot: Delete some screenshots\n");
}

}  // namespace

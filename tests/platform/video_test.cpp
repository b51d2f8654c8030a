#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/demos/recorder.h"
#include "support/another_process.h"
#include "support/running_game.h"

namespace {

constexpr int DemoTics = 10;

// The dummy driver writes a picture of the window each time a frame is shown. They are counted and removed.
int TakeFramesShown(const TempFolder& folder) {
    std::vector<std::filesystem::path> pictures;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        if (file.path().filename().string().starts_with("SDL_window")) pictures.push_back(file.path());
    }
    for (const auto& picture : pictures) std::filesystem::remove(picture);
    return static_cast<int>(pictures.size());
}

TEST(Video, ATimedDemoWithNoBlitDrawsItsFramesButShowsNone) {
    Program program;
    InAnotherProcess([&] {
        RunningGame game({"-record", program.Folder().Path("walk"), "+forward"});
        game.RunTics(DemoTics);
        G_FinishRecording();
    });
    program.SetAutoexec("fullscreen 0\n");
    program.SetEnvironment("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1");

    const std::vector<std::string> timed{"-timedemo", "walk", "-width", "320", "-height", "200"};
    ASSERT_TRUE(program.Run(timed).Logged("timed 10 gametics in "));
    const int shown = TakeFramesShown(program.Folder());
    std::vector<std::string> withoutBlit = timed;
    withoutBlit.push_back("-noblit");
    ASSERT_TRUE(program.Run(withoutBlit).Logged("timed 10 gametics in "));
    // Only the frames of the start-up are left.
    EXPECT_LE(TakeFramesShown(program.Folder()), shown - DemoTics);
}

}  // namespace

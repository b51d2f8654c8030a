#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/console/command.h"
#include "game/demos/recorder.h"
#include "render/palette/palette.h"
#include "support/another_process.h"
#include "support/running_game.h"
#include "support/virtual_desktop.h"

namespace {

constexpr int DemoTics = 10;

// The dummy driver writes a picture of the window each time a frame is shown. They are taken in the order shown.
std::vector<std::string> TakePicturesShown(const TempFolder& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        if (file.path().filename().string().starts_with("SDL_window")) files.push_back(file.path());
    }
    std::ranges::sort(files);
    std::vector<std::string> pictures;
    for (const auto& file : files) {
        pictures.push_back(folder.Read(file.filename().string()));
        std::filesystem::remove(file);
    }
    return pictures;
}

// The lowest rows of a picture of the window that are not all black: in a level, the foot of the status bar, and
// during the start-up, the console's.
std::string LowestRows(const std::string& picture) {
    constexpr int Rows = 16;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_LoadBMP_RW(SDL_RWFromConstMem(picture.data(), static_cast<int>(picture.size())), 1), SDL_FreeSurface);
    if (!surface) return "not a picture";
    const auto row = [&](int y) {
        const char* pixels = static_cast<const char*>(surface->pixels) + y * surface->pitch;
        return std::string(pixels, surface->w * surface->format->BytesPerPixel);
    };
    int bottom = surface->h;
    while (bottom > 0 && row(bottom - 1).find_first_not_of('\0') == std::string::npos) --bottom;
    std::string rows;
    for (int y = std::max(bottom - Rows, 0); y < bottom; ++y) rows += row(y);
    return rows;
}

// The start-up shows as many pictures as the clock allows, and so does a wipe. Whatever their number, a timed demo's
// last frame is shown unless "-noblit" is given, and then nothing but the start-up is.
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
    const std::vector<std::string> shown = TakePicturesShown(program.Folder());
    ASSERT_FALSE(shown.empty());
    const std::string statusBar = LowestRows(shown.back());
    EXPECT_TRUE(LowestRows(shown.front()) != statusBar)
        << "the last of " << shown.size() << " pictures shows the start-up";

    std::vector<std::string> withoutBlit = timed;
    withoutBlit.push_back("-noblit");
    ASSERT_TRUE(program.Run(withoutBlit).Logged("timed 10 gametics in "));
    const std::vector<std::string> left = TakePicturesShown(program.Folder());
    for (std::size_t picture = 0; picture < left.size(); ++picture) {
        EXPECT_TRUE(LowestRows(left[picture]) != statusBar) << "picture " << picture + 1 << " of " << left.size();
    }
}

// Another output may draw over the window without a word to the program, which then shows only the rows that change,
// unless the palette was uploaded since the last frame or vid_palettehack asks for an upload with every frame: an
// upload sends the whole picture in its colours.
class Scribbling {
public:
    Scribbling() {
        game.RunTics(2);
        surface = SDL_GetWindowSurface(SDL_GetWindowFromID(1));
    }

    // Draws over the whole window, runs a tic and counts what is left of that.
    int PixelsLeftAfterATic() {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xFF, 0, 0xFF));
        game.RunTics(1);
        int scribbled = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                     y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) scribbled += (row[x] & 0xFFFFFF) == 0xFF00FF;
        }
        return scribbled;
    }

private:
    RunningGame game{{"-width", "320", "-height", "200"}};
    SDL_Surface* surface = nullptr;
};

TEST(Video, ThePaletteHackSendsTheWholePictureWithEveryFrame) {
    Scribbling window;
    EXPECT_GT(window.PixelsLeftAfterATic(), 0);
    C_ExecuteText("vid_palettehack 1");
    EXPECT_EQ(window.PixelsLeftAfterATic(), 0);
    EXPECT_EQ(window.PixelsLeftAfterATic(), 0);
}

// Each upload is carried out by one presentation, even when the colours did not change.
TEST(Video, TwoPaletteUploadsBeforeAFrameLeaveOneForTheNext) {
    Scribbling window;
    EXPECT_GT(window.PixelsLeftAfterATic(), 0);
    V_ApplyBlend(0, 0, 0, 0);
    V_ApplyBlend(0, 0, 0, 0);
    EXPECT_EQ(window.PixelsLeftAfterATic(), 0);
    EXPECT_EQ(window.PixelsLeftAfterATic(), 0);
    EXPECT_GT(window.PixelsLeftAfterATic(), 0);
}

// The window's pixels go to the desktop over a connection of their own, and losing the desktop under them ends the
// program as losing it anywhere else does.
TEST(Video, TheProgramEndsWhenItsDesktopGoesAway) {
    auto desktop = std::make_unique<VirtualDesktop>(1280, 1024);
    Program program;
    desktop->Host(program);
    program.Start({"-width", "1280", "-height", "1024", "+fullscreen", "0"});
    ASSERT_TRUE(program.AwaitLogged("Landing Stage"));
    desktop.reset();
    EXPECT_EQ(program.Wait(20).exitCode, 1);
}

}  // namespace

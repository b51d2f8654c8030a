// The real program in a real window.
#include <gmock/gmock.h>

#include <algorithm>

#include "support/program.h"
#include "support/virtual_desktop.h"

namespace {

// Printed once the game that start-up asks for has begun. Keys pressed before that would race with it.
constexpr const char* FirstLevel = "Landing Stage";

// The share of a screenshot's pixels that the desktop shows in their place, when stretched between two side bars.
double ShareOnShow(const Screenshot& shot, const Screenshot& desktop, int bar) {
    const int width = desktop.width - 2 * bar;
    int matches = 0;
    for (int y = 0; y < desktop.height; ++y) {
        for (int x = 0; x < width; ++x) {
            matches += desktop.At(bar + x, y) == shot.At(x * shot.width / width, y * shot.height / desktop.height);
        }
    }
    return static_cast<double>(matches) / (width * desktop.height);
}

TEST(Window, TakesTypedCommandsAndShowsTheConsole) {
    const VirtualDesktop desktop(1000, 600);
    Program program;
    desktop.Host(program);
    program.Start({"+set", "wipetype", "0"});
    ASSERT_TRUE(program.AwaitLogged(FirstLevel));
    desktop.Do("key grave");
    desktop.TypeLine("endgame");

    desktop.TypeLine("vid_setmode 640 400; echo Typed_With+Shift");
    ASSERT_TRUE(program.AwaitLogged("\nTyped_With+Shift\n"));
    desktop.Do("type vid_cur");
    desktop.Do("key Tab Return");
    ASSERT_TRUE(program.AwaitLogged("640x400x8\n"));
    desktop.TypeLine("clear; echo a line");
    desktop.TypeLine("screenshot shot.pcx");
    ASSERT_TRUE(program.AwaitLogged("screen shot\n"));

    const Screenshot shot = ReadPcx(program.Folder().Read("shot.pcx"));
    const Screenshot shown = desktop.Look();
    ASSERT_EQ(shot.width, 640);
    EXPECT_THAT(shot.colors, testing::Contains(testing::Ne(shot.colors[0])));
    EXPECT_GT(ShareOnShow(shot, shown, 100), 0.97);  // all but the lines printed since
    EXPECT_EQ(shown.At(99, 300), 0u);

    desktop.TypeLine("quit");
    EXPECT_EQ(program.Wait().exitCode, 0);
    EXPECT_TRUE(program.Folder().Has("ulmaris.cfg"));
}

TEST(Window, TheMenusStartSaveLoadAndQuitAGame) {
    const VirtualDesktop desktop(640, 480);
    Program program;
    desktop.Host(program);
    program.SetAutoexec("set wipetype 0\nbind o \"screenshot map.pcx\"\n");
    program.Start({"+bind", "p", "echo playing"});
    ASSERT_TRUE(program.AwaitLogged(FirstLevel));

    desktop.Do("key --delay 100 Escape n Return i Return p");
    ASSERT_TRUE(program.AwaitLogged("playing"));
    desktop.Do("key Escape s Return 2 Return");
    desktop.TypeLine("first dive");
    ASSERT_TRUE(program.AwaitLogged("game saved"));
    desktop.Do("key --delay 100 Escape n Return u Return Escape l Return 2 Return grave");
    desktop.TypeLine("echo skill $skill");
    ASSERT_TRUE(program.AwaitLogged("\nskill 0\n"));  // the saved game's, not the second one's

    desktop.Do("key --delay 100 Escape Tab g");
    ASSERT_TRUE(program.AwaitLogged("Grid shown"));
    desktop.Do("key --delay 100 o");
    ASSERT_TRUE(program.AwaitLogged("screen shot\n"));
    const Screenshot map = ReadPcx(program.Folder().Read("map.pcx"));
    EXPECT_GT(std::ranges::count(map.colors, map.At(map.width - 1, 0)), std::ssize(map.colors) / 2);

    desktop.Do("key --delay 100 Escape q Return y");
    EXPECT_EQ(program.Wait().exitCode, 0);
    EXPECT_THAT(program.Folder().Read("brasksv1.bks"), testing::StartsWith("FIRST DIVE"));
}

TEST(Window, AModeLargerThanTheDesktopIsShrunkToFit) {
    const VirtualDesktop desktop(640, 400);
    Program program;
    desktop.Host(program);
    program.Start({"-width", "800", "-height", "600", "+set", "fullscreen", "0", "+set", "wipetype", "0"});
    ASSERT_TRUE(program.AwaitLogged(FirstLevel));
    desktop.Do("mousemove 320 200 key --delay 100 grave");
    desktop.TypeLine("screenshot");
    ASSERT_TRUE(program.AwaitLogged("screen shot\n"));

    const Screenshot shown = desktop.Look();
    EXPECT_THAT(shown.colors, testing::Contains(testing::Ne(0u)));
    EXPECT_EQ(std::count(shown.colors.begin(), shown.colors.begin() + shown.width, 0u),
              shown.width);  // bare desktop above the window
}

TEST(Window, WithoutADisplayTheProgramSaysSo) {
    Program program;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
        program.SetEnvironment(name, "");
    }
    const ProgramResult result = program.Run({"+quit"});
    EXPECT_EQ(result.exitCode, 255);
    EXPECT_THAT(result.errors, testing::HasSubstr("no display"));
}

}  // namespace

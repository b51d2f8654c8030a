// The real program in a real window.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/files/whole_file.h"
#include "core/text/strings.h"
#include "support/paths.h"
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

// Where the picture lies on the desktop: the smallest rectangle that holds every pixel that is not black.
struct Rectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

Rectangle NotBlack(const Screenshot& shown) {
    int left = shown.width;
    int top = shown.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (shown.At(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// The share of the rectangle's pixels that show the screenshot's, stretched over it.
double ShareShownIn(const Screenshot& shot, const Screenshot& shown, const Rectangle& where) {
    int matches = 0;
    for (int y = 0; y < where.height; ++y) {
        for (int x = 0; x < where.width; ++x) {
            matches += shown.At(where.x + x, where.y + y) ==
                       shot.At(x * shot.width / where.width, y * shot.height / where.height);
        }
    }
    return static_cast<double>(matches) / (where.width * where.height);
}

// Starts the program as ./run does for a new player, with its first configuration.
void StartAsNewPlayer(Program& program) {
    program.Folder().Write("ulmaris.cfg", M_ReadWholeFile(SourceFolder() + "/scripts/first.cfg"));
    program.Start({"-title", "+deathmatch", "0", "+dmflags", "0", "+set", "wipetype", "0"});
}

// Opens the console, and leaves it a moment to take over the keys: at the title they would open the menus.
void OpenConsole(const VirtualDesktop& desktop) { desktop.Do("key grave sleep 0.5"); }

// Shows the full console over the whole picture, and returns the screenshot that the program took of it.
Screenshot ShowFullConsole(const VirtualDesktop& desktop, Program& program) {
    OpenConsole(desktop);
    desktop.TypeLine("clear; screenshot console.pcx");
    if (!program.AwaitLogged("screen shot\n")) return {};
    return ReadPcx(program.Folder().Read("console.pcx"));
}

TEST(Window, AFirstStartShowsThePictureUnshrunkAndThenKeepsTheModeChosen) {
    struct Case {
        int columns;
        int rows;
        int width;  // of the mode chosen
        int height;
    };
    for (const Case& test : {Case{1024, 600, 640, 480}, Case{1366, 768, 800, 600}, Case{1920, 1080, 1280, 960}}) {
        SCOPED_TRACE(testing::Message() << test.columns << " x " << test.rows);
        const VirtualDesktop desktop(test.columns, test.rows);
        Program program;
        desktop.Host(program);
        StartAsNewPlayer(program);
        const std::string chosen = Format("Resolution: %d x %d x 8\n", test.width, test.height);
        ASSERT_TRUE(program.AwaitLogged(chosen));
        ASSERT_TRUE(program.AwaitLogged("Playing demo"));  // the title's

        const Screenshot shot = ShowFullConsole(desktop, program);
        ASSERT_EQ(shot.width, test.width);
        const Screenshot shown = desktop.Look();
        const Rectangle picture = NotBlack(shown);
        EXPECT_GE(picture.width, test.width);
        EXPECT_GE(picture.height, test.height);
        EXPECT_EQ(picture.width * 3, picture.height * 4);
        EXPECT_GT(ShareShownIn(shot, shown, picture), 0.9);
        // The console's letters are 8 rows of the frame.
        EXPECT_GE(8 * picture.height / shot.height, 8);

        // A mode that the player makes the default stays so, on any desktop.
        desktop.TypeLine("vid_defwidth 320; vid_defheight 240; quit");
        ASSERT_EQ(program.Wait().exitCode, 0);
        EXPECT_THAT(program.Folder().Read("ulmaris.cfg"), testing::HasSubstr("set vid_defwidth \"320\"\n"));
        program.Start({"+set", "wipetype", "0"});
        ASSERT_TRUE(program.AwaitLogged("Resolution: 320 x 240 x 8\n"));
        OpenConsole(desktop);
        desktop.TypeLine("quit");
        ASSERT_EQ(program.Wait().exitCode, 0);
    }
}

TEST(Window, TheModeOfTheFirstStartIsKeptAndAModeAskedForIsUsed) {
    const VirtualDesktop desktop(1366, 768);
    Program program;
    desktop.Host(program);
    StartAsNewPlayer(program);
    ASSERT_TRUE(program.AwaitLogged("Playing demo"));
    OpenConsole(desktop);
    desktop.TypeLine("quit");
    ASSERT_EQ(program.Wait().exitCode, 0);
    const std::string config = program.Folder().Read("ulmaris.cfg");
    EXPECT_THAT(config, testing::AllOf(testing::HasSubstr("set vid_defwidth \"800\"\n"),
                                       testing::HasSubstr("set vid_defheight \"600\"\n")));

    // On a larger desktop the mode of the first start stays, and one on the command line is used for that start.
    const VirtualDesktop larger(1920, 1080);
    larger.Host(program);
    program.Start({"+set", "wipetype", "0"});
    ASSERT_TRUE(program.AwaitLogged("Resolution: 800 x 600 x 8\n"));
    OpenConsole(larger);
    larger.TypeLine("quit");
    ASSERT_EQ(program.Wait().exitCode, 0);
    program.Start({"-width", "640", "+set", "wipetype", "0"});
    ASSERT_TRUE(program.AwaitLogged("Resolution: 640 x 480 x 8\n"));
    OpenConsole(larger);
    larger.TypeLine("quit");
    ASSERT_EQ(program.Wait().exitCode, 0);
    EXPECT_THAT(program.Folder().Read("ulmaris.cfg"), testing::HasSubstr("set vid_defwidth \"800\"\n"));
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

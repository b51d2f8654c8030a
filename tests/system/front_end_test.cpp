// The menus and the less usual commands and cvars, at work in the running sample game.

#include <gmock/gmock.h>

#include <set>

#include "core/console/command.h"
#include "core/input_event.h"
#include "core/math/tics.h"
#include "game/ui/menu.h"
#include "render/canvas/screen.h"
#include "support/running_game.h"
#include "world/game_state.h"
#include "world/level_state.h"

namespace {

using testing::HasSubstr;

constexpr int YesKey = 21;

class FrontEnd : public testing::Test {
protected:
    FrontEnd() : game({"-skill", "3", "-nomusic", "+deathmatch", "0"}) { game.RunTics(Seconds(1)); }

    // Returns what was printed until the end of the next tic.
    std::string Type(std::string_view text) {
        // Drops what was printed earlier, so that it cannot pass for an answer to this command.
        game.Printed().Take();
        C_ExecuteText(text);
        game.RunTics(1);
        return game.Printed().Take();
    }

    void Tap(int key, char character = 0) {
        game.Tap(key, character);
        game.RunTics(3);
    }

    static std::string Pixels() {
        // The menu test calls this while it holds a lock itself, so the locks have to nest.
        const CanvasLock lock(*ScreenCanvas);
        std::string pixels;
        for (int y = 0; y < ScreenCanvas->Height; ++y) {
            // One byte for each pixel, and the rows are joined without gaps: 64000 bytes at
            // 320x200.
            pixels.append(ScreenCanvas->Row(y), ScreenCanvas->Row(y) + ScreenCanvas->Width);
        }
        return pixels;
    }

    // The share of the pixels that the text changes, in a game that is paused.
    double ShareChangedBy(std::string_view text) {
        // The command gets one tic to show its effect. With 16000 of 64000 pixels changed the
        // result is 0.25. Both pictures must have the same size, as the loop takes its length from
        // the first.
        const std::string before = Pixels();
        Type(text);
        const std::string after = Pixels();
        double changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
        return changed / static_cast<double>(before.size());
    }

    void Pause() {
        Type("show_messages 0; pause");
        game.RunTics(Seconds(4));  // until the last message has gone
        // An empty command must change nothing. This proves that the picture stands still, so that
        // later differences stem from the commands.
        ASSERT_EQ(ShareChangedBy(""), 0);
    }

    RunningGame game;
};

}  // namespace

TEST_F(FrontEnd, EveryMenuDrawsAPageOfItsOwn) {
    std::set<std::string> pages;
    for (const char* menu : {"main", "game", "load", "save", "help", "options", "keys", "gameplay", "display", "video",
                             "player", "endgame", "quit"}) {
        Type(std::string("menu_") + menu);
        ASSERT_TRUE(MenuActive) << menu;

        const CanvasLock lock(*ScreenCanvas);
        // Wipes the game view, whose movement would otherwise make any two pages differ.
        for (int y = 0; y < ScreenCanvas->Height; ++y) std::fill_n(ScreenCanvas->Row(y), ScreenCanvas->Width, 0);
        M_DrawMenu();
        const std::string page = Pixels();
        // A page of a single colour has nothing on it: the search finds no pixel unlike the first.
        EXPECT_NE(page.find_first_not_of(page.front()), std::string::npos) << menu;
        // The insertion fails if an earlier menu has drawn exactly the same page.
        EXPECT_TRUE(pages.insert(page).second) << menu;
        // A menu may lead back to another one, so Escape is pressed up to three times, until none
        // is open.
        for (int press = 0; press < 3 && MenuActive; ++press) Tap(KeyCode::Escape);
    }
}

TEST_F(FrontEnd, TheQuickSlotIsChosenOnceAndThenOnlyConfirmed) {
    // The first quicksave takes three keys, the one further down a single y.
    Type("quicksave");
    Tap(KeyCode::Enter);
    Tap(YesKey, 'y');
    Tap(KeyCode::Enter);
    ASSERT_FALSE(MenuActive);
    game.RunTics(Seconds(1));

    // At least a second of play lies between the two saves, which is more than the tolerance
    // below. Loading the first save, or none at all, would therefore miss this time.
    const int secondSave = LevelTime;
    Type("quicksave");
    Tap(YesKey, 'y');
    game.RunTics(Seconds(1));
    Type("quickload");
    Tap(YesKey, 'y');
    // The slack covers the tics that Type() and Tap() run between reading the clock and saving,
    // and those after the load.
    EXPECT_NEAR(LevelTime, secondSave, 10);
}

TEST_F(FrontEnd, CommandsAnswer) {
    // Each answer need be just a part of what is printed. The last case binds a key, unbinds it
    // and asks, so the empty quotes show that the binding has gone.
    const std::pair<const char*, const char*> cases[] = {
        {"gameversion", "0.11"},
        {"vid_listmodes", "1280x1024"},
        {"vid_currentmode", "320x200x8"},
        {"skins", "0 Base"},
        {"changemus NOTHING", "NOTHING"},
        {"zqmypos 1", "ang="},
        {"doublebind j say; undoublebind j; doublebind j", "\"\""},
    };
    for (const auto& [text, answer] : cases) EXPECT_THAT(Type(text), HasSubstr(answer)) << text;

    // Comes last because it ends the level in which the other commands ran.
    Type("endgame");
    EXPECT_EQ(GamePhase, GP_FullConsole);
}

TEST_F(FrontEnd, ToolsChangeThePicture) {
    Pause();
    EXPECT_GT(ShareChangedBy("stat think"), 0);
    // The same command again takes the display away, so that it does not count in the shares
    // below.
    Type("stat think");
    EXPECT_GT(ShareChangedBy("testcolor red"), 0.5);
    // White straight after red shows that the colour follows the argument.
    EXPECT_GT(ShareChangedBy("testcolor white"), 0.5);
    for (const char* method : {"r_columnmethod 0", "r_columnmethod 1"}) {
        Type(method);
        EXPECT_GT(ShareChangedBy("r_drawflat 1"), 0.5) << method;
        // Brings the textures back, so that the next method is also measured against a textured
        // picture.
        Type("r_drawflat 0");
    }
}

TEST(QuitMenu, EndsTheProgramAndKeepsTheSettings) {
    const TempFolder kept;
    // EXPECT_EXIT runs this in a child process, so the settings can reach the test through the
    // file alone. If the game survived the two tics, the statement would return, which counts as a
    // failure.
    const auto quit = [&] {
        RunningGame game({"-nosound", "-config", kept.Path("kept.cfg"), "+crosshair", "3", "+menu_quit"});
        game.Tap(YesKey, 'y');
        game.RunTics(2);
    };
    EXPECT_EXIT(quit(), testing::ExitedWithCode(0), "");
    EXPECT_THAT(kept.Read("kept.cfg"), HasSubstr("crosshair \"3\""));
}

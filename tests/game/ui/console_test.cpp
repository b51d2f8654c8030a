/*
 * Feeds keys and tics to the console and checks its text buffer, edit line, history, sliding and
 * background, and the messages shown during play. Time moves only when a test advances gametic,
 * either tic by tic together with the console or in one jump to let messages expire. The tests
 * share one global console, so those that need it in a known state start a test screen first.
 */
#include "game/ui/console.h"

#include <gmock/gmock.h>

#include "core/console/command.h"
#include "core/console/print.h"
#include "core/wad/wad.h"
#include "game/ui/console_state.h"
#include "game/ui/messages.h"
#include "platform/tic_clock.h"
#include "render/palette/palette.h"
#include "render/palette/translations.h"
#include "render/view/status_bar_area.h"
#include "support/errors.h"
#include "support/printed.h"
#include "support/temp_folder.h"
#include "support/test_screen.h"
#include "world/edition.h"
#include "world/front_end.h"
#include "world/game_state.h"

namespace {

void Type(std::string_view text) {
    for (const char character : text)
        C_ConsoleEvent(character == '\n' ? KeyPress(KeyCode::Enter) : CharacterPress(character));
}

// Each key is released at once, since a key left down repeats as the tics run.
void Press(std::initializer_list<int> keys) {
    for (const int key : keys) {
        C_ConsoleEvent(KeyPress(key));
        C_ConsoleEvent({IE_KeyUp, key});
    }
}

void RunTics(int count) {
    for (int tic = 0; tic < count; ++tic) {
        ++gametic;
        C_TickConsole();
    }
}

const std::string& Line() { return TheConsole().line.Text(); }

TEST(ConsoleText, WrapsAndWrapsAgainAfterAResize) {
    ConsoleBuffer text;
    text.Resize(4, 10);
    // In 4 columns the two calls give abcd, efgh, ijkl and m: the second goes on where the first
    // ended.
    text.Append("abcd\nefghij", false, false);
    text.Append("klm", false, false);
    EXPECT_EQ(text.LineFromBottom(3), "abcd");
    EXPECT_EQ(text.LineFromBottom(1), "ijkl");
    // A wider buffer rejoins the rows that were only wrapped but keeps the real line break after
    // abcd.
    text.Resize(20, 10);
    text.Append("n\n", false, false);
    EXPECT_EQ(text.LineFromBottom(1), "abcd");
    EXPECT_EQ(text.LineFromBottom(0), "efghijklmn");
}

TEST(ConsoleText, HighlightsChatAndEscapedText) {
    // Highlighting adds 0x80 to a letter, so a (0x61) becomes 0xE1, while the control character
    // 0x01 stays as it is.
    C_Print(PL_SAY, "a\x01\n");
    C_Print("a\x8A+b\x8A-c\n");
    // In highlighted text the + escape turns to plain letters instead. The lone escape at the end
    // prints nothing and starts no new row.
    C_PrintHighlighted("a\x8A+b\n\x8A");
    EXPECT_EQ(TheConsole().text.LineFromBottom(2), "\xE1\x01");
    // The literals are split because b and c are hex digits and would otherwise be read as part of
    // the escape before them.
    EXPECT_EQ(TheConsole().text.LineFromBottom(1),
              "a\xE2"
              "c");
    EXPECT_EQ(TheConsole().text.LineFromBottom(0),
              "\xE1"
              "b");
}

TEST(ConsoleKeys, EditAndRunTheLine) {
    StartTestScreen();
    C_ExecuteText("clear");
    // The edits lead from "xcho ac" over "xcho abc", "cho abc" and "echo abc" to "echo ab", which
    // Enter runs.
    Type("xcho ac");
    Press({KeyCode::Left});
    Type("b");
    Press({KeyCode::Home, KeyCode::Delete});
    Type("e");
    Press({KeyCode::End, KeyCode::Backspace});
    Type("\n");
    EXPECT_EQ(ConsoleText(), "]echo ab\nab\n");
    Type("ac");
    Press({KeyCode::Home, KeyCode::Right});
    Type("b");
    EXPECT_EQ(Line(), "abc");
    TheConsole().line.Clear();

    Type(std::string(300, 'x'));
    // The line stops at 255 characters, and the view moves along to show the last 36.
    EXPECT_EQ(Line().size(), 255u);
    EXPECT_EQ(TheConsole().line.ViewStart(), 255 - 36);
    // The press deletes one character at once. Repeats follow after 8 tics and then every 2, at
    // tics 8, 10 and 12, so 255 - 1 - 3 leaves 251.
    C_ConsoleEvent(KeyPress(KeyCode::Backspace));
    RunTics(8 + 2 * 2);
    EXPECT_EQ(Line().size(), 251u);
    C_ConsoleEvent({IE_KeyUp, KeyCode::Backspace});
    RunTics(10);
    EXPECT_EQ(Line().size(), 251u);
}

TEST(ConsoleKeys, BrowseAHistoryOfFiftyDistinctLines) {
    StartTestScreen();
    // The line in capitals counts as a repeat of the one before and is not stored. That makes 51
    // distinct lines, and the first of them, "echo 0", drops out.
    for (int line = 0; line <= 50; ++line)
        Type("echo " + std::to_string(line) + "\nECHO " + std::to_string(line) + "\n");
    Press({KeyCode::Up, KeyCode::Up});
    EXPECT_EQ(Line(), "echo 49");
    Press({KeyCode::Down, KeyCode::Down});
    EXPECT_EQ(Line(), "");
    // More presses than there are entries stop at the oldest one.
    for (int press = 0; press < 60; ++press) Press({KeyCode::Up});
    EXPECT_EQ(Line(), "echo 1");
    EXPECT_THAT(OutputOf("history"), testing::StartsWith("   echo 1\n   echo 2\n"));
}

TEST(ConsoleKeys, TabGoesRoundTheCompletions) {
    StartTestScreen();
    Type(" VID_DEF");
    // Completion ignores case and keeps the leading blank. After the last match comes the text as
    // it was typed, and then the first match again.
    for (const char* expected : {" vid_defbits ", " vid_defheight ", " vid_defwidth ", " VID_DEF", " vid_defbits "}) {
        Press({KeyCode::Tab});
        EXPECT_EQ(Line(), expected);
    }
    TheConsole().line.Clear();
    // A completion longer than the line is cut to its 255 characters.
    C_ExecuteText("alias " + std::string(400, 'z') + " echo");
    Type("zz");
    Press({KeyCode::Tab});
    EXPECT_EQ(Line(), std::string(255, 'z'));
}

TEST(ConsoleKeys, ScrollBackUntilSomethingIsPrinted) {
    StartTestScreen();
    C_ConsoleEvent(KeyPress(KeyCode::PageUp));
    // Scrolling goes one row a tic while the key is down, and the tics after the release must add
    // nothing.
    RunTics(5);
    C_ConsoleEvent({IE_KeyUp, KeyCode::PageUp});
    RunTics(5);
    EXPECT_EQ(TheConsole().scrollBack, 5);
    C_ConsoleEvent(KeyPress(KeyCode::PageDown));
    RunTics(2);
    C_ConsoleEvent({IE_KeyUp, KeyCode::PageDown});
    RunTics(5);
    EXPECT_EQ(TheConsole().scrollBack, 3);
    // Shift stays down for both presses below, which then jump to the newest and the oldest text.
    C_ConsoleEvent(KeyPress(KeyCode::Shift));
    Press({KeyCode::PageDown});
    EXPECT_EQ(TheConsole().scrollBack, 0);
    Press({KeyCode::PageUp});
    EXPECT_EQ(TheConsole().scrollBack, 250 - 1 - 25 - 1);
    C_Print("news\n");
    EXPECT_EQ(TheConsole().scrollBack, 0);
}

TEST(ConsoleStates, SlidesOverHalfALevelButCannotLeaveTheFullScreen) {
    StartTestScreen();
    // Outside a level the console fills the screen: neither Escape, the toggle nor a dismissal may
    // take it away.
    EXPECT_FALSE(C_ConsoleEvent(KeyPress(KeyCode::Escape)));
    C_OpenOrCloseConsole();
    C_DismissConsole();
    EXPECT_EQ(TheConsole().height, 200);

    GamePhase = GP_Level;
    C_DismissConsole();
    EXPECT_FALSE(C_ConsoleEvent(CharacterPress('a')));
    C_OpenOrCloseConsole();
    // It slides 16 pixels a tic, so 6 tics give 96. The seventh reaches half of the 200 rows and
    // ends the slide.
    RunTics(6);
    EXPECT_EQ(TheConsole().height, 96);
    RunTics(1);
    EXPECT_EQ(ConsoleState, CS_SHOWN);
    // The backquote closes the console instead of being typed, and the unfinished text is gone
    // afterwards.
    Type("left over`");
    RunTics(7);
    EXPECT_EQ(ConsoleState, CS_HIDDEN);
    EXPECT_EQ(Line(), "");

    GamePhase = GP_TitlePages;
    // On the title pages the full console is asked for as a pending action and does not slide in.
    C_OpenOrCloseConsole();
    EXPECT_EQ(PendingAction, PA_FullConsole);
}

TEST(ConsoleBackground, IsTheTitlePageShadedTowardsItsEdgesWhenItHasNoneOfItsOwn) {
    // Colormap n turns every colour into index n.
    ByteVector colormaps;
    for (int map = 0; map < PaletteColormapCount; ++map) colormaps.insert(colormaps.end(), PaletteSize, map);
    content::WadFile wad;
    wad.Add("TITLEPIC", SolidPicture(320, 200, 77));
    wad.Add("COLORMAP", colormaps);
    const TempFolder folder;
    // The file is written anew at each call, so the second load sees the short COLORMAP added
    // below.
    const auto load = [&] {
        W_InitMultipleFiles({folder.Write("title.wad", wad.Bytes())});
        return C_LoadBackground();
    };
    Edition = NumberedMapEdition;
    const std::unique_ptr<DCanvas> page = load();
    // A pixel holds the number of its colormap: 30 at the edge and one less for each pixel
    // inwards, down to 22. In the corner the top band decides, so (0, 7) has 30 - 7 = 23 although
    // it lies on the left edge.
    const struct {
        int x, y;
        std::uint32_t map;
    } cases[] = {{160, 0, 30}, {0, 7, 23},     {160, 192, 23}, {0, 100, 30},
                 {8, 100, 22}, {312, 100, 22}, {313, 100, 24}, {319, 100, 30}};
    for (const auto& [x, y, map] : cases) EXPECT_EQ(PixelAt(*page, x, y), map) << x << ", " << y;

    // This is one map where the shading needs several.
    wad.Add("COLORMAP", ByteVector(PaletteSize));
    EXPECT_EQ(RecoverableErrorOf(load), "COLORMAP is too short");
}

TEST(ConsoleStates, SurvivesPrintsDuringAModeChange) {
    StartTestScreen();
    // Developer output makes the mode change itself print, at a moment when the console still has
    // its old size.
    C_ExecuteText("developer 1");
    GamePhase = GP_StartUp;
    I_AwaitTic(I_TicCount() + 2);
    V_ChangeScreenMode(1280, 1024, 8);
    C_ResizeConsole();
    EXPECT_THAT(ConsoleText(), testing::HasSubstr("Allocated new surface. (1280x1024x8)"));
    EXPECT_EQ(TheConsole().height, 1024);
}

// Draws the messages in one colour, and returns the pixel width of the text in each row of 8.
std::vector<int> MessageWidths(void (*draw)(), int top = 0) {
    // With every text colour turned into 1, counting the ones in a pixel row measures the text in
    // any colour. Rows without text are left out, so only the order of the widths tells where a
    // message stands.
    for (int color = 0; color < TextTranslationCount; ++color) ColorTranslations[FirstTextTranslation + color].fill(1);
    DCanvas& screen = *ScreenCanvas;
    const CanvasLock lock(screen);
    screen.FillRect(0, 0, screen.Width, screen.Height, 0);
    draw();
    std::vector<int> widths;
    for (int y = top; y < screen.Height; y += 8) {
        const auto width = std::count(screen.Row(y), screen.Row(y) + screen.Width, 1);
        if (width > 0) widths.push_back(static_cast<int>(width));
    }
    return widths;
}

TEST(NotifyLines, JoinOverwriteScrollAndExpire) {
    using testing::ElementsAre;
    StartTestScreen();
    GamePhase = GP_Level;
    // Letters are 4 pixels wide. "a" and "b" share a row, "c" overwrites the text that ended in a
    // carriage return, and chat starts a row of its own although "c" had no line break.
    C_Print("a");
    C_Print("b\n");
    C_Print("long text\r");
    C_Print("c");
    C_Print(PL_SAY, "ddd\n");
    EXPECT_THAT(MessageWidths(C_RenderNotify), ElementsAre(8, 4, 12));
    gametic += 100;
    // 80 letters fill the 320 pixels and the last one wraps. Only four rows fit, so "ab" scrolls
    // away.
    C_Print("%s\n", std::string(81, 'e').c_str());
    EXPECT_THAT(MessageWidths(C_RenderNotify), ElementsAre(4, 12, 320, 4));
    // The older rows are now 105 tics old and expire, while the row of e's and its remainder are
    // only 5 tics old.
    gametic += 5;
    EXPECT_THAT(MessageWidths(C_RenderNotify), ElementsAre(320, 4));
    C_ExecuteText("togglemessages; echo unseen");
    EXPECT_EQ(MessageWidths(C_RenderNotify).size(), 1u);
}

TEST(CenteredMessages, ShowForAWhileAndReachOnlyTheConsole) {
    StartTestScreen(640, 400);
    GamePhase = GP_Level;
    R_PlaceStatusBar(320);
    C_ExecuteText("con_scaletext 1");
    C_CenterMessage("door");
    EXPECT_THAT(ConsoleText(), testing::HasSubstr("\n\ndoor\n\n"));
    EXPECT_THAT(MessageWidths(C_RenderNotify), testing::IsEmpty());
    // The text is drawn at double size: 4 letters of 8 pixels, 16 pixels high, which shows up in
    // two rows of 8. Centred on 640 pixels, it starts at column 304.
    EXPECT_THAT(MessageWidths(C_RenderCenterMessage), testing::ElementsAre(32, 32));
    EXPECT_EQ(PixelAt(*ScreenCanvas, 304, 112), 1u);
    gametic += 105;
    EXPECT_THAT(MessageWidths(C_RenderCenterMessage), testing::IsEmpty());
}

}  // namespace

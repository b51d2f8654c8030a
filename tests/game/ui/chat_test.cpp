/*
 * Types chat lines through the game's event handling and reads back both the drawn prompt and the
 * text printed once the game has run. The second fixture builds on the first: it turns deathmatch
 * on, gives the local player a name and frags, and reads the rows of the score table with the same
 * drawing helper. The font draws capitals, so text on the screen is compared in upper case and
 * printed text as typed.
 */
#include "game/ui/chat.h"

#include <gmock/gmock.h>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "game/flow/level_exit.h"
#include "game/flow/responder.h"
#include "game/ui/status_bar/name_line.h"
#include "render/view/status_bar_area.h"
#include "support/legible_pictures.h"
#include "support/test_game.h"
#include "world/bot_record.h"
#include "world/front_end.h"
#include "world/game_state.h"
#include "world/level_state.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

content::WadFile Font() {
    content::WadFile wad;
    AddLegibleFont(wad);
    return wad;
}

class Chat : public testing::Test {
protected:
    static void TypeKeys(std::string_view keys) {
        for (const char key : keys) G_HandleEvent(CharacterPress(key));
    }

    // Only the chat and the scores are drawn on the cleared canvas, so an empty string means that
    // neither put anything in that row from the column left onwards.
    static std::string Row(int y, int left = 0) {
        const CanvasLock lock(*ScreenCanvas);
        ScreenCanvas->FillRect(0, 0, 320, 200, 0);
        HUD_DrawChatAndScores();
        return ReadRow(y, left, 320 - left);
    }

    // A line that was sent appears only after the game has run. Taking the output also empties it,
    // so the next call sees new text alone.
    std::string Said() {
        game.Run();
        return game.printed.Take();
    }

    TestGame game{Font()};
};

TEST_F(Chat, SendsTheEditedLine) {
    game.Type("messagemode");
    // Backspace on an empty line must do no harm.
    G_HandleEvent(KeyPress(KeyCode::Backspace));
    TypeKeys("deep watex");
    // Backspace removes the x; Up and F1 change nothing but are still swallowed, so they cannot
    // reach the game while the prompt is open.
    for (const int key : {KeyCode::Backspace, KeyCode::Up, KeyCode::F1}) EXPECT_TRUE(G_HandleEvent(KeyPress(key)));
    TypeKeys("r");
    EXPECT_EQ(Row(158), "SAY: DEEP WATER_");
    G_HandleEvent(KeyPress(KeyCode::Enter));
    EXPECT_THAT(Said(), EndsWith(": deep water\n"));
    EXPECT_EQ(Row(158), "");

    game.Type("messagemode");
    TypeKeys("never mind");
    G_HandleEvent(KeyPress(KeyCode::Escape));
    EXPECT_EQ(Said(), "");

    C_ExecuteText("say two words");
    EXPECT_THAT(Said(), EndsWith(": two words\n"));
}

TEST_F(Chat, TheSecondModeSpeaksToTheTeam) {
    LocalPlayer().userInfo = {.name = "Ada", .team = "red"};
    game.Type("messagemode2");
    TypeKeys("left");
    G_HandleEvent(KeyPress(KeyCode::Enter));
    EXPECT_THAT(Said(), EndsWith("(Ada): left\n"));

    // The command joins its arguments with single blanks, and without arguments it says nothing.
    C_ExecuteText("say_team hold   the gate");
    EXPECT_THAT(Said(), EndsWith("(Ada): hold the gate\n"));
    C_ExecuteText("say_team");
    EXPECT_EQ(Said(), "");
}

TEST_F(Chat, ALongLineScrollsAndEnds) {
    game.Type("messagemode");
    // A line holds 126 characters, so after 123 letters only "end" fits and "less" is dropped.
    TypeKeys(std::string(123, 'a') + "endless");
    // Letters are 4 pixels wide. The prompt (20 pixels) and room for three cursors leave 288 pixels: 72 characters.
    EXPECT_EQ(Row(158), "SAY: " + std::string(69, 'A') + "END_");
    G_HandleEvent(KeyPress(KeyCode::Enter));
    EXPECT_THAT(Said(), EndsWith(": " + std::string(123, 'a') + "end\n"));
}

TEST_F(Chat, AltAndADigitSendsAMacro) {
    game.Type("messagemode");
    // Without Alt the digit is plain text. With Alt down it sends the macro in place of the line
    // typed so far, and closes the prompt.
    TypeKeys("4");
    G_HandleEvent(KeyPress(KeyCode::Alt));
    TypeKeys("4");
    EXPECT_THAT(Said(), EndsWith(": Help!\n"));
    EXPECT_EQ(ChatMode, ChatAudience::Closed);
}

TEST_F(Chat, DoesNotOutlastTheLevel) {
    game.Type("messagemode");
    G_LeaveToNextMap(0);
    game.Run(2);
    ASSERT_EQ(GamePhase, GP_Intermission);
    EXPECT_EQ(ChatMode, ChatAudience::Closed);
    // Outside a level the command must not open the prompt either.
    C_ExecuteText("messagemode2");
    EXPECT_EQ(ChatMode, ChatAudience::Closed);
}

// The base class has started the game by the time this constructor joins player 0 and turns
// deathmatch on.
class Scoreboard : public Chat {
protected:
    static void Join(int number, const std::string& name, int frags) {
        PlayerInGame[number] = true;
        Players[number].userInfo = {.name = name, .team = "red"};
        Players[number].fragCount = frags;
    }

    Scoreboard() {
        Join(0, "Ada", 3);
        deathmatch.SetAtOnce("1");
    }
};

TEST_F(Scoreboard, ShowsOnRequestOrInDeath) {
    EXPECT_EQ(Row(48), "");
    C_ExecuteText("+showscores");
    EXPECT_EQ(Row(48), "3 ADA");
    C_ExecuteText("-showscores");
    // Death shows the table without the command, unless the option below is on the command line.
    Players[0].body->health = 0;
    EXPECT_EQ(Row(48), "3 ADA");
    CommandLine.Append("-noscores");
    EXPECT_EQ(Row(48), "");
}

TEST_F(Scoreboard, RanksThePlayersUnderTheClock) {
    // The numbers have gaps and the order of joining is not that of the frags, so only sorting
    // gives the rows 12, 3, -1.
    Join(2, "Bo", -1);
    Join(5, "Cy", 12);
    C_ExecuteText("+showscores");
    teamplay.SetAtOnce("1");
    timelimit.SetAtOnce("10");
    LevelTime = Seconds(90);
    // 10 minutes less 90 seconds leave 08:30; of 90 minutes 01:28:30 remain, and the hours appear
    // only then.
    EXPECT_EQ(Row(36), "LEVEL ENDS IN 08:30");
    EXPECT_EQ(Row(48), "12 CY (RED)");
    EXPECT_EQ(Row(58), "3 ADA (RED)");
    EXPECT_EQ(Row(68), "-1 BO (RED)");
    timelimit.SetAtOnce("90");
    EXPECT_EQ(Row(36), "LEVEL ENDS IN 01:28:30");
}

TEST_F(Scoreboard, MakesRoomForEveryBot) {
    BotCount = MaxBots;
    Bots[MaxBots - 1].frags = 7;
    C_ExecuteText("+showscores");
    // This drops a repaint asked for earlier, so the one found at the end comes from the table
    // reaching over the status bar.
    R_TakeStatusBarRepaint();
    EXPECT_THAT(Row(47), HasSubstr("ADA"));
    EXPECT_THAT(Row(191, 150), StartsWith("7 "));
    EXPECT_TRUE(R_TakeStatusBarRepaint());
}

// A name comes from the player's own machine: a line break or a colour escape in it would draw a row of its own, or
// repaint the rows below, so each control character is written out where the name is drawn.
TEST_F(Scoreboard, WritesOutTheControlsOfAPeersNameAndTeam) {
    // The escape \x8a ends before k, which is no hex digit. A line break is written as ^J, and
    // 0x8A, the same code with the high bit set, as M-^J.
    Join(2, "Bo\n\x8ak9 Fake", 0);
    Players[2].userInfo.team = "red\nX";
    teamplay.SetAtOnce("1");
    C_ExecuteText("+showscores");
    EXPECT_EQ(Row(58), "0 BO^JM-^JK9 FAKE (RED^JX)");
    EXPECT_EQ(Row(68), "");

    C_ExecuteText("-showscores");
    deathmatch.SetAtOnce("0");  // a live deathmatch names nobody
    NetGame = Multiplayer = true;
    LevelTime = Seconds(5);
    ST_StartNameLine();
    const int y = 100;
    const auto nameLineRow = [&](int row) {
        const CanvasLock lock(*ScreenCanvas);
        ScreenCanvas->FillRect(0, 0, 320, 200, 0);
        ST_DrawNameLine(Players[2], y);
        return ReadRow(row);
    };
    EXPECT_EQ(nameLineRow(y), "BO^JM-^JK9 FAKE");
    EXPECT_EQ(nameLineRow(y + 10), "");
}

TEST_F(Scoreboard, MayStillRunOffTheScreen) {
    // At 4 pixels a letter each name is 360 pixels wide, more than the screen, and the rows of
    // players and bots go past its bottom. Ada leads with 3 frags, so her row must still be at the
    // top.
    for (int number = 1; number < MaxPlayers; ++number) Join(number, std::string(90, 'W'), 0);
    BotCount = MaxBots;
    C_ExecuteText("+showscores");
    EXPECT_THAT(Row(12), HasSubstr("ADA"));
}

}  // namespace

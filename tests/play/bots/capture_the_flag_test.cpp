/*
 * Plays the capture-the-flag rules through on a map of two forts: taking, capturing, dropping and
 * returning flags, the team starts, and bots that follow a route. The fixture's constructor puts
 * the mode on the command line before a test builds its level. Start then builds the level and
 * makes the player red; after that the tests walk him over flags with WalkOver or put the red flag
 * in a blue bot's hands with AddCarrier. Results are read from flag positions, frag counts and
 * printed text.
 */
#include "play/bots/capture_the_flag.h"

#include <gtest/gtest.h>

#include "core/config/command_line.h"
#include "game/flow/level_entry.h"
#include "play/combat/damage.h"
#include "play/player/rebirth.h"
#include "render/palette/translations.h"
#include "support/bot_match.h"
#include "support/printed.h"

namespace {

using enum ActorType;

class CaptureTheFlag : public testing::Test {
protected:
    CaptureTheFlag() { CommandLine.Replace({"ulmaris", "-ctf"}); }

    // The player is red, and no bot takes notice of him.
    void Start(const content::MapBuilder& map = TwoForts()) {
        level.emplace(map, TestRules{.deathmatch = true});
        teamplay.SetAtOnce("1");
        player.userInfo.team = "red";
        player.cheats = Cheat::NoTarget;
    }

    void WalkOver(content::Point at) {
        level->PlacePlayer(at);
        level->Run(1, {.forward = WalkMove});
    }

    // Counting first catches a lost or doubled flag, and keeps First from being asked for a flag
    // that is not there.
    bool IsAt(ActorType flag, content::Point at) const {
        return level->Count(flag) == 1 && level->First(flag).x == Units(at.x) && level->First(flag).y == Units(at.y);
    }

    AActor& AddCarrier(content::Point at) {
        AActor& body = AddBot(*level, at, 0, "blue");
        CTF_BotTouchesFlag(body, level->First(RedFlag));
        BotOf(body).guarding = true;
        return body;
    }

    std::optional<TestLevel> level;
    PlayerRecord& player = Players[0];
};

}  // namespace

TEST_F(CaptureTheFlag, ACaptureScoresForTheWholeTeam) {
    Start();
    AddBot(*level, {1100, 100}, 0, "Red");
    AddBot(*level, {100, 700}, 0, "blue");
    EXPECT_EQ(Bots[1].actor->translation, FirstBotTranslation + 7);
    PrintedText printed;
    WalkOver(RedBase);
    WalkOver(BlueBase);
    EXPECT_TRUE(printed.Contains("You got the enemy flag!\nReturn to base!\n"));
    EXPECT_TRUE(player.carriesFlag && level->Count(BlueFlag) == 0);

    WalkOver(RedBase);
    // Both reds get ten, so "Red" counts as the player's "red", and his first walk over the red
    // base, with no enemy flag in hand, earned nothing.
    EXPECT_EQ(std::tie(player.fragCount, Bots[0].frags, Bots[1].frags), std::tuple(10, 10, 0));
    EXPECT_TRUE(!player.carriesFlag && IsAt(BlueFlag, BlueBase) && IsAt(RedFlag, RedBase));
}

TEST_F(CaptureTheFlag, TheBlueTeamStartsAtTheTeamStartsAndTheRedAtTheDeathmatchOnes) {
    Start();
    for (const char* team : {"blue", "Blue", "red"}) {
        player.userInfo.team = team;
        for (int birth = 0; birth < 4; ++birth) {
            // The old body goes first, so that it neither stays tied to the player nor stands on a
            // start.
            AActor& old = *player.body;
            old.player = nullptr;
            old.Remove();
            G_PlacePlayer(0);
            const bool atTeamStart = player.body->y == Units(704);
            EXPECT_EQ(atTeamStart, team[0] != 'r') << team;
            EXPECT_EQ(player.body->y == Units(64), team[0] == 'r') << team;
        }
    }
}

TEST_F(CaptureTheFlag, ADroppedFlagGoesHomeWhenTouchedOrLeftLongEnough) {
    Start();
    PrintedText printed;
    P_InflictDamage(AddCarrier({1600, 600}), nullptr, nullptr, TelefragDamage);
    EXPECT_TRUE(printed.Contains("Your flag was taken!\n"));
    level->Run(Seconds(1));
    BOT_RemoveAll();
    ASSERT_TRUE(IsAt(RedFlag, {1600, 600}));
    // The dropped flag has already been away for part of its 600 tics: had 35 been counted, 565
    // more would bring it home.
    const int waited = RedFlagAwayTics;
    EXPECT_EQ(level->RunUntil([&] { return IsAt(RedFlag, RedBase); }), 600 - waited);

    level->Place(level->First(RedFlag), {1600, 600});
    WalkOver(BlueBase);
    WalkOver({1600, 600});
    EXPECT_TRUE(IsAt(RedFlag, RedBase));
    EXPECT_EQ(player.fragCount, 10);
}

TEST_F(CaptureTheFlag, NoFlagIsLostOrDoubledWithItsCarrier) {
    Start();
    AddCarrier({1600, 600});
    BOT_RemoveAll();
    EXPECT_TRUE(IsAt(RedFlag, RedBase));

    WalkOver(BlueBase);
    G_EnterLevel(0);
    EXPECT_TRUE(!player.carriesFlag && IsAt(BlueFlag, BlueBase));
}

TEST_F(CaptureTheFlag, AFlagWithoutABaseKeepsItsPlace) {
    // A level with bases comes first, so that a base remembered from it would show up as a flag
    // going astray on the next map.
    Start();
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 512, 512));
    map.DeathmatchStart({64, 64});
    map.Thing(RedFlag, {400, 400});
    Start(map);
    // 700 tics outlast the 600 after which a dropped flag goes home.
    level->Run(700);
    EXPECT_TRUE(IsAt(RedFlag, {400, 400}));
    AddCarrier({200, 200});
    BOT_RemoveAll();
    EXPECT_TRUE(IsAt(RedFlag, {400, 400}));
}

TEST_F(CaptureTheFlag, ABotOfEitherTeamCapturesByTheRoute) {
    const TempFolder folder;
    UseRoute(folder, TwoFortsRoute());
    for (const char* team : {"red", "blue"}) {
        Start();
        PrintedText printed;
        Bots[0].team = team;
        BOT_AddOne();
        // The run stops early at 20 frags, two captures at ten each; 180 seconds is the limit.
        level->RunUntil([&] { return Bots[0].frags == 20; }, {}, Seconds(180));
        EXPECT_EQ(printed.Contains("Ballast captured the enemy flag!\n"), team == player.userInfo.team);
    }
}

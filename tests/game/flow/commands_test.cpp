// The built-in commands that ask for cheats, maps and the like.
#include <gmock/gmock.h>

#include "content/kit/script_assembler.h"
#include "core/console/command.h"
#include "core/text/string_table.h"
#include "support/errors.h"
#include "support/fixture_data.h"
#include "support/printed.h"
#include "support/test_game.h"
#include "support/test_level.h"
#include "world/edition.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

using testing::HasSubstr;

// A refusal is recognised by the setting it tells the user to change. The command really runs, so
// one that is allowed also takes effect.
bool Refused(const char* command) { return OutputOf(command).find("sv_cheats 1") != std::string::npos; }

TEST(Commands, CheatsNeedPermissionOnTheLastSkillAndAgainstOthers) {
    skill.SetAtOnce("3");
    deathmatch.SetAtOnce("0");
    EXPECT_FALSE(Refused("god"));
    skill.SetAtOnce("4");
    for (const char* command : {"god", "zqdqd", "notarget", "fly", "noclip", "give all", "zqclev 01"}) {
        EXPECT_TRUE(Refused(command)) << command;
    }
    // Skill goes back to 2 so that the net game alone can be the reason for refusal. Chase is
    // still allowed there until deathmatch is on.
    skill.SetAtOnce("2");
    NetGame = true;
    EXPECT_TRUE(Refused("god"));
    EXPECT_FALSE(Refused("chase"));
    deathmatch.SetAtOnce("1");
    EXPECT_TRUE(Refused("chase"));
    sv_cheats.SetAtOnce("1");
    EXPECT_FALSE(Refused("chase; god"));
}

TEST(Commands, ChaseSwitchesEveryPlayerOfADemo) {
    DemoPlayback = true;
    C_ExecuteText("chase");
    // Player 7 is not the local player, which shows that the switch reaches beyond him.
    EXPECT_TRUE(Players[7].cheats.Has(Cheat::ChaseCamera));
    C_ExecuteText("chase");
    EXPECT_FALSE(Players[7].cheats.Has(Cheat::ChaseCamera));
}

TEST(Commands, MapsMustExist) {
    MountFixtureData();
    Edition = NumberedMapEdition;
    sv_cheats.SetAtOnce("1");
    // Four commands give one line: zqclev wants exactly two digits and says nothing about a map
    // that is missing, while changemap reports it.
    EXPECT_EQ(OutputOf("zqclev 1; zqclev 011; zqclev 15; changemap MAP15"), "No map MAP15\n");
    EXPECT_EQ(PendingAction, PA_None);
    EXPECT_EQ(OutputOf("zqclev 01"), D_String(StringId::STSTR_CLEV) + "\n");
    EXPECT_EQ(PendingAction, PA_NewGame);
    EXPECT_EQ(OutputOf("zqmus 100"), D_String(StringId::STSTR_NOMUS) + "\n");

    Multiplayer = true;
    ConsolePlayer = 1;
    // ConsolePlayer counts from 0 but the message from 1, so this is player 2 asking.
    EXPECT_EQ(OutputOf("changemap MAP01"), "Only player 1 can change the map.\n");
}

TEST(Commands, MapMusicComesFromTheMapsRecord) {
    TestGame game(PlainMaps({"MAP01", "MAP02"}, "map MAP01 \"One\" music D_TUNE\nmap MAP02 \"Two\""));
    Edition = NumberedMapEdition;
    // The lump is absent from the test data, and the complaint about its name proves that it was
    // looked up in the map's record. MAP02 names no music and stays silent.
    EXPECT_EQ(OutputOf("zqmus 1"), "Music lump \"D_TUNE\" not found\n" + D_String(StringId::STSTR_MUS) + "\n");
    EXPECT_EQ(OutputOf("zqmus 2"), "");
}

TEST(Commands, ThoseThatNeedABodyDoNothingWithoutOne) {
    EXPECT_EQ(OutputOf("fov 120; fov; puke 1"), "");
    EXPECT_EQ(LocalPlayer().fov, DefaultFov);
    DemoRecording = true;
    // This refusal is printed even without a body.
    EXPECT_THAT(OutputOf("puke 1"), HasSubstr("cannot be started"));
}

TEST(Commands, FovAndPukeActForTheConsolePlayer) {
    // Script 1 takes three arguments and copies the first and the third into map variables 0 and
    // 1. Arguments 7, 8, 9 thus leave 7 and 9, which shows that each lands in its own place.
    content::ScriptAssembler code;
    code.Script(1, 3).Op(PCODE_PushScriptVar, {0}).Op(PCODE_AssignMapVar, {0});
    code.Op(PCODE_PushScriptVar, {2}).Op(PCODE_AssignMapVar, {1}).End();
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 256, 256));
    map.PlayerStart(1, {64, 64});
    map.Scripts(code.Assemble());
    TestLevel level(map);

    // "nan" is no usable angle and ends as the default of 90.
    EXPECT_EQ(OutputOf("fov 120; fov; fov nan; fov"), "fov is 120\nfov is 90\n");
    const std::string usage = " puke <script> [arg1] [arg2] [arg3]\n";
    // The usage appears both for no script number and for four arguments, one more than allowed.
    EXPECT_EQ(OutputOf("puke; puke 1 2 3 4 5"), usage + usage);
    EXPECT_EQ(OutputOf("puke 1 7 8 9"), "");
    // Puke only starts the script; its assignments are made when the level runs.
    level.Run();
    EXPECT_EQ(std::pair(MapVariables[0], MapVariables[1]), std::pair(7, 9));
}

TEST(Commands, ErrorRaisesItsWordsAsTheyStand) {
    EXPECT_EQ(RecoverableErrorOf([] { C_ExecuteText("error %s twice"); }), "%s twice");
}

TEST(Commands, DirListsAFolderOrAPattern) {
    const TempFolder folder;
    for (const char* name : {"a.wad", "B.WAD", "a.txt", "sub/inner"}) folder.Write(name, "");
    folder.Enter();
    // The pattern ignores case, while the listing puts capitals first.
    EXPECT_EQ(OutputOf("dir *.wad"), "Listing of ./*.wad:\nB.WAD\na.wad\n");
    EXPECT_EQ(OutputOf("dir s?b*"), "Listing of ./s?b*:\nsub <dir>\n");
    EXPECT_EQ(OutputOf("dir sub"), "Listing of sub/*:\ninner\n");
    // A pattern without matches and a folder that does not exist are reported differently.
    EXPECT_EQ(OutputOf("dir sub/x*; dir none/x"), "Nothing matching sub/x*\nnone/ not found\n");
}

TEST(Commands, SpyingStepsEitherWayThroughThePlayersInTheGame) {
    TestLevel level({.players = 3});
    // Finds whose body the local camera is on after the command, or gives -1 if it is nobody's.
    const auto watched = [&](const char* command) {
        C_ExecuteText(command);
        for (int player = 0; player < MaxPlayers; ++player) {
            if (LocalPlayer().Camera() == Players[player].body) return player;
        }
        return -1;
    };
    // Stepping back from player 0 wraps round to the last one in the game, 2.
    EXPECT_EQ(watched("spyprev"), 2);
    EXPECT_EQ(watched("spyprev"), 1);
    EXPECT_EQ(watched("spynext"), 2);
    EXPECT_EQ(watched("spynext"), 0);
    EXPECT_EQ(DisplayedPlayer, 0);

    NetGame = true;
    deathmatch.SetAtOnce("1");
    // In a deathmatch the view returns to the player's own body, and playing a demo lifts that
    // limit.
    EXPECT_EQ(watched("spyprev"), 0);
    DemoPlayback = true;
    EXPECT_EQ(watched("spyprev"), 2);
    GamePhase = GP_Intermission;
    // Outside a level the command does nothing; a step back would have given 1.
    EXPECT_EQ(watched("spyprev"), 2);
}

}  // namespace

/*
 * Takes small games from map to map and checks what is kept, reset or chosen on the way. Exits and
 * new games are first recorded as requests, and a following tic carries them out, which is why the
 * helpers run the game after asking. An exit normally passes through the intermission, while one
 * inside a hub goes straight to the next map. The results are read from globals such as Level,
 * LevelTime, GamePhase and Players.
 */
#include <gtest/gtest.h>

#include "game/flow/level_entry.h"
#include "game/flow/level_exit.h"
#include "game/flow/ticker.h"
#include "play/combat/damage.h"
#include "render/textures/colormaps.h"
#include "support/errors.h"
#include "support/test_game.h"
#include "world/actor.h"
#include "world/net_commands.h"

namespace {

// MAP01 and MAP02 share cluster 30, which is a hub. MAP03 lies in another cluster, so the secret
// exit of MAP02 is the way out of the hub.
constexpr std::string_view Hub = R"(
    defaultmap sky1 SKY1 0 cluster 30
    map MAP01 "One" next MAP02
    map MAP02 "Two" next MAP01 secretnext MAP03
    map MAP03 "Out" cluster 31
    clusterdef 30 hub)";

void SkipIntermission() {
    // ASSERT_EQ leaves this helper only, not the calling test, which goes on with its own checks.
    ASSERT_EQ(GamePhase, GP_Intermission);
    G_AfterIntermission();
    TestGame::Run();
}

// The position picks the start spot on the next map: the tests find the player at x 448 after
// Leave(1).
void Leave(int position = 0) {
    G_LeaveToNextMap(position);
    TestGame::Run();
}

}  // namespace

TEST(LevelFlow, KeysMoveThePlayerUntilTheGameIsPaused) {
    TestGame game(PlainMaps({"MAP01"}));
    game.Type("+forward");
    game.Run(10);
    EXPECT_GT(Players[0].body->x, Units(80));

    game.Type("pause");
    // Read after the pause has taken hold. Type runs a tic itself, which is why the second "pause"
    // already moves the time on by one.
    const int time = LevelTime;
    game.Run(5);
    EXPECT_EQ(LevelTime, time);
    game.Type("pause");
    EXPECT_EQ(LevelTime, time + 1);
}

TEST(LevelFlow, AnExitLeadsThroughTheIntermissionToTheNextMap) {
    TestGame game(PlainMaps({"MAP01", "MAP02"}));
    game.Run(7);
    Players[0].keys.fill(true);
    Players[0].health = 42;
    Players[0].secretCount = 3;
    G_RequestScreenshot("shot");  // must not displace the exit
    Leave(1);
    // Tie and tuple compare all three values at once.
    EXPECT_EQ(std::tie(LevelEnd.finishedMap, LevelEnd.nextMap, LevelEnd.nextPicture),
              std::tuple("MAP01", "MAP02", "CWILV01"));
    EXPECT_EQ(std::tie(LevelEnd.parTime, LevelEnd.players[0].time, LevelEnd.players[0].secrets),
              std::tuple(1050, 7, 3));
    EXPECT_TRUE(G_MapRecordByName("MAP01")->flags.Has(LevelFlag::Visited));

    SkipIntermission();
    EXPECT_EQ(Level.mapName, "MAP02");
    // SkipIntermission ran a single tic of the new level. Health is carried over into it, keys are
    // not.
    EXPECT_EQ(LevelTime, 1);
    EXPECT_EQ(Players[0].body->x, Units(448));
    EXPECT_EQ(Players[0].body->health, 42);
    EXPECT_FALSE(Players[0].keys[0]);
}

TEST(LevelFlow, ChoosesTheNextMap) {
    TestGame game(PlainMaps({"MAP01", "MAP02", "MAP03", "ODD"}, R"(
        defaultmap sky1 SKY1 0
        map MAP01 "One" next MAP02 secretnext MAP03
        map MAP02 "Two" next MAP01 secretnext ABSENT)"));
    const auto secretExitFrom = [&](const char* map) {
        game.Type(std::string("map ") + map);
        G_LeaveToSecretMap(0);
        game.Run();
        SkipIntermission();
        return Level.mapName;
    };
    EXPECT_EQ(secretExitFrom("MAP01"), "MAP03");
    // ABSENT does not exist, so the secret exit falls back to the ordinary next map.
    EXPECT_EQ(secretExitFrom("MAP02"), "MAP01");
    // Map names ignore case. ODD has no record of its own and hence no next map, so it leads back
    // to itself.
    EXPECT_EQ(secretExitFrom("odd"), "ODD");
    EXPECT_EQ(Level.title, "Unnamed");
    EXPECT_TRUE(game.printed.Contains("No next map specified.\n"));

    game.Type("deathmatch 1; dmflags 64");
    EXPECT_EQ(secretExitFrom("MAP02"), "MAP02");

    // The code goes in before the name, since the receiver has to know the command to read what
    // follows. This request overrides the same-map rule that has just sent MAP02 back to MAP02.
    Net_QueueByte(NetCommandCode::ChangeMap);
    Net_QueueString("MAP03");
    game.Run(2);
    SkipIntermission();
    EXPECT_EQ(Level.mapName, "MAP03");
}

TEST(LevelFlow, AFinaleComesBetweenClustersWithATextAndAtTheEnd) {
    TestGame game(PlainMaps({"MAP01", "SAME", "ENTER", "EXIT", "QUIET", "LAST"}, R"(
        defaultmap sky1 SKY1 0
        map MAP01 "" cluster 41
        map SAME "" cluster 41 next MAP01
        map ENTER "" cluster 40 next MAP01
        map EXIT "" cluster 41 next QUIET
        map QUIET "" cluster 40 next LAST
        map LAST "" cluster 42 next EndGame1
        clusterdef 41 flat FLOOR entertext "In" exittext "Out")"));
    const auto phaseAfter = [&](const std::string& typed, const char* then = "") {
        game.Type(typed);
        game.Type(then);
        // A changemap given as the second text has already filed its own exit, and leaving again
        // would interfere with it.
        if (PendingAction == PA_None) G_LeaveToNextMap(0);
        game.Run();
        SkipIntermission();
        return GamePhase;
    };
    // SAME stays within cluster 41, so no text is due. ENTER and EXIT cross its border in either
    // direction, and QUIET goes from 40 to 42, neither of which has a text.
    EXPECT_EQ(phaseAfter("map SAME"), GP_Level);
    EXPECT_EQ(phaseAfter("map ENTER"), GP_Finale);
    EXPECT_EQ(phaseAfter("map EXIT"), GP_Finale);
    EXPECT_EQ(phaseAfter("map QUIET"), GP_Level);
    EXPECT_EQ(phaseAfter("map LAST"), GP_Finale);
    // Changemap skips the ending of LAST and also the entry text of cluster 41.
    EXPECT_EQ(phaseAfter("map LAST", "changemap MAP01"), GP_Level);
    EXPECT_EQ(phaseAfter("deathmatch 1; map ENTER"), GP_Level);
}

TEST(LevelFlow, HubLevelsAreFoundAsTheyWereLeft) {
    TestGame game(PlainMaps({"MAP01", "MAP02", "MAP03"}, Hub));
    // Light, a map variable and an extra barrel mark the map, so that a restored level can be told
    // from a fresh one with light 192 and variable 0.
    Sectors[0].lightLevel = 77;
    MapVariables[3] = 5;
    Players[0].keys.fill(true);
    new AActor(Units(200), Units(100), SPAWNZ_FLOOR, ActorType::Barrel);
    game.Run(10);

    Leave();
    EXPECT_EQ(Level.mapName, "MAP02");
    EXPECT_EQ(std::tie(Sectors[0].lightLevel, MapVariables[3]), std::tuple(192, 0));

    // MAP01 now exists only as a stored level, so the savegame must carry it along. The second
    // round shows that a loaded game can be saved again without losing it.
    game.Load(game.Save());
    game.Load(game.Save());
    Leave(1);
    EXPECT_EQ(std::tie(Sectors[0].lightLevel, MapVariables[3]), std::tuple(77, 5));
    EXPECT_EQ(Players[0].body->x, Units(448));
    EXPECT_TRUE(Players[0].keys[0]);
    // The clock goes on from the earlier visit, where a fresh level would show 1.
    EXPECT_EQ(LevelTime, 16);
    std::vector<ActorType> actors;
    for (const AActor& actor : FActorScan()) actors.push_back(actor.type);
    // The exact list catches a second player body as well as a barrel lost or doubled on return.
    EXPECT_EQ(actors, (std::vector{ActorType::Player, ActorType::Barrel}));

    Leave();
    // From MAP02 this leads to MAP03 and out of the hub, so the keys go and the clock starts
    // again.
    G_LeaveToSecretMap(0);
    game.Run();
    SkipIntermission();
    EXPECT_FALSE(Players[0].keys[0]);
    EXPECT_EQ(LevelTime, 1);
}

TEST(LevelFlow, ANewGameForgetsTheLastOneAndTakesUpLatchedSettings) {
    TestGame game(PlainMaps({"MAP01", "MAP02"}, Hub));
    // References into the global tables, so later reads show what a new game has written there.
    std::int32_t& tics = ActorStateTable[StateId::FirstFast].tics;
    FixedPoint& speed = ActorTypeInfoTable[ActorType::BrinekinBall].speed;
    tics = 5;  // as a patch might
    speed = Units(7);
    Sectors[0].lightLevel = 77;
    WorldVariables[0] = 1;
    Leave();
    G_MapRecordByName("MAP03")->deferredScripts.push_back({});

    game.Type("skill 9");
    // The typed skill is latched and leaves the running game as it is. The new game takes it up,
    // with 9 cut down to 4.
    EXPECT_EQ(CurrentSkill(), Skill::Normal);
    game.Type("map MAP01");
    EXPECT_EQ(std::tuple(skill.Int(), tics, speed, RespawnMonsters), std::tuple(4, 2, Units(20), true));
    EXPECT_EQ(std::tie(Sectors[0].lightLevel, WorldVariables[0]), std::tuple(192, 0));
    EXPECT_TRUE(G_MapRecordByName("MAP03")->deferredScripts.empty());
    EXPECT_FALSE(Level.flags.Has(LevelFlag::Visited));

    game.Type("skill 1; map MAP01");
    // The fast values 2 and 20 are undone to the 5 and 7 set above, not to built-in ones.
    EXPECT_EQ(std::tuple(tics, speed, RespawnMonsters), std::tuple(5, Units(7), false));
}

TEST(LevelFlow, ALevelsRulesOverrideTheDmflagsAtOnce) {
    TestGame game(PlainMaps({"MAP01"}, R"(map MAP01 "One" sky1 SKY1 0 allowjump nofreelook)"),
                  {.dmflags = DmFlag::NoJump | DmFlag::NoArmor});
    // The map's allowjump removes NoJump, nofreelook adds its own bit, and NoArmor, which the map
    // does not mention, stays.
    EXPECT_EQ(DmFlags, DmFlag::NoFreeLook | DmFlag::NoArmor);
    EXPECT_EQ(dmflags.Int(), 0x20200);
}

TEST(LevelFlow, ALevelsFadeTableLightsItAndTheNextLevelGoesBack) {
    constexpr std::uint8_t Dark = 9;
    content::WadFile wad = PlainMaps({"MAP01", "MAP02"}, R"(map MAP01 "One" fadetable DARKMAP next MAP02
                                                            map MAP02 "Two")");
    wad.Add("DARKMAP", ByteVector(ColormapBlockBytes, Dark));
    TestGame game(wad);
    // Entry 100 in row 7 of the table, at 256 bytes a row. The lump holds the same byte
    // throughout, so one entry will do.
    EXPECT_EQ(R_ColormapBlock(0)[7 * 256 + 100], Dark);
    Leave();
    SkipIntermission();
    // Stops here if the level has not changed, as the colour check would then say nothing about
    // going back.
    ASSERT_EQ(Level.mapName, "MAP02");
    EXPECT_NE(R_ColormapBlock(0)[7 * 256 + 100], Dark);
}

TEST(LevelFlow, AMapWithoutASkyIsNamedOnce) {
    TestGame game(PlainMaps({"MAP01", "MAP02"}, R"(map MAP02 "Bare")"));
    game.Type("map MAP02");
    const std::string printed = game.printed.Take();
    // An unnamed sky must not be searched for as a texture.
    EXPECT_EQ(printed.find("not found"), std::string::npos) << printed;
    constexpr std::string_view Told = "Map MAP02 has no sky texture\n";
    const std::size_t told = printed.find(Told);
    ASSERT_NE(told, std::string::npos) << printed;
    // The search starts behind the first message, so any hit would be a repetition.
    EXPECT_EQ(printed.find("no sky texture", told + Told.size()), std::string::npos);
}

// Every level entry makes the game a multiplayer one, so that bots may join; a lone player is then reborn at his
// start like any other, and the level goes on.
TEST(LevelFlow, ALonePlayerIsRebornAtHisStartInTheLevelAsItIs) {
    TestGame game(PlainMaps({"MAP01"}));
    // The reference tells later whether the barrel still exists; a reloaded level would have
    // replaced it.
    const ActorRef barrel = new AActor(Units(256), Units(256), SPAWNZ_FLOOR, ActorType::Barrel);
    game.Run(Seconds(1));
    const ActorRef corpse = Players[0].body;
    P_InflictDamage(*corpse, nullptr, nullptr, 1000);
    game.Run(Seconds(1));
    ASSERT_EQ(Players[0].playerState, PlayerState::Dead);
    const int time = LevelTime;
    // Use is what a dead player presses to return. Type runs one tic and Run another, which gives
    // the time + 2 below.
    game.Type("+use");
    game.Run();
    EXPECT_EQ(Players[0].playerState, PlayerState::Alive);
    EXPECT_EQ(Players[0].health, 100);
    EXPECT_TRUE(corpse && Players[0].body != corpse);
    EXPECT_EQ(LevelTime, time + 2);
    EXPECT_TRUE(barrel);
}

TEST(LevelFlow, AnErrorLeavesAWorkingConsole) {
    TestGame game;
    game.Type("map NOWHERE");
    EXPECT_EQ(game.printed.Take(), "No map NOWHERE\n");

    // The typed command checks the name beforehand, but this request does not, so the failure
    // comes up inside the tic as a recoverable error.
    G_RequestNewGame("NOWHERE");
    EXPECT_EQ(RecoverableErrorOf([&] { game.Run(); }), "Could not find map NOWHERE\n");
    G_AbandonGame();
    game.Run();
    EXPECT_EQ(GamePhase, GP_FullConsole);
    game.Type("map MAP01");
    EXPECT_EQ(GamePhase, GP_Level);
}

TEST(LevelFlow, AScriptThatWaitsForAnotherMapIsKeptInASavegame) {
    TestGame game(PlainMaps({"MAP01", "MAP02"}, Hub));
    // The reference is used again after loading, so the record and its vector must stay in place.
    std::vector<FDeferredScript>& waiting = G_MapRecordByName("MAP02")->deferredScripts;
    waiting.push_back({FDeferredScript::Action::StartAlways, 7, {1, 2, 3}});
    const std::string path = game.Save();

    // Two blank entries stand in the way: loading has to replace them with the saved one, not add
    // to them.
    waiting.assign(2, {});
    game.Load(path);
    ASSERT_EQ(waiting.size(), 1U);
    EXPECT_EQ(std::tie(waiting[0].Kind, waiting[0].Script, waiting[0].Args),
              std::tuple(FDeferredScript::Action::StartAlways, 7, std::array{1, 2, 3}));
}

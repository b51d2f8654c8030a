// A match with bots must come out the same whether it is played through, saved and loaded, or replayed from a demo.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/config/command_line.h"
#include "game/demos/recorder.h"
#include "play/upcalls.h"
#include "support/bot_match.h"
#include "support/simulation_state.h"
#include "support/test_game.h"

namespace {

constexpr int MatchTics = Seconds(40);
const TestRules Rules{.deathmatch = true, .dmflags = DmFlag::ItemsRespawn, .seed = 7};

void AddTeams(TestGame& game) {
    game.Type("teamplay 1; botteam blue; addbot; addbot; addbot; botteam red; addbot; addbot; addbot");
}

void PlayForFlags(const TempFolder& folder) {
    CommandLine.Replace({"ulmaris", "-ctf"});
    UseRoute(folder, TwoFortsRoute());
}

int Count(ActorType type) {
    int count = 0;
    for (const AActor& actor : FActorScan()) count += actor.type == type;
    return count;
}

void RunUntilAFlagIsCarried() {
    for (int tic = 0; std::ranges::none_of(Bots, &FBotRecord::carriesFlag); ++tic) {
        ASSERT_LT(tic, Seconds(120));
        TestGame::Run();
    }
}

void ExpectToGoOnAlikeAfterLoading(TestGame& game) {
    const std::string path = game.Save();
    game.Run(MatchTics);
    const std::string uninterrupted = DescribeSimulation();

    game.Type("map MAP01");
    game.Load(path);
    game.Run(MatchTics);
    EXPECT_EQ(FirstDifference(uninterrupted, DescribeSimulation()), "");
}

}  // namespace

TEST(BotContinuity, AFreeForAllGoesOnAlikeAfterLoading) {
    TestGame game(Armoury().ToWad(), Rules);
    for (int bot = 0; bot < MaxBots; ++bot) game.Type("addbot");
    game.Run(Seconds(15));
    ExpectToGoOnAlikeAfterLoading(game);
    EXPECT_EQ(BotCount, MaxBots);
}

TEST(BotContinuity, AFlagMatchGoesOnAlikeAfterLoading) {
    const TempFolder folder;
    PlayForFlags(folder);
    TestGame game(TwoForts().ToWad(), Rules);
    AddTeams(game);
    RunUntilAFlagIsCarried();
    ExpectToGoOnAlikeAfterLoading(game);
    EXPECT_EQ(Count(ActorType::BotNode), std::ssize(TwoFortsRoute()));
}

TEST(BotContinuity, ASavegameSurvivesAnotherNodeFile) {
    const TempFolder folder;
    PlayForFlags(folder);
    TestGame game(TwoForts().ToWad(), Rules);
    AddTeams(game);
    RunUntilAFlagIsCarried();
    const std::string path = game.Save();

    UseRoute(folder, {{{300, 300}}});
    game.Load(path);
    game.Run(Seconds(5));
    EXPECT_EQ(std::pair(BotCount, Count(ActorType::BotNode)), std::pair(6, 1));
}

TEST(BotContinuity, AHubLevelComesBackWithItsFlagsAndWithoutStatues) {
    const TempFolder folder;
    PlayForFlags(folder);
    content::WadFile hub = PlainMaps({"MAP02"}, R"(defaultmap sky1 SKY1 0 cluster 30
        map MAP01 "One" next MAP02  map MAP02 "Two" next MAP01  clusterdef 30 hub)");
    TwoForts().AddTo(hub, "MAP01");
    TestGame game(hub);
    game.Type("botteam blue; addbot");
    RunUntilAFlagIsCarried();
    for (const char* next : {"MAP02", "MAP01"}) {
        G_LeaveToNextMap(0);
        game.Run(2);
        ASSERT_EQ(Level.mapName, next);
    }
    EXPECT_EQ(std::tuple(BotCount, Count(ActorType::Bot), Count(ActorType::RedFlag)), std::tuple(1, 0, 1));
    EXPECT_EQ(Count(ActorType::BotNode), std::ssize(TwoFortsRoute()));
}

TEST(BotContinuity, ADemoReplaysWhateverWasPlayedBefore) {
    const TempFolder folder;
    PlayForFlags(folder);
    TestGame game(TwoForts().ToWad(), Rules);
    G_OpenDemoRecording(folder.Path("match"));
    G_WriteDemoHeader();
    AddTeams(game);
    game.Run(MatchTics);
    const std::string recorded = DescribeSimulation();
    G_FinishRecording();

    game.Type("playdemo " + folder.Path("match"));
    game.Run(MatchTics);
    EXPECT_EQ(BotCount, 6);
    EXPECT_EQ(FirstDifference(recorded, DescribeSimulation()), "");
}

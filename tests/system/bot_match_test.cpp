// A match with bots must come out the same whether it is played through, saved and loaded, or replayed from a demo.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/math/random.h"
#include "game/demos/recorder.h"
#include "game/flow/ticker.h"
#include "game/saves/savegame.h"
#include "play/bots/capture_the_flag.h"
#include "play/upcalls.h"
#include "support/bot_match.h"
#include "support/errors.h"
#include "support/paths.h"
#include "support/running_game.h"
#include "support/simulation_state.h"
#include "support/test_game.h"
#include "world/player.h"

namespace {

constexpr int MatchTics = Seconds(40);
// The seed is fixed so that a match can be compared with its own continuation tic by tic.
const TestRules Rules{.deathmatch = true, .dmflags = DmFlag::ItemsRespawn, .seed = 7};

void AddTeams(TestGame& game) {
    // "botteam" holds for the bots added after it, which gives three on each side and the count of
    // six that later checks expect.
    game.Type("teamplay 1; botteam blue; addbot; addbot; addbot; botteam red; addbot; addbot; addbot");
}

// Callers run this before they construct their TestGame, so that the game starts with the flag
// rules and the route in place.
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
        // A fatal assertion leaves only this helper. The calling test goes on, although the
        // failure is recorded.
        ASSERT_LT(tic, Seconds(120));
        TestGame::Run();
    }
}

// Plays the same stretch twice from one savegame, first straight on and then after loading, and
// compares descriptions of the two end states. Anything that the file fails to keep and that
// affects play shows up as a difference.
void ExpectToGoOnAlikeAfterLoading(TestGame& game) {
    const std::string path = game.Save();
    game.Run(MatchTics);
    const std::string uninterrupted = DescribeSimulation();

    // Starts the map afresh in between, so that the load has to restore the match and cannot
    // profit from what was still in memory.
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
    // Saving while a flag is carried makes the carrier's state part of what must survive.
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

    // The route now has a single node, in place of the one that the match was saved with.
    UseRoute(folder, {{{300, 300}}});
    game.Load(path);
    game.Run(Seconds(5));
    // All six bots come back from the savegame, but the node count is that of the new file.
    EXPECT_EQ(std::pair(BotCount, Count(ActorType::BotNode)), std::pair(6, 1));
}

TEST(BotContinuity, ADamagedSectionIsRefusedOrPlaysOn) {
    const TempFolder folder;
    PlayForFlags(folder);
    TestGame game(TwoForts().ToWad(), Rules);
    // Without compression the section names and the bytes between them can be found and altered
    // directly in the file.
    game.Type("nofilecompression 1; addbot; addbot");
    game.Run(Seconds(2));
    const std::string file = game.folder.Read(game.Save());
    const std::size_t start = file.find("BOTS");
    const std::size_t end = file.find("ENTR", start);
    // If "BOTS" is missing, start is npos and the second search fails too, so this one check
    // covers both names.
    ASSERT_NE(end, std::string::npos);

    // Between the first record and the bodies come only records that are read in the same way.
    constexpr std::size_t HeadLength = 200;
    constexpr std::size_t TailLength = 48;
    int refused = 0;
    for (std::size_t offset = start; offset < end; ++offset) {
        // Jumps from the first 200 bytes of the section to its last 48, so 248 damaged copies are
        // loaded instead of one for every byte.
        if (offset == start + HeadLength) offset = end - TailLength;
        std::string altered = file;
        // Neither mask is zero, so the byte always changes: two of its bits at even offsets, one
        // at odd offsets.
        altered[offset] ^= offset % 2 == 0 ? 0x42 : 0x02;
        game.folder.Write("bad.bks", altered);
        G_RequestLoadGame("bad.bks");
        // Drops earlier output, so that the text examined below comes from this load alone.
        game.printed.Take();
        // Damage may lead to a printed refusal, but no error may escape from the game loop.
        EXPECT_EQ(RecoverableErrorOf([&] { game.Run(3); }), NoError) << offset - start;
        // A section that cannot be read makes the file corrupt; one whose bots do not fit the level says so.
        const std::string printed = game.printed.Take();
        if (printed.find("Savegame 'bad.bks' is corrupt\n") != std::string::npos ||
            printed.find(" in archive\n") != std::string::npos) {
            ++refused;
        }
        for (const AActor& body : FActorScan()) {
            // Whether or not the load was refused, a body marked as a bot must have an index in
            // range, and the record there must point back to the same body. The range is tested
            // first because BotOf relies on the index.
            EXPECT_TRUE(!body.botActive || (body.botIndex < BotCount && BotOf(body).actor == &body)) << offset - start;
        }
    }
    // Guards against a test that passes only because the damage is never noticed.
    EXPECT_GT(refused, 20);
}

TEST(BotContinuity, APlayerKeepsTheFlagUnlessHeChangesSides) {
    CommandLine.Replace({"ulmaris", "-ctf"});
    TestGame game(TwoForts().ToWad(), Rules);
    const auto blueFlagIsCarried = [] {
        // The flag is either with the player or on the map as an actor, never both and never
        // neither. Each call checks this before it reports which.
        EXPECT_EQ(Count(ActorType::BlueFlag), Players[0].carriesFlag ? 0 : 1);
        return Players[0].carriesFlag;
    };
    game.Run();
    for (AActor& actor : FActorScan()) {
        if (actor.type == ActorType::BlueFlag) CTF_PlayerTouchesFlag(Players[0], actor);
    }
    game.Type("team Red");
    EXPECT_TRUE(blueFlagIsCarried());
    const std::string path = game.Save();
    Players[0].userInfo.team = "";  // as when the program has just started
    game.Load(path);
    EXPECT_TRUE(blueFlagIsCarried());

    game.Type("team blue");
    EXPECT_FALSE(blueFlagIsCarried());
    // The file has him carrying the blue flag for the red side. As he is blue by now, loading must
    // leave the flag on the map.
    game.Load(path);  // he keeps his present team
    EXPECT_FALSE(blueFlagIsCarried());
}

TEST(BotContinuity, AHubLevelComesBackWithItsFlagsAndWithoutStatues) {
    const TempFolder folder;
    PlayForFlags(folder);
    // Both maps belong to cluster 30, which is declared a hub, so MAP01 is kept while the bot is
    // away and is returned to, not started anew.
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
    // After the trip there and back the bot is still in the match, no Bot actor stands on the
    // level, and the red flag that was carried off is on the map again.
    EXPECT_EQ(std::tuple(BotCount, Count(ActorType::Bot), Count(ActorType::RedFlag)), std::tuple(1, 0, 1));
    EXPECT_EQ(Count(ActorType::BotNode), std::ssize(TwoFortsRoute()));
}

TEST(BotContinuity, ADemoReplaysWhateverWasPlayedBefore) {
    const TempFolder folder;
    PlayForFlags(folder);
    TestGame game(TwoForts().ToWad(), Rules);
    // Recording begins before the teams are added, so that the demo itself brings in the bots.
    G_OpenDemoRecording(folder.Path("match"));
    G_WriteDemoHeader();
    AddTeams(game);
    game.Run(MatchTics);
    const std::string recorded = DescribeSimulation();
    G_FinishRecording();

    // The replay starts on top of the finished match, whose bots and world must not influence it.
    game.Type("playdemo " + folder.Path("match"));
    game.Run(MatchTics);
    EXPECT_EQ(BotCount, 6);
    EXPECT_EQ(FirstDifference(recorded, DescribeSimulation()), "");
}

TEST(SampleArena, BotsOfBothTeamsFollowItsRouteAndCapture) {
    RunningGame game({"-nosound", "-ctf", "-nodes", SampleFolder() + "/harbours.nod", "+teamplay", "1"});
    // Set before the map starts, so that each run of the test plays the same match.
    GameSeed = 1;
    C_ExecuteText("map MAP06");
    game.RunTics(1);
    C_ExecuteText("botteam blue; addbot; addbot; botteam red; addbot; addbot");
    const auto printed = [&](std::string_view text) { return game.Printed().Contains(text); };
    std::set<int> passedNodes;
    // Runs until both messages have appeared, or fails after 600 seconds of play.
    for (int tic = 0; !printed(" captured the enemy flag!") || !printed("Your flag was captured"); ++tic) {
        ASSERT_LT(tic, Seconds(600));
        TestGame::Run();
        for (const FBotRecord& bot : BotsInGame()) passedNodes.insert(bot.currentNode);
    }
    // At least four different values are required, which bots that stay near their start would not
    // produce.
    EXPECT_GT(passedNodes.size(), 3u);
}

namespace {

// A newcomer who has not found the keys yet stands where he is born, and comes back at once each time he dies.
struct IdleMatches {
    // The lengths of his lives, in tics, over a minute of each of ten matches; the last of each is cut short by its
    // end.
    std::vector<int> lives;
    std::string printed;
};

IdleMatches PlayIdleInTheArena(std::vector<std::string> rules, std::string_view bots) {
    rules.insert(rules.end(), {"-nosound", "+dmflags", "20484"});
    RunningGame game(rules);
    IdleMatches matches;
    std::vector<int>& lives = matches.lives;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        // Each of the ten matches has its own seed, so the lives vary between matches but repeat
        // from one run of the test to the next.
        GameSeed = seed;
        C_ExecuteText("map MAP06");
        game.RunTics(1);
        // The use button stays held for the whole match, which brings the player back after each
        // death.
        C_ExecuteText(std::string(bots) + "; +use");
        int born = 0;
        bool alive = true;
        for (int tic = 0; tic < Seconds(60); ++tic) {
            TestGame::Run();
            const bool nowAlive = LocalPlayer().playerState == PlayerState::Alive;
            // Only the changes between alive and dead count. Born at tic 100 and dead at tic 240,
            // he has a life of 140 tics.
            if (nowAlive && !alive) born = tic;
            if (!nowAlive && alive) lives.push_back(tic - born);
            alive = nowAlive;
        }
        // A match without a death yields one life of the full minute. If he is dead at the end,
        // nothing is added, as his last life is already in the list.
        if (alive) lives.push_back(Seconds(60) - born);
        // Releases the button and clears out the bots, so that the next match starts with neither.
        C_ExecuteText("-use; removebots");
    }
    matches.printed = game.Printed().Text();
    return matches;
}

// Takes a copy because it sorts the lives. The list must not be empty, and PlayIdleInTheArena sees
// to that, since each match adds at least one life.
void ExpectFewLivesEndAtOnce(std::vector<int> lives) {
    const auto shotAtOnce = std::ranges::count_if(lives, [](int tics) { return tics < Seconds(3); });
    // Fewer than a fifth may be this short: of 20 lives, 3 pass (15 < 20) and 4 fail (20 < 20).
    EXPECT_LT(shotAtOnce * 5, std::ssize(lives)) << shotAtOnce << " of " << lives.size();
    std::ranges::sort(lives);
    // The middle element after sorting is the median, so at least about half of the lives must
    // last six seconds.
    EXPECT_GE(lives[lives.size() / 2], Seconds(6));
}

}  // namespace

TEST(SampleArena, AnIdlePlayerIsNotShotAsSoonAsHeIsBornInAFreeForAll) {
    const IdleMatches matches = PlayIdleInTheArena({}, "addbot; addbot; addbot");
    ExpectFewLivesEndAtOnce(matches.lives);
    // Ten matches give ten lives even if nobody dies, so only an eleventh proves that he was
    // killed and came back.
    EXPECT_GT(matches.lives.size(), 10u) << "the bots never found him";
}

TEST(SampleArena, AnIdlePlayerIsNotShotAsSoonAsHeIsBornInAFlagMatch) {
    const std::vector<std::string> rules{"-ctf", "-nodes", SampleFolder() + "/harbours.nod", "+teamplay", "1"};
    // The only bots are blue, and the message sought below shows that their raids really took
    // place during these lives.
    const IdleMatches matches = PlayIdleInTheArena(rules, "botteam blue; addbot; addbot");
    ExpectFewLivesEndAtOnce(matches.lives);
    // He outlives the blue bots' raids on the flag beside his guardrooms.
    EXPECT_NE(matches.printed.find("Your flag was captured"), std::string::npos);
}

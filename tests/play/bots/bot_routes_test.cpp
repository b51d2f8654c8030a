/*
 * Drives a bot along routes of numbered nodes in an arena and checks how it loads, follows, leaves
 * and searches them. Start writes the route, builds the level, adds one bot and puts it on its way
 * to node 1; the tests then run the level until the bot's record shows the node or state they wait
 * for. Nodes count from 1, and 0 stands for none. The record lives in a global slot, so its state
 * can be read and changed between runs.
 */
#include <gtest/gtest.h>

#include "core/config/command_line.h"
#include "play/bots/routes.h"
#include "support/arena.h"
#include "support/bot_match.h"
#include "support/errors.h"
#include "support/printed.h"

namespace {

using content::Box;

class BotRoutes : public testing::Test {
protected:
    // With one bot, on its way to the first node.
    void Start(const std::vector<RouteNode>& route, const content::MapBuilder& map = Arena()) {
        UseRoute(folder, route);
        level.emplace(map, TestRules{.deathmatch = true});
        level->Record().cheats = Cheat::NoTarget;
        body = &AddBot(*level, {300, 100});
        // Set after the level is built and the bot has joined, because a new level starts the bot
        // records over.
        bot.onRoute = true;
        bot.nextNode = 1;
    }

    int RunToNode(int number) {
        return level->RunUntil([&] { return bot.currentNode == number; }, {}, Seconds(10));
    }

    TempFolder folder;
    std::optional<TestLevel> level;
    AActor* body = nullptr;
    // Refers to the global slot and so stays good when Start is called twice, while body points
    // into the level and has to be fetched again.
    FBotRecord& bot = Bots[0];
};

}  // namespace

TEST_F(BotRoutes, DamagedFilesAreRefused) {
    Start({{{500, 100}}});
    // One node more than the limit, and below it a file of two nodes that lacks its last byte.
    // Neither may be loaded in part: the count has to stay 0.
    ByteVector tooMany = NodeFile(std::vector<RouteNode>(MaxBotNodes + 1));
    ByteVector cut = NodeFile({{}, {}});
    cut.pop_back();
    for (const ByteVector& file : {tooMany, cut, ByteVector{0xFF, 0xFF, 0xFF, 0xFF}, ByteVector{1}}) {
        const std::string path = folder.Write("bad.nod", file);
        EXPECT_TRUE(RecoverableErrorOf([&] { BOT_LoadNodeFile(path); }).starts_with("Bad node count"));
        EXPECT_EQ(BotNodeCount(), 0);
    }
    CommandLine.Replace({"ulmaris", "-nodes", "route.txt"});
    EXPECT_EQ(RecoverableErrorOf(BOT_InitNodeSystem), "No nodebase file...");
}

TEST_F(BotRoutes, NodesMakeABotWaitUseAndStartOver) {
    content::MapBuilder map = Arena();
    // Using this line darkens the sectors tagged 5 by 50, so a light level of 142 later proves
    // that the bot really used it at node 3.
    map.Line({1024, 400}, {1024, 600}).Use(LineSpecial::Darken, {5, 50}).Repeat();
    map.Style(0).tag = 5;
    Start({{{500, 200}, NodeKind::Wait, 35},
           {{700, 300}, NodeKind::Wait, -5},
           {{985, 500}, NodeKind::Use},
           {{700, 800}, NodeKind::Plain, NP_RouteEnd},
           {{100, 900}}},
          map);
    RunToNode(1);
    // The wait of 35 has 34 tics left after the one in which the node is reached. The wait of -5
    // at node 2 must not hold the bot for good, or it would never get to node 3.
    EXPECT_EQ(level->RunUntil([&] { return body->reactionTime == 0; }), 34);
    EXPECT_LT(body->x, Units(540));
    RunToNode(3);
    EXPECT_EQ(Sectors[0].lightLevel, 192 - 50);
    // Node 4 ends the route, so the bot starts over with node 1 as its next. Its y shows that it
    // is still near node 4 at that moment.
    RunToNode(0);
    EXPECT_EQ(bot.nextNode, 1);
    EXPECT_GT(body->y, Units(700));
}

TEST_F(BotRoutes, ABotWalksAtHalfSpeedFromASlowNodeAndBrakesAtAPreciseOne) {
    Start({{{300, 150}, NodeKind::Slow}, {{300, 600}}, {{300, 950}, NodeKind::Precise}, {{900, 950}}});
    // Nodes 1 to 3 share x 300, so velY alone gives the speed. The calls must follow the order of
    // the route, as each goes on from where the last one stopped.
    const auto topSpeedOnTheWayTo = [&](int number) {
        FixedPoint top = 0;
        level->RunUntil([&] {
            top = std::max(top, body->velY);
            return bot.currentNode == number;
        });
        return top;
    };
    const FixedPoint walking = topSpeedOnTheWayTo(2);
    const FixedPoint running = topSpeedOnTheWayTo(3);
    EXPECT_NEAR(running, 2 * walking, Units(1));
    EXPECT_NEAR(body->y, Units(950), Units(17));
    EXPECT_LT(Abs(body->velY), running / 4);
}

TEST_F(BotRoutes, EndWhereNoNodeCanBeEntered) {
    // This room has no link to the arena, so node 1 cannot be reached, and node 2 may not be
    // entered. Once the bot has passed node 2 there is nowhere to begin again.
    content::MapBuilder map = Arena();
    map.Room(Box(2000, 0, 2100, 100));
    Start({{{2050, 50}}, {{500, 200}, NodeKind::Plain, NP_NoEntry}}, map);
    bot.nextNode = 2;
    level->RunUntil([&] { return !bot.onRoute; }, {}, Seconds(3));
    EXPECT_EQ(std::pair(bot.currentNode, bot.nextNode), std::pair(0, 0));

    // A bot that cannot get to its next node gives up too.
    bot.onRoute = true;
    bot.nextNode = 1;
    EXPECT_EQ(level->RunUntil([&] { return !bot.onRoute; }), 201);
}

TEST_F(BotRoutes, TheGoalNodeIsTheNearestThatThisBotCanUse) {
    content::MapBuilder map = Arena();
    map.Room(Box(800, 400, 900, 600), {.tag = TagKillsBlueTeam});
    // From the goal at x 750, node 3 is nearest but may not be a destination. Node 2 is 200 away
    // and node 1 is 350, but the floor between the goal and node 2 kills the blue team, which
    // leaves node 1 for a blue bot.
    Start({{{400, 500}}, {{950, 500}}, {{700, 520}, NodeKind::Plain, NP_NoDestination}}, map);
    const AActor& goal = level->Spawn(ActorType::BlueArmor, {750, 500});
    EXPECT_EQ(BOT_FindGoalNode(*body, &goal), 2);
    EXPECT_EQ(BOT_FindGoalNode(AddBot(*level, {300, 900}, 0, "blue"), &goal), 1);
    // The search must leave no body of its own behind: these are the two bots added here.
    EXPECT_EQ(level->Count(ActorType::Bot), 2);

    level->PlacePlayer({750, 500});
    EXPECT_EQ(BOT_FindGoalNode(*body, &goal), 0);
}

TEST_F(BotRoutes, UnderTestAreShownAndReportedByPeacefulBots) {
    Start({{{600, 600}}});
    EXPECT_TRUE(level->First(ActorType::BotNode).Has(ActorFlag2::DONTDRAW));

    // Has to come before Start, as the nodes get their visibility when the level is set up.
    CommandLine.Append("-testnodes");
    Start({{{600, 600}}});
    EXPECT_FALSE(level->First(ActorType::BotNode).Has(ActorFlag2::DONTDRAW));
    // Lifts NoTarget, so that the untouched 50 bullets below are due to the node test and not to
    // the cheat.
    level->Record().cheats = {};
    level->PlacePlayer({610, 590});
    PrintedText printed;
    level->Run(Seconds(3));
    EXPECT_TRUE(printed.Contains("You are near node 1\nnext = 1  dest = 0\n"));
    EXPECT_EQ(bot.bullets, 50);
}

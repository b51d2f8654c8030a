// What comes with the sample game beside its campaign.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/console/command.h"
#include "core/math/random.h"
#include "core/math/tics.h"
#include "game/flow/level_entry.h"
#include "game/net/tic_runner.h"
#include "play/bots/bots.h"
#include "render/textures/skins.h"
#include "support/paths.h"
#include "support/running_game.h"
#include "world/player.h"

namespace {

TEST(SampleExtras, TheSkinIsWornAndThePatchApplies) {
    RunningGame game({"-file", SampleFolder() + "/../bin/skins/crewman.wad", "-deh", SampleFolder() + "/example.deh",
                      "+skin", "crewman", "-warp", "6"});
    // The second command line group, +skin and the like, acts once the game runs, so the player is
    // looked at only after some tics.
    game.RunTics(2);
    EXPECT_EQ(SkinTable[LocalPlayer().userInfo.skin].Name, "Crewman");
    EXPECT_NE(LocalPlayer().body->sprite, SpriteId::PLAY);
    EXPECT_EQ(LocalPlayer().health, 150);
    EXPECT_EQ(ActorTypeInfoTable[ActorType::Sentry].hitPoints, 48);
    // Mistakes in a patch or skin are printed and passed over, so the output has to be searched
    // for them.
    EXPECT_THAT(game.Printed().Text(), testing::Not(testing::ContainsRegex("Unknown|out of range|Bad format")));
}

TEST(SampleExtras, BotsOfEitherTeamFollowTheNodesToTheFlagAndHome) {
    constexpr int PointsForCapture = 10;
    RunningGame game({"-warp", "6", "-ctf", "-nodes", SampleFolder() + "/harbours.nod", "+teamplay", "1"});
    game.RunTics(1);
    for (const std::string team : {"blue", "red"}) {
        // Both teams start from the same random numbers, and the second run does not depend on the
        // first.
        GameSeed = 1;
        G_StartGameOnMap("MAP06");
        C_ExecuteText("team " + team + "; botteam " + team + "; addbot");
        bool usedNodes = false;
        // Up to three minutes of play. The bot joins some tics after the command, and until then
        // BotCount keeps the loop from judging an empty slot.
        for (int tic = 0; tic < Seconds(180) && (BotCount == 0 || Bots[0].frags < PointsForCapture); ++tic) {
            RunSingleTic();
            // Collected over the whole run, since a bot has no node, which is 0, whenever it is
            // not following one.
            usedNodes |= Bots[0].currentNode != 0;
        }
        EXPECT_TRUE(usedNodes) << team;
        EXPECT_EQ(Bots[0].team, team);
        // A capture is worth ten points, so a lower score means that the flag was never brought
        // home.
        EXPECT_GE(Bots[0].frags, PointsForCapture) << team;
    }
}

}  // namespace

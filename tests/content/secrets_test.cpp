/*
 * Sends a pilot on a detour to each listed secret and back, and checks that the game counted them
 * all. A detour starts by placing the player at a point of the campaign's route, so it is tested
 * without playing the level up to there. Detours of one map run in the same game, which lets the
 * found secrets add up.
 */
#include <gtest/gtest.h>

#include "core/math/tics.h"
#include "game/flow/level_entry.h"
#include "play/movement/line_geometry.h"
#include "play/movement/position.h"
#include "routes.h"
#include "support/running_game.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

using content::Point;
using namespace routes;

// Leaves the campaign's route at `from`, and comes back to it.
struct Detour {
    Point from;
    Route way;
};

const std::pair<std::string, std::vector<Detour>> Secrets[] = {
    {"MAP01",
     {{{0, -100}, {{{820, -250}}}},                              // the sea cave
      {{-480, 1480}, {{{-690, 1408}, West}, {{-790, 1408}}}}}},  // the bookcase
    {"MAP02",
     {{{0, 1360}, {{{288, 1396}, North}, {{288, 1490}}}},      // the great hall's fall
      {{-1024, 340}, {{{-1396, 352}, West}, {{-1490, 352}}}},  // the boiler room's gauges
      {{1184, 352}, {{{1600, 1120}}}}}},                       // the culvert
    {"MAP03",
     {{{0, -320}, {{{340, 960}}}},                                 // under the water
      {{-1344, 64}, {{{-1344, -308}, South}, {{-1344, -400}}}}}},  // the library's shelf
    {"MAP04",
     {{{-1568, 1000}, {{{-1684, 984}, West}, {{-1780, 984}}}},  // the shrine
      {{1472, 0}, {{{1588, 0}, East}, {{1680, 0}}}}}},          // the clock gallery
    {"MAP05", {{{400, -260}, {{{692, -208}, East}, {{790, -208}}}}}},
};

void Walk(Detour detour) {
    AActor& body = *LocalPlayer().body;
    const FixedPoint x = Units(detour.from.x), y = Units(detour.from.y);
    // A failed assertion leaves only this function; the test goes on with the next detour.
    ASSERT_TRUE(P_RelocateThing(body, x, y, SectorAtPoint(x, y).floorHeight, false));
    // Going back to the start becomes the last stop, so a secret that shuts the player in fails
    // the test.
    detour.way.push_back({detour.from});
    Pilot pilot(detour.way);
    // The limit of 60 seconds of game time turns a pilot that is stuck into a failure instead of
    // an endless loop.
    for (int beat = 0; beat < Seconds(60) / content::TicsPerBeat && !pilot.HasArrived(); ++beat) {
        PlayBeat(pilot.Decide());
    }
    EXPECT_TRUE(pilot.HasArrived()) << Level.mapName << ", " << pilot.Whereabouts();
    EXPECT_GT(LocalPlayer().health, 0) << Level.mapName;
}

TEST(Campaign, EverySecretCanBeFoundAndLeftAgain) {
    RunningGame game({"-skill", "3", "+deathmatch", "0", "-nomonsters", "+map", "MAP01"});
    game.RunTics(1);
    for (const auto& [map, detours] : Secrets) {
        G_StartGameOnMap(map);
        for (const Detour& detour : detours) Walk(detour);
        // A secret added to the map without a detour here fails this check.
        EXPECT_EQ(TotalSecrets, std::ssize(detours)) << map;
        EXPECT_EQ(FoundSecrets, TotalSecrets) << map;
    }
}

}  // namespace

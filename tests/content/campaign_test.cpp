/*
 * Plays the campaign from start to finish with a pilot that follows a route through each level,
 * and checks apart from that whether monsters and players have room to stand. PlayLevel steers
 * until the level is left, and PressOnUntil gets through the screens between levels. The pilot
 * works beat by beat from the live game state, so the random seed is set before the first level
 * starts. At the end both tests search all printed text for complaints about missing data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/frame.h"
#include "core/console/command.h"
#include "core/math/random.h"
#include "core/math/tics.h"
#include "game/flow/level_entry.h"
#include "play/movement/position.h"
#include "play/player/player_starts.h"
#include "routes.h"

#include "support/running_game.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

using testing::ContainsRegex;
using testing::Not;

const std::vector<std::string> CampaignRules{"-skill", "3", "+deathmatch", "0", "+dmflags", "0", "+map", "MAP01"};
// What the engine prints when a lump, a name or a frame is lacking. It goes on after most of
// these, so only the text gives them away.
constexpr const char* Complaint = "not found|[Mm]issing|[Uu]nknown|no frames|[Nn]o such|[Bb]ad ";

// Makes the run a test of the way through the level instead of the pilot's fighting. It is
// repeated every beat, because ammunition is used up.
void KeepAliveAndLoaded(PlayerRecord& player) {
    player.cheats.Set(Cheat::God);
    player.ammo = player.maxAmmo;
}

// Returns false if the level has not been left after ten minutes.
bool PlayLevel(Pilot& pilot) {
    // A copy, since Level is filled anew when the next map loads and the comparison below would
    // then never differ.
    const std::string map = Level.mapName;
    for (int beat = 0; beat < Seconds(600) / content::TicsPerBeat; ++beat) {
        // Leaving shows either as another phase or, if the next level has already begun, as
        // another map name.
        if (GamePhase != GP_Level || Level.mapName != map) return true;
        KeepAliveAndLoaded(LocalPlayer());
        PlayBeat(pilot.Decide());
    }
    return false;
}

// Presses Use on every odd beat and lets go on the even ones, because a button that is held down
// counts as one press. It gives up silently after its last beat, so callers have to check
// themselves that the condition came true.
template <class Condition>
void PressOnUntil(Condition done) {
    for (int beat = 0; beat < Seconds(60) && !done(); ++beat) {
        D_HoldOffWipes(1);
        if (beat % 16 == 0) D_DrawFrame();
        PlayBeat({.buttons = beat % 2 * BT_Use});
    }
}

TEST(Campaign, CanBePlayedFromThePierToTheCastCall) {
    RunningGame game(CampaignRules);
    game.RunTics(1);
    GameSeed = 1;
    G_StartGameOnMap("MAP01");

    // MAP03 is entered twice and left by different exits, so it has two routes.
    const std::pair<std::string, Route> legs[] = {{"MAP01", routes::LandingStage}, {"MAP02", routes::PumpHalls},
                                                  {"MAP03", routes::CourtToWell},  {"MAP04", routes::SunkenOrrery},
                                                  {"MAP03", routes::CourtToGate},  {"MAP05", routes::FoundryHeart}};
    for (const auto& [map, route] : legs) {
        // Returns at once on the first leg, where the level is already running.
        PressOnUntil([] { return GamePhase == GP_Level; });
        // Also proves that the exit taken on the leg before led to the right map.
        ASSERT_EQ(Level.mapName, map);
        Pilot pilot(route);
        ASSERT_TRUE(PlayLevel(pilot)) << map << ", " << pilot.Whereabouts();
    }
    PressOnUntil([] { return GamePhase == GP_Finale; });
    EXPECT_EQ(Level.nextMap, "EndGameC");
    // The story gives way to the cast call with a wipe.
    const auto castIsCalled = [] { return WipePhase == GP_ForceWipe; };
    // Starts from a value other than the awaited one, so that an old forced wipe cannot be
    // mistaken for the cast call.
    WipePhase = GP_Finale;
    PressOnUntil(castIsCalled);
    EXPECT_TRUE(castIsCalled());
    game.RunTics(2);
    EXPECT_THAT(game.Printed().Text(), Not(ContainsRegex(Complaint)));
}

// Not in a wall or another thing, and not under a low ceiling or against a high step either.
bool HasRoom(AActor& actor, FixedPoint x, FixedPoint y) {
    // The probe gives the highest floor and the lowest ceiling that the actor would touch there.
    // The floor may be at most one step above that of the point itself, and the gap between the
    // two must take the actor's height. If the place is blocked the heights are not looked at.
    const PositionResult found = P_ProbePosition(actor, x, y);
    return found && found.TestFloorZ - SectorAtPoint(x, y).floorHeight <= MaxStepHeight &&
           found.TestCeilingZ - found.TestFloorZ >= actor.height;
}

TEST(Campaign, EveryLevelHasRoomForEightPlayersAndForAllItsMonsters) {
    RunningGame game({"-skill", "4", "+deathmatch", "0", "+dmflags", "0", "+map", "MAP01"});
    for (const std::string map : {"MAP01", "MAP02", "MAP03", "MAP04", "MAP05", "MAP06"}) {
        C_ExecuteText("map " + map);
        // The map command takes effect with the next tic, so the actors scanned below belong to
        // the new level.
        game.RunTics(1);
        for (AActor& actor : FActorScan()) {
            if (!actor.Has(ActorFlag::COUNTKILL)) continue;
            const bool fits = HasRoom(actor, actor.x, actor.y);
            EXPECT_TRUE(fits) << map << " " << actor.x / FixedOne << ", " << actor.y / FixedOne;
        }

        EXPECT_EQ(DeathmatchStarts.size(), MaxPlayers) << map;
        std::vector<MapThing> starts = DeathmatchStarts;
        starts.insert(starts.end(), PlayerStarts.begin(), PlayerStarts.end());
        for (const MapThing& start : starts) {
            // The local player's body serves as the measure for every start. A start that the map
            // lacks fails before its position is used.
            const bool fits = start.Exists() && HasRoom(*LocalPlayer().body, start.X(), start.Y());
            EXPECT_TRUE(fits) << map << " start " << start.x << ", " << start.y;
        }
    }
    EXPECT_THAT(game.Printed().Text(), Not(ContainsRegex(Complaint)));
}

}  // namespace

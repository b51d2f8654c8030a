/*
 * Plays the demos of the sample game and judges by their outcome whether they still keep step with
 * the game's rules. A second test, which is disabled, makes new scripts by letting a pilot walk
 * the same levels. Both go by the same table and the same length, so a change to either means that
 * the scripts must be written anew.
 */
#include <gtest/gtest.h>

#include "core/files/whole_file.h"
#include "core/math/random.h"
#include "core/text/strings.h"
#include "game/demos/playback.h"
#include "game/flow/level_entry.h"
#include "routes.h"
#include "support/paths.h"
#include "support/running_game.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

// The exact length of every demo: playback must still be on after this many beats and off two tics
// later.
constexpr int DemoBeats = 400;

struct Demo {
    const char* lump;
    const char* map;
    // Used only when scripts are written; playback takes everything from the lump.
    const Route& route;
};

const Demo Demos[] = {{"DEMO1", "MAP01", routes::LandingStage},
                      {"DEMO2", "MAP04", routes::SunkenOrrery},
                      {"DEMO3", "MAP05", routes::FoundryHeart}};

// A demo that has fallen out of step with the game shoots at walls.
TEST(AttractDemos, PlayToTheirEndsAndWinTheirFights) {
    RunningGame game({"-width", "320", "-height", "200"});
    for (const Demo& demo : Demos) {
        G_RequestDemoPlayback(demo.lump, DemoPurpose::Attract);
        game.RunTics(DemoBeats * content::TicsPerBeat);
        // Stops here if the demo ended early, because the player's state would then say nothing
        // about it.
        ASSERT_TRUE(DemoPlayback) << demo.lump;
        EXPECT_EQ(Level.mapName, demo.map);
        EXPECT_GT(LocalPlayer().health, 0) << demo.lump;
        EXPECT_GE(LocalPlayer().killCount, 4) << demo.lump;
        game.RunTics(2);
        EXPECT_FALSE(DemoPlayback) << demo.lump;
    }
}

// Has the pilot play each demo's level and leaves the scripts in the sample folder, to be moved to content/demos/:
//     content_tests --gtest_also_run_disabled_tests --gtest_filter='*WriteNewScripts'
TEST(AttractDemos, DISABLED_WriteNewScripts) {
    constexpr int BeatsInRow = 5;
    RunningGame game({"-skill", "3", "+deathmatch", "0", "+dmflags", "0", "+map", "MAP01"});
    game.RunTics(1);
    for (const Demo& demo : Demos) {
        // Set before the level starts, so that each script begins from the same random numbers
        // whatever was played before it.
        GameSeed = content::DemoSeed;
        G_StartGameOnMap(demo.map);
        Pilot pilot(demo.route);
        std::string script = "// {forward, side, turn, buttons, impulse}\n";
        for (int count = 1; count <= DemoBeats; ++count) {
            const content::Beat beat = pilot.Decide();
            // The beat is played before the next decision, since the pilot goes by where the last
            // one has brought the player.
            PlayBeat(beat);
            script += Format("{%d, %d, %d, %d, %d},%c", beat.forward, beat.side, beat.turn, beat.buttons, beat.impulse,
                             count % BeatsInRow == 0 ? '\n' : ' ');
        }
        EXPECT_GT(LocalPlayer().health, 0) << demo.map;
        // The file takes the map's name in lower case: MAP01 gives map01.inc.
        EXPECT_TRUE(M_WriteWholeFile(SampleFolder() + "/" + ToLower(demo.map) + ".inc", BytesOf(script)));
    }
}

}  // namespace

// The editions with episodes, played with their real pictures from an exit switch to each ending.
#include <gmock/gmock.h>

#include "core/console/command.h"
#include "game/flow/level_exit.h"
#include "support/paths.h"
#include "support/running_game.h"
#include "world/level_state.h"

namespace {

class Editions : public testing::TestWithParam<const char*> {
protected:
    // The tics after the release let the game see the button up, so that the next call counts as a
    // new press. One call takes four tics.
    void PressUse() {
        C_ExecuteText("+use");
        game.RunTics(2);
        C_ExecuteText("-use");
        game.RunTics(2);
    }

    // Deathmatch is on by default, so it has to be switched off here.
    RunningGame game{{"-iwad", SampleFolder() + "/editions/" + GetParam() + ".wad", "-warp", "1", "1", "-width", "320",
                      "-height", "200", "+set", "deathmatch", "0", "+set", "developer", "1"}};
};

TEST_P(Editions, ChartTheWayToTheNextLevel) {
    for (const std::string episode : {"E1", "E2", "E3"}) {
        C_ExecuteText("map " + episode + "M1");
        game.RunTics(5);
        // Nothing moves the player first, so the exit switch must be within reach of the start.
        PressUse();
        ASSERT_EQ(GamePhase, GP_Intermission) << game.Printed().Text();
        // Several presses, as one need not be enough to get through the intermission.
        for (int press = 0; press < 3; ++press) PressUse();
        game.RunTics(10);
        ASSERT_EQ(GamePhase, GP_Level) << game.Printed().Text();
        EXPECT_EQ(Level.mapName, episode + "M2");
    }
    EXPECT_FALSE(game.Printed().Contains("Could not place"));
}

TEST_P(Editions, HaveThePagesOfTheirEndings) {
    for (const std::string map : {"E1M8", "E2M8", "E3M8"}) {
        C_ExecuteText("map " + map);
        game.RunTics(2);
        // Leaves directly, with no need to reach the exit of an M8 map.
        G_LeaveToNextMap(0);
        game.RunTics(55);
        for (int press = 0; press < 2; ++press) PressUse();
        ASSERT_EQ(GamePhase, GP_Finale) << game.Printed().Text();
    }
}

// Each name is a wad in the editions sample folder, and every test runs once with each.
INSTANTIATE_TEST_SUITE_P(Sample, Editions, testing::Values("episodes", "raw_pages"));

}  // namespace

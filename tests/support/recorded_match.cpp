/*
 * Plays a scripted match while recording it, or replays that recording, and returns the final
 * state for comparison. RecordMatch must come first, because ReplayMatch reads the match.wad and
 * match.lmp that it leaves in the folder. The steering depends on the tic number alone, so it is
 * the same in every run.
 */
#include "support/recorded_match.h"

#include <random>

#include "core/console/buttons.h"
#include "core/console/command.h"
#include "core/math/random.h"
#include "core/math/tics.h"
#include "game/demos/recorder.h"
#include "game/flow/command_builder.h"
#include "game/flow/level_entry.h"
#include "support/running_game.h"
#include "support/simulation_state.h"
#include "support/works.h"

namespace {

constexpr std::uint32_t Seed = 5;
constexpr int MatchTics = Seconds(20);
constexpr int TicsPerMove = 8;
constexpr int TicsPerWeapon = Seconds(2);

// Weak monsters near the player make sure of blood and corpses.
content::MapBuilder MatchMap() {
    content::MapBuilder map =
        WorksMap({.floorFlat = "WATER1", .ceilingFlat = content::SkyFlat, .wall = "BRASS"}, "SW1IRON");
    // Six rows, from y 64 to 544, with a Sentry and a Wisp in each.
    for (int y = 64; y < 600; y += 96) {
        map.Thing(ActorType::Sentry, {240, y}, 180);
        map.Thing(ActorType::Wisp, {320, y}, 180);
    }
    return map;
}

// The player presses the switch, then roams and fires, with one weapon after another.
void SteerPlayer(int tic) {
    // A fresh generator for each tic, seeded by the move's number, holds a move for its whole
    // length: tics 16 to 23 all use seed 2 and draw the same values.
    std::mt19937 dice(tic / TicsPerMove);
    const bool roaming = tic >= TicsPerMove;
    for (const Button button : {Button::Forward, Button::MoveLeft, Button::Jump}) {
        ButtonStates[static_cast<int>(button)] = roaming && dice() % 2 == 0;
    }
    // Down on odd tics and up on even ones, so it counts as many presses, not one long one.
    ButtonStates[static_cast<int>(Button::Use)] = tic % 2 == 1;
    ButtonStates[static_cast<int>(Button::Attack)] = roaming;
    // The remainder is 0 to 200, so the motion lies between -100 and 100.
    G_SetMouseMotion(roaming ? static_cast<int>(dice() % 201) - 100 : 0, 0);
    if (tic % TicsPerWeapon == TicsPerWeapon - 1) C_ExecuteText("weapnext");
}

}  // namespace

std::string RecordMatch(const std::string& folder) {
    MatchMap().ToWad().Save(folder + "match.wad");
    RunningGame game(
        {"-file", folder + "match.wad", "-skill", "4", "+deathmatch", "0", "+dmflags", "0", "+sv_cheats", "1"});

    // As "-record" would, but with a seed that does not come from the clock.
    GameSeed = Seed;
    G_OpenDemoRecording(folder + "match.lmp");
    G_StartGameOnMap("MAP01");
    G_WriteDemoHeader();

    C_ExecuteText("give all; god; addbot; addbot; addbot; addbot");
    for (int tic = 0; tic < MatchTics; ++tic) {
        SteerPlayer(tic);
        game.RunTics(1);
    }
    G_FinishRecording();
    return DescribeSimulation();
}

std::string ReplayMatch(const std::string& folder, std::vector<std::string> switches, FunctionRef<void()> prepare) {
    switches.insert(switches.end(), {"-file", folder + "match.wad", "-timedemo", folder + "match.lmp"});
    RunningGame game(switches);
    prepare();
    // As many tics as were recorded, so that both descriptions are of the same moment.
    game.RunTics(MatchTics);
    return DescribeSimulation();
}

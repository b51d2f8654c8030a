/*
 * Calls specials directly, samples values tic by tic, and checks that a level taken back through a
 * snapshot plays on as it did before.
 */
#include "support/special_calls.h"

#include <tuple>

#include "core/math/random.h"
#include "game/saves/snapshots.h"
#include "play/level/level_loader.h"
#include "support/simulation_state.h"

bool RunSpecial(LineSpecial special, const SpecialArgs& args, AActor* actor, Line* line) {
    return P_RunSpecial(special, {line, actor, args}, FrontSide);
}

bool IsBusy(const Sector& sector) { return sector.floorEffect || sector.ceilingEffect; }

std::vector<int> Watch(TestLevel& level, int tics, FunctionRef<int()> value) {
    std::vector<int> values;
    for (int tic = 0; tic < tics; ++tic) {
        level.Run();
        values.push_back(value());
    }
    return values;
}

std::string DifferenceAfterReload(TestLevel& level, int tics) {
    G_StoreLevelSnapshot();
    // Copies, because the first run changes the originals.
    const auto outsideSnapshot = std::tuple(RandomSeeds, LevelTime, WorldVariables, gametic);
    level.Run(tics);
    const std::string uninterrupted = DescribeSimulation();

    P_LoadLevel(Level.mapName, 0);
    G_RestoreLevelSnapshot(false);
    // Comes after the load and the restore, so that whatever they did to these values is undone
    // before the second run.
    std::tie(RandomSeeds, LevelTime, WorldVariables, gametic) = outsideSnapshot;
    level.Run(tics);
    return FirstDifference(uninterrupted, DescribeSimulation());
}

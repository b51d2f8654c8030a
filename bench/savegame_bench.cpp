// Saving must fit into one tic (28 ms) with 8,000 actors, and grow in proportion to their number.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/saves/savegame.h"
#include "support/temp_folder.h"
#include "support/test_level.h"
#include "world/actor.h"

namespace {

// The file is a device, which leaves the disk out of the time. Each monster refers to its neighbour in the think
// order: to the earlier one, or to the later one, which nests all their records inside one another.
void SaveGame(benchmark::State& state, bool nested) {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 8192, 8192));
    map.PlayerStart(1, {32, 32});
    TestLevel level(map);
    const TempFolder folder;
    folder.Enter();
    std::filesystem::create_symlink("/dev/null", G_SavegamePath(0));

    AActor* previous = &level.Player();
    for (int i = 0; i < state.range(0); ++i) {
        AActor& monster = level.Spawn(ActorType::Brinekin, {128 + i % 128 * 60, 128 + i / 128 * 60}, i);
        if (nested) {
            previous->target = &monster;
        } else {
            monster.target = previous;
        }
        previous = &monster;
    }
    for (auto _ : state) G_WriteSavegame(0);
    state.SetComplexityN(state.range(0));
}

void Crowds(benchmark::internal::Benchmark* sizes) {
    sizes->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
}

}  // namespace

BENCHMARK_CAPTURE(SaveGame, Flat, false)->Apply(Crowds);
BENCHMARK_CAPTURE(SaveGame, Nested, true)->Apply(Crowds);

// Saving must fit into one tic (28 ms) with 8,000 actors, and grow in proportion to their number.

#include <benchmark/benchmark.h>

#include "game/saves/snapshots.h"
#include "support/test_level.h"
#include "world/actor.h"

namespace {

// The snapshot is all of a savegame that grows with the level. Each monster refers to its neighbour in the think
// order: to the earlier one, or to the later one, which nests all their records inside one another.
void SnapshotLevel(benchmark::State& state, bool nested) {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 8192, 8192));
    map.PlayerStart(1, {32, 32});
    TestLevel level(map);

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
    for (auto _ : state) G_StoreLevelSnapshot();
    state.SetComplexityN(state.range(0));
    G_FreeLevelSnapshots();
}

void Crowds(benchmark::internal::Benchmark* sizes) {
    sizes->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
}

}  // namespace

BENCHMARK_CAPTURE(SnapshotLevel, Flat, false)->Apply(Crowds);
BENCHMARK_CAPTURE(SnapshotLevel, Nested, true)->Apply(Crowds);

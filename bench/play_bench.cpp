// The speed of loading a level and of running it without drawing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "allocations.h"
#include "core/config/command_line.h"
#include "play/actors/states.h"
#include "play/level/level_loader.h"
#include "support/test_level.h"

namespace {

using content::Box;

constexpr int YardSide = 512;

// A square of yards that open into each other, each with a pillar, a platform and a step up from its neighbour.
content::MapBuilder Yards(int perSide) {
    content::MapBuilder map;
    for (int row = 0; row < perSide; ++row) {
        for (int column = 0; column < perSide; ++column) {
            const int x = column * YardSide;
            const int y = row * YardSide;
            map.Room(Box(x, y, x + YardSide, y + YardSide), {.floor = (row + column) % 2 * 8, .ceiling = 192});
            map.Pillar(Box(x + 232, y + 232, x + 280, y + 280));
            map.Room(Box(x + 32, y + 416, x + 96, y + 480), {.floor = 16, .ceiling = 160});
        }
    }
    const int middle = perSide / 2 * YardSide;
    map.PlayerStart(1, {middle + 256, middle + 40});
    return map;
}

// The time per line should not grow with the map. The second argument asks for the blockmap to be built.
void LoadLevel(benchmark::State& state) {
    TestLevel level(Yards(static_cast<int>(state.range(0))));
    if (state.range(1)) CommandLine.Append("-blockmap");
    for (auto _ : state) P_LoadLevel("MAP01", 0);
    CommandLine.Replace({"ulmaris"});

    const auto lines = static_cast<double>(Lines.size());
    state.counters["lines"] = lines;
    state.counters["per_line"] = {lines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(LoadLevel)->ArgsProduct({{8, 16, 32}, {0, 1}})->Unit(benchmark::kMillisecond);

constexpr int MonstersPerYard = 16;

void SpawnHunters(TestLevel& level, int count, int perSide) {
    constexpr ActorType Kinds[] = {ActorType::Sentry, ActorType::Brinekin, ActorType::Snapper, ActorType::Drifter};
    for (int i = 0; i < count; ++i) {
        const int yard = i / MonstersPerYard;
        const content::Point corner{yard % perSide * YardSide, yard / perSide * YardSide};
        AActor& monster = level.Spawn(Kinds[i % 4], corner + content::Point{64 + i % 4 * 128, 48 + i / 4 % 4 * 100});
        monster.health = 1'000'000;  // so that their number holds while they hit each other
        monster.target = &level.Player();
        P_EnterActorState(monster, monster.info->seeState);
    }
}

// Awake monsters, at one density whatever their number, hunt a player who runs in circles and fires.
// Wanted: 50 times real time with 1,000; with 8,000, at most 1.5 times the cost per monster; no allocations.
void HuntingMonsters(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int perSide = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count) / MonstersPerYard)));
    TestLevel level(Yards(perSide));
    level.Record().cheats = Cheat::God;
    DmFlags = DmFlag::InfiniteAmmo;
    SpawnHunters(level, count, perSide);
    const PlayerCommand command{.buttons = BT_Attack, .yaw = 400, .forward = RunMove};
    level.Run(Seconds(5), command);

    const std::int64_t allocationsBefore = AllocationCount();
    for (auto _ : state) level.Run(1, command);
    const std::int64_t allocations = AllocationCount() - allocationsBefore;

    using benchmark::Counter;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["times_real_time"] = {1.0 / TicRate, Counter::kIsIterationInvariantRate};
    state.counters["per_monster_tic"] = {static_cast<double>(count),
                                         Counter::kIsIterationInvariantRate | Counter::kInvert};
}
BENCHMARK(HuntingMonsters)->Arg(1000)->Arg(8000)->Iterations(Seconds(20))->Unit(benchmark::kMicrosecond);

}  // namespace

// How fast a level full of awake monsters runs without drawing, and how the cost of an actor grows with their number.

#include <benchmark/benchmark.h>

#include <cmath>

#include "play/monsters/noise.h"
#include "support/test_level.h"

namespace {

constexpr int Spacing = 128;  // one monster to each square of this side
constexpr int PillarSpacing = 4 * Spacing;
constexpr int MeasuredSeconds = 30;

using enum ActorType;
constexpr ActorType Horde[] = {Sentry, Warden,  Gunner, Brinekin, Snapper,  Drifter, Golem,
                               Boiler, Strider, Hive,   Skitter,  Colossus, Wisp,    Mender};

// A pillared hall with the player in the middle.
content::MapBuilder Hall(int monsters) {
    const int perRow = static_cast<int>(std::ceil(std::sqrt(monsters)));
    const int side = perRow * Spacing;
    content::MapBuilder map;
    map.Room(content::Box(0, 0, side, side));
    for (int x = PillarSpacing; x < side; x += PillarSpacing) {
        for (int y = PillarSpacing; y < side; y += PillarSpacing)
            map.Pillar(content::Box(x - 24, y - 24, x + 24, y + 24));
    }
    for (int i = 0; i < monsters; ++i) {
        map.Thing(Horde[i % std::size(Horde)],
                  {i % perRow * Spacing + Spacing / 2, i / perRow * Spacing + Spacing / 2});
    }
    const int middle = side / 2 / PillarSpacing * PillarSpacing + PillarSpacing / 2;
    map.PlayerStart(1, {middle, middle});
    return map;
}

void AwakeMonsters(benchmark::State& state) {
    const auto monsters = static_cast<int>(state.range(0));
    TestLevel level(Hall(monsters));
    Multiplayer = true;  // the dearer case: a monster tests its line of sight at every step
    // They fight one another too, and must all be there at the end.
    for (AActor& actor : FActorScan()) actor.flags2.Set(ActorFlag2::INVULNERABLE);
    level.Record().cheats = Cheat::God;
    P_RaiseAlarm(level.Player(), level.Player());
    level.Run(Seconds(1));

    for ([[maybe_unused]] auto tic : state) level.Run();

    using benchmark::Counter;
    const auto tics = static_cast<double>(state.iterations());
    state.counters["times_real_time"] = Counter(tics / TicRate, Counter::kIsRate);
    state.counters["per_monster_tic"] = Counter(tics * monsters, Counter::kIsRate | Counter::kInvert);
}
BENCHMARK(AwakeMonsters)->Arg(1000)->Arg(8000)->Iterations(Seconds(MeasuredSeconds))->Unit(benchmark::kMicrosecond);

}  // namespace

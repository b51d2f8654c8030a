// How fast a match of sixteen bots runs without drawing. The corpses stay, so the longer match is the harder one.

#include <benchmark/benchmark.h>

#include "core/config/command_line.h"
#include "support/bot_match.h"

namespace {

// Each iteration is one tic; building the level and adding the bots stay outside the timing.
// Whatever the level depends on must be set before the call.
void PlayMatch(benchmark::State& state, const content::MapBuilder& map) {
    TestLevel level(map, {.deathmatch = true, .dmflags = DmFlag::ItemsRespawn});
    for (int slot = 0; slot < MaxBots; ++slot) {
        Bots[slot].team = slot % 2 == 0 ? "red" : "blue";
        BOT_AddOne();
    }
    for ([[maybe_unused]] auto tic : state) level.Run();

    // Game time played, which the rate counter divides by the measured time: 120 seconds of play
    // in 2 shows as 60.
    const auto seconds = static_cast<double>(state.iterations()) / TicRate;
    state.counters["times_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    state.counters["bodies"] = level.Count(ActorType::Bot);
}

void BotDeathmatch(benchmark::State& state) { PlayMatch(state, Armoury()); }
// The name gives the match's length in minutes: 120 seconds are 2.
BENCHMARK(BotDeathmatch)->Name("BotDeathmatch/2")->Iterations(Seconds(120))->Unit(benchmark::kMicrosecond);
BENCHMARK(BotDeathmatch)->Name("BotDeathmatch/20")->Iterations(Seconds(1200))->Unit(benchmark::kMicrosecond);

void BotFlagMatch(benchmark::State& state) {
    // Kept so that -ctf does not carry over into benchmarks that run later in the same process;
    // teamplay is switched off again for the same reason.
    const DArgs arguments = CommandLine;
    const TempFolder folder;
    UseRoute(folder, TwoFortsRoute());
    CommandLine.Append("-ctf");
    teamplay.SetAtOnce("1");
    PlayMatch(state, TwoForts());
    teamplay.SetAtOnce("0");
    CommandLine = arguments;
}
BENCHMARK(BotFlagMatch)->Iterations(Seconds(600))->Unit(benchmark::kMicrosecond);

}  // namespace

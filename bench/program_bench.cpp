// The real program in the sample game's first level at 640 x 400, on the dummy drivers: how soon it shows a frame, and
// how much memory and processor time it takes while the music plays.

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>

#include "core/text/strings.h"
#include "host/clock.h"
#include "support/program.h"

namespace {

constexpr int PatienceSeconds = 10;
constexpr int SettlingSeconds = 2;
constexpr int MeasuredSeconds = 20;

// The player turns on the spot, so that no two frames are alike.
const std::vector<std::string> Arguments{"-width",      "640", "-height",  "400", "-skill", "3",
                                         "+deathmatch", "0",   "+dmflags", "0",   "+left"};

double SecondsSince(std::int64_t microseconds) {
    return static_cast<double>(host::Microseconds() - microseconds) / 1e6;
}

// Of all its threads.
double ProcessorSeconds(const Program& program) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(program.ProcessId(), &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// 0 when the program has ended.
double PeakResidentMegabytes(const Program& program) {
    std::ifstream status("/proc/" + std::to_string(program.ProcessId()) + "/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

bool AwaitNextFrame(const Program& program) {
    const auto isSaved = [&](int frame) { return program.Folder().Has(Format("SDL_window1-%08d.bmp", frame)); };
    int next = 1;
    while (isSaved(next)) ++next;
    for (int waited = 0; waited < PatienceSeconds * 1000 && !isSaved(next); ++waited) host::SleepMilliseconds(1);
    return isSaved(next);
}

// The dummy driver can write each frame to a file as it is presented. Start-up shows the console, so the frame that
// counts is the one after the first tic, which is when a chat line from the command line is printed.
void FirstFrame(benchmark::State& state) {
    std::vector<std::string> arguments = Arguments;
    arguments.insert(arguments.end(), {"+say", "underway"});
    for ([[maybe_unused]] auto run : state) {
        Program program;
        program.SetEnvironment("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1");
        const std::int64_t start = host::Microseconds();
        program.Start(arguments);
        if (!program.AwaitLogged(": underway", PatienceSeconds) || !AwaitNextFrame(program)) {
            return state.SkipWithError("no frame was shown");
        }
        state.SetIterationTime(SecondsSince(start));
        state.counters["processor_ms"] = ProcessorSeconds(program) * 1000;
    }
}
BENCHMARK(FirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void Playing(benchmark::State& state) {
    Program program;
    program.Start(Arguments);
    host::SleepMilliseconds(SettlingSeconds * 1000);

    const std::int64_t start = host::Microseconds();
    const double spentBefore = ProcessorSeconds(program);
    for ([[maybe_unused]] auto second : state) host::SleepMilliseconds(1000);
    const double spent = ProcessorSeconds(program) - spentBefore;

    const double megabytes = PeakResidentMegabytes(program);
    if (megabytes == 0) return state.SkipWithError("the program ended");
    state.counters["resident_mb"] = megabytes;
    state.counters["core_percent"] = 100 * spent / SecondsSince(start);
}
BENCHMARK(Playing)->Iterations(MeasuredSeconds)->Unit(benchmark::kSecond);

}  // namespace

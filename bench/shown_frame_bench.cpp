// The real program in a window on an X server of its own: the time from one frame to the next when each is drawn and
// shown, against the bare loop over the larger of the frame and the picture in the window; and the share of a core
// that it takes while nothing moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>

#include "bare_loop.h"
#include "content/kit/map_builder.h"
#include "content/kit/shapes.h"
#include "core/text/strings.h"
#include "game/demos/demo_format.h"
#include "host/clock.h"
#include "support/program.h"
#include "support/virtual_desktop.h"
#include "world/map_record.h"
#include "world/net_commands.h"

namespace {

constexpr int DemoBeats = 250;  // of four tics each
constexpr int TicsPerBeat = 4;
constexpr int Runs = 3;
constexpr int IdleSettlingSeconds = 3;
constexpr int IdleSeconds = 10;

// A plain hall with rows of pickups on its floor, and nothing in it that moves.
content::WadFile HallFile() {
    content::MapBuilder map(content::MapFormat::Classic);
    map.AlignTextures();
    map.Room(content::Box(-1024, -1024, 1024, 1024),
             {.ceiling = 192, .floorFlat = "FLAGS", .ceilingFlat = "COFFER", .wall = "BASALTB"});
    constexpr ActorType Pickups[] = {ActorType::HealthBonus, ActorType::ArmorBonus, ActorType::Clip,
                                     ActorType::SmallHealth};
    int count = 0;
    for (int y = -768; y <= 768; y += 256) {
        for (int x = -768; x <= 768; x += 256) map.Thing(Pickups[count++ % std::size(Pickups)], {x, y});
    }
    map.PlayerStart(1, {0, -960}, 90);
    content::WadFile wad;
    map.AddTo(wad, "MAP20");
    return wad;
}

// The player walks slowly round in a wide circle, so that no two frames are alike.
ByteVector HallDemo() {
    ByteWriter file;
    const std::size_t form = Proto_OpenChunk(ChunkId::Form, file);
    file.Text(ChunkId::DemoForm);
    const std::size_t header = Proto_OpenChunk(ChunkId::Header, file);
    file.BE16(CurrentDemoVersion);
    file.BE16(OldestVersionToPlayOurs);
    file.FixedText("MAP20", MapNameLength);
    file.BE32(1);
    file.U8(0);
    Proto_CloseChunk(header, file);
    const std::size_t info = Proto_OpenChunk(ChunkId::UserInfo, file);
    file.U8(0);
    file.TerminatedText(R"(\name\Walker\autoaim\5000\color\40 cf 0\skin\base\team\\gender\male)");
    Proto_CloseChunk(info, file);
    const std::size_t settings = Proto_OpenChunk(ChunkId::Settings, file);
    file.TerminatedText(R"(\skill\2\deathmatch\0\dmflags\0\teamplay\0\fraglimit\0\timelimit\0)");
    Proto_CloseChunk(settings, file);
    const std::size_t body = Proto_OpenChunk(ChunkId::Body, file);
    for (int beat = 0; beat < DemoBeats; ++beat) {
        constexpr int YawForwardAndSide = 0x1C;
        file.U8(static_cast<std::uint8_t>(NetCommandCode::EntryEnd));
        file.U8(YawForwardAndSide);
        for (const int field : {160, 12 * 256, 0}) file.BE16(field);  // turn, forward, side
        file.U8(static_cast<std::uint8_t>(NetCommandCode::DemoRepeat));
        file.U8(TicsPerBeat - 2);
    }
    file.U8(static_cast<std::uint8_t>(NetCommandCode::DemoEnd));
    Proto_CloseChunk(body, file);
    Proto_CloseChunk(form, file);
    return file.data;
}

struct Size {
    int width;
    int height;
};

// As the program places it: the window is the largest whole multiple of the picture's shape that takes at most 90% of
// the desktop, or the largest in that shape that fits there when not even one does.
Size PictureInWindow(Size desktop, Size frame) {
    const Size shape{frame.width, frame.width * 200 == frame.height * 320 ? frame.width * 3 / 4 : frame.height};
    const Size room{desktop.width * 9 / 10, desktop.height * 9 / 10};
    const int factor = std::min(room.width / shape.width, room.height / shape.height);
    if (factor > 0) return {shape.width * factor, shape.height * factor};
    const int height = room.width * shape.height / shape.width;
    return height <= room.height ? Size{room.width, height}
                                 : Size{room.height * shape.width / shape.height, room.height};
}

// Milliseconds a frame, or 0 when the demo did not finish.
double TimedDemo(const VirtualDesktop& desktop, Size frame, bool shown) {
    Program program;
    desktop.Host(program);
    // The wipe into the level runs for about a second of the clock, however fast the frames are, so it is left out of
    // the cost of a frame.
    program.SetAutoexec("fullscreen 0\nwipetype 0\n");
    content::WadFile wad = HallFile();
    wad.Add("HALLDEMO", HallDemo());
    program.Folder().Write("hall.wad", wad.Bytes());
    std::vector<std::string> arguments{"-file",     "hall.wad",
                                       "-timedemo", "HALLDEMO",
                                       "-width",    std::to_string(frame.width),
                                       "-height",   std::to_string(frame.height)};
    if (!shown) arguments.push_back("-noblit");
    // The result is a fatal error, whose message box would wait for a click.
    program.Start(arguments);
    const bool finished = program.AwaitLogged("timed ");
    program.SendSignal(SIGKILL);
    const std::string text = program.Wait().log;
    int tics = 0;
    int realTics = 0;
    const std::size_t at = text.find("timed ");
    if (!finished || at == std::string::npos ||
        std::sscanf(text.c_str() + at, "timed %d gametics in %d realtics", &tics, &realTics) != 2 || tics == 0) {
        return 0;
    }
    return realTics * 1000.0 / 35 / tics;
}

void ShownFrame(benchmark::State& state) {
    const Size desktopSize{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const Size frame{static_cast<int>(state.range(2)), static_cast<int>(state.range(3))};
    const Size picture = PictureInWindow(desktopSize, frame);
    const VirtualDesktop desktop(desktopSize.width, desktopSize.height);
    double shown = 1e9;
    double drawn = 1e9;
    for ([[maybe_unused]] auto run : state) {
        shown = std::min(shown, TimedDemo(desktop, frame, true));
        drawn = std::min(drawn, TimedDemo(desktop, frame, false));
        if (shown == 0 || drawn == 0) return state.SkipWithError("the demo did not finish");
        state.SetIterationTime(shown / 1000);
    }
    const bool pictureIsLarger = picture.width * picture.height > frame.width * frame.height;
    const double loop = bench::BareLoopMilliseconds(pictureIsLarger ? picture.width : frame.width,
                                                    pictureIsLarger ? picture.height : frame.height);
    state.counters["picture_width"] = picture.width;
    state.counters["picture_height"] = picture.height;
    state.counters["loop_ms"] = loop;
    state.counters["shown_ms"] = shown;
    state.counters["drawn_ms"] = drawn;
    state.counters["shown_ratio"] = shown / loop;
    state.counters["drawn_ratio"] = drawn / loop;
}
// Desktop, then frame: a window smaller than the frame, two enlarged pictures, and a frame shrunk to fit.
BENCHMARK(ShownFrame)
    ->Args({1366, 768, 1280, 800})
    ->Args({1920, 1080, 1280, 800})
    ->Args({1920, 1080, 640, 400})
    ->Args({1920, 1080, 1280, 1024})
    ->UseManualTime()
    ->Iterations(Runs)
    ->Unit(benchmark::kMillisecond);

double ProcessorSeconds(int process) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The first level shown, and nothing pressed.
void Idle(benchmark::State& state) {
    const VirtualDesktop desktop(1920, 1080);
    Program program;
    desktop.Host(program);
    program.SetAutoexec("fullscreen 0\n");
    program.Start({"-width", std::to_string(state.range(0)), "-height", std::to_string(state.range(1)), "-skill", "3",
                   "+deathmatch", "0", "+dmflags", "0"});
    host::SleepMilliseconds(IdleSettlingSeconds * 1000);
    const std::int64_t start = host::Microseconds();
    const double spentBefore = ProcessorSeconds(program.ProcessId());
    for ([[maybe_unused]] auto second : state) host::SleepMilliseconds(1000);
    const double spent = ProcessorSeconds(program.ProcessId()) - spentBefore;
    const double seconds = static_cast<double>(host::Microseconds() - start) / 1e6;
    if (spent <= 0) return state.SkipWithError("the program ended");
    state.counters["core_percent"] = 100 * spent / seconds;
}
BENCHMARK(Idle)->Args({640, 400})->Args({1280, 800})->Iterations(IdleSeconds)->Unit(benchmark::kSecond);

}  // namespace

// What it costs to show one frame in a window, against the bare loop over the larger of the frame and the picture.
// Every frame differs from the one before in every row. Where the window's pixels are sent from a thread of their own,
// each frame waits for the one before it to be sent, so the time is that of the sending.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

#include "bare_loop.h"
#include "host/display.h"
#include "support/virtual_desktop.h"

namespace {

constexpr int Frames = 300;

// Frames of `size`, on the desktop that SDL_VIDEODRIVER and DISPLAY name.
void Present(benchmark::State& state, host::Size size) {
    host::Display display("benchmark");
    const bool tallPixels = size.width * 200 == size.height * 320;
    display.Open({size.width, tallPixels ? size.width * 3 / 4 : size.height}, false);

    std::minstd_rand random(1);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.width) * (size.height + 1));
    for (std::uint8_t& pixel : pixels) pixel = static_cast<std::uint8_t>(random());
    std::array<std::uint32_t, 256> palette{};
    for (std::uint32_t& color : palette) color = random() & 0xFFFFFF;

    // The window has the picture's own shape.
    int window = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(1), &window, &windowHeight);
    std::vector<double> times;
    for ([[maybe_unused]] auto round : state) {
        for (int frame = 0; frame < Frames; ++frame) {
            // The frame moves down a row, so that each of its rows changes.
            const std::uint8_t* first = pixels.data() + (frame % 2) * size.width;
            const auto start = std::chrono::steady_clock::now();
            display.Present({first, size, size.width}, palette);
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            times.push_back(spent.count());
        }
    }
    std::ranges::sort(times);
    const bool pictureIsLarger = window * windowHeight > size.width * size.height;
    const double loop = bench::BareLoopMilliseconds(pictureIsLarger ? window : size.width,
                                                    pictureIsLarger ? windowHeight : size.height);
    state.counters["window_width"] = window;
    state.counters["window_height"] = windowHeight;
    state.counters["best_ms"] = times.front();
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["loop_ms"] = loop;
    state.counters["median_over_loop"] = times[times.size() / 2] / loop;
}

void PresentFrame(benchmark::State& state) {
    const VirtualDesktop desktop(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", desktop.Name().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    Present(state, {static_cast<int>(state.range(2)), static_cast<int>(state.range(3))});
}
BENCHMARK(PresentFrame)
    ->Args({1366, 768, 1280, 800})
    ->Args({1920, 1080, 1280, 800})
    ->Args({1920, 1080, 640, 400})
    ->Args({1920, 1080, 1280, 1024})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The conversion alone, in the dummy driver's window on its desktop of 1024 x 768, which the desktop does not copy.
void ConvertFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Present(state, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
}
BENCHMARK(ConvertFrame)
    ->Args({320, 200})
    ->Args({640, 400})
    ->Args({1280, 800})
    ->Args({1280, 1024})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

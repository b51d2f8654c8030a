// What it costs to show one frame, here on the dummy driver's desktop of 1024 x 768.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

#include "host/display.h"

namespace {

void PresentFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const host::Size size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    host::Display display("benchmark");
    display.Open({size.width, size.width * 3 / 4}, true);
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.width) * size.height);
    const std::array<std::uint32_t, 256> palette{};
    for ([[maybe_unused]] auto frame : state) display.Present({pixels.data(), size, size.width}, palette);
}
BENCHMARK(PresentFrame)->Args({320, 200})->Args({640, 400})->Args({1280, 800})->Unit(benchmark::kMicrosecond);

}  // namespace

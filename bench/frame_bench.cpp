// A frame at 1280 x 1024, measured against a bare loop that writes every pixel once.
#include <benchmark/benchmark.h>

#include <ctime>

#include "allocations.h"
#include "core/console/command.h"
#include "render/canvas/screen.h"
#include "render/textures/colormaps.h"
#include "render/textures/flats.h"
#include "render/view/frame.h"
#include "render/view/visible_sprites.h"
#include "support/view_stage.h"
#include "world/player.h"

namespace {

constexpr int Width = 1280;
constexpr int Height = 1024;
constexpr int Figures = 50;

// The view moves from frame to frame, so that the processor cannot learn one picture by heart.
constexpr int Viewpoints = 32;

// One texel and one colormap look-up for each pixel, row by row.
[[gnu::noinline]] void BareLoop(const DCanvas& screen, const std::uint8_t* flat, const std::uint8_t* colormap) {
    for (int y = 0; y < Height; ++y) {
        std::uint8_t* const pixels = screen.Row(y);
        const std::uint8_t* const texels = flat + y % FlatSide * FlatSide;
        for (std::size_t x = 0; x < Width; ++x) pixels[x] = colormap[texels[x % FlatSide]];
    }
}

template <class Work>
double ProcessorSecondsOf(Work work) {
    const std::clock_t start = std::clock();
    for (int i = 0; i < Viewpoints; ++i) work(i);
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The courtyard and its hall hold a crowd, and the player a weapon.
void FrameAgainstBareLoop(benchmark::State& state, content::Point from, double degrees) {
    ViewStage stage(CourtyardMap(), StageLight::Fading);
    stage.SetMode(Width, Height);
    for (int i = 0; i < Figures; ++i) stage.Put({280 + i * 14, 512 + (i * 17 % 41 - 20) * (40 + i) / 10}, i * 77);
    static const ActorState held{.sprite = FigureSprite};
    LocalPlayer().weaponSprites[WeaponLayer::Weapon] = {.state = &held, .x = Units(160), .y = Units(200)};
    C_ExecuteText("r_drawplayersprites 1");

    const CanvasLock lock(*ScreenCanvas);
    double frames = 0;
    double loops = 0;
    double sprites = 0;
    std::int64_t allocations = 0;  // of the last round, by which time the work lists have grown
    for (auto _ : state) {
        const std::int64_t allocationsBefore = AllocationCount();
        loops += ProcessorSecondsOf([](int) { BareLoop(*ScreenCanvas, R_FlatPixels(0), R_ColormapBlock(0)); });
        const double seconds = ProcessorSecondsOf([&](int step) {
            stage.Look({from.x + step, from.y + step}, degrees - step * 0.5);
            stage.Render();
            sprites += static_cast<double>(VisSprites.size());
        });
        allocations = AllocationCount() - allocationsBefore;
        frames += seconds;
        state.SetIterationTime(seconds / Viewpoints);
    }
    const double count = static_cast<double>(state.iterations()) * Viewpoints;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["sprites"] = sprites / count;
    state.counters["loop_ms"] = loops / count * 1000;
    state.counters["frame_ms"] = frames / count * 1000;
    state.counters["ratio"] = frames / loops;
}

void Configure(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
}

// All fifty figures are in view, 150 to 850 units away.
BENCHMARK_CAPTURE(FrameAgainstBareLoop, Crowd, {100, 500}, 8)->Apply(Configure);
// Near walls fill the screen from top to bottom.
BENCHMARK_CAPTURE(FrameAgainstBareLoop, Corner, {90, 720}, 175)->Apply(Configure);

}  // namespace

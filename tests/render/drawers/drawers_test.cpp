/*
 * Compares the column and span drawers, pixel by pixel, with plain formulas for the texel each
 * pixel should show. A Target points the drawers' global state at a locked off-screen canvas, a
 * job then describes one column or span, and the drawer writes it. Jobs for the grouped columns
 * and the spans are random but come from fixed seeds, so a failure can be repeated.
 */
#include "render/drawers/drawers.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "render/canvas/canvas.h"
#include "render/drawers/quad_columns.h"
#include "render/palette/color.h"

namespace {

constexpr int Width = 2048;
constexpr int Height = 300;

// Points the drawers at an off-screen canvas.
class Target {
public:
    // The drawers find their destination through globals. The row addresses are taken under the
    // lock, so they hold good only while this object lives.
    explicit Target(int bits) : canvas(Width, Height, bits), lock(canvas) {
        R_SelectColumnDrawers(canvas.IsIndexed);
        R_AllocQuadBuffer(Height);
        RenderRowStep = canvas.RowBytes;
        RenderPixelStep = canvas.BytesPerPixel();
        RowStart.clear();
        ColumnOffset.clear();
        for (int y = 0; y < Height; ++y) RowStart.push_back(canvas.Row(y));
        for (int x = 0; x < Width; ++x) ColumnOffset.push_back(x * RenderPixelStep);
    }

    // Declared before the lock, so it is built first and destroyed last; the lock needs it at both
    // ends.
    DCanvas canvas;

private:
    CanvasLock lock;
};

template <class Value>
std::vector<Value> Counting(int count) {
    std::vector<Value> values(count);
    std::iota(values.begin(), values.end(), 0);
    return values;
}

// Each style is told by its pixel: lit (the colormap adds one), translated (and then lit), unlit, or one fill colour.
TEST(Drawers, GroupedColumnsHoldExactlyTheTexelsOfTheirRows) {
    // No multiple of four, and the first column varies from 0 to 3 below, so groups start and end
    // incomplete.
    constexpr int Columns = 11;
    constexpr std::uint8_t FillColor = 77;
    Target target(8);
    FourColumnMethod = true;
    // A texel equals its own position, so a pixel tells which texel was read.
    const auto identity = Counting<std::uint8_t>(256);
    std::vector<std::uint8_t> lighter(256), reversed(256);
    for (int i = 0; i < 256; ++i) {
        lighter[i] = static_cast<std::uint8_t>(i + 1);
        reversed[i] = static_cast<std::uint8_t>(255 - i);
    }
    const std::pair<ColumnStyle, std::uint8_t (*)(int)> styles[] = {
        {ColumnStyle::Plain, [](int texel) { return static_cast<std::uint8_t>(texel + 1); }},
        {ColumnStyle::Translated, [](int texel) { return static_cast<std::uint8_t>(255 - texel + 1); }},
        {ColumnStyle::Unlit, [](int texel) { return static_cast<std::uint8_t>(texel); }},
        {ColumnStyle::Fill, [](int) { return FillColor; }},
    };
    std::mt19937 random(1);
    for (const auto& [style, pixelOf] : styles) {
        for (int round = 0; round < 300; ++round) {
            target.canvas.FillRect(0, 0, Columns, Height, 0);
            std::vector<std::uint8_t> expected(Columns * Height);
            ColumnJob job{.ColumnSource = identity.data(),
                          .ColumnMask = 127,
                          .ColumnColormap = lighter.data(),
                          .ColumnTranslation = reversed.data(),
                          .DrawFlatColor = FillColor};
            R_PaintColumns(job, style, round % 4, Columns - 1, [&](ColumnDrawer draw) {
                // Runs in any order, overlapping or empty, from heavily shrunk to hugely enlarged.
                for (int runs = random() % 4; runs > 0; --runs) {
                    // A bottom above the top is an empty run and must draw nothing.
                    job.ColumnTop = random() % Height;
                    job.ColumnBottom = random() % Height;
                    job.ColumnFrac = random();
                    // % binds before >>, so the step starts below 2^18, which is four texels a
                    // row, and a shift of 13 brings it below 32 / 65536 of a texel.
                    job.ColumnStep = random() % (1 << 18) >> round % 14;
                    draw(job);
                    for (int y = job.ColumnTop; y <= job.ColumnBottom; ++y) {
                        // Positions are 16.16 fixed point and wrap at 128 texels: 0x18000 (1.5)
                        // after two rows of 0x8000 (0.5) is 2.5, texel 2. A later run overwrites
                        // an earlier one here, and has to do so on the canvas too.
                        expected[y * Columns + job.ColumnX] =
                            pixelOf((job.ColumnFrac + (y - job.ColumnTop) * job.ColumnStep) >> 16 & 127);
                    }
                }
            });
            // Compared only once R_PaintColumns has returned, so columns gathered in a group must
            // have reached the canvas by then.
            ASSERT_EQ(V_GetBlock(target.canvas, {0, 0, Columns, Height}), expected)
                << static_cast<int>(style) << " " << round;
        }
    }
}

TEST(Drawers, SpansStepBothCoordinatesExactlyAcrossTheWidestScreen) {
    Target target(32);
    const auto colors = Counting<Rgb>(256);
    std::mt19937 random(2);
    std::vector<std::uint8_t> flat(4096);
    for (std::uint8_t& texel : flat) texel = random();
    const auto coordinate = [&] { return static_cast<std::uint32_t>(random()); };
    for (int round = 0; round < 50; ++round) {
        const SpanJob job{5,
                          1,
                          Width - 1,
                          coordinate(),
                          coordinate(),
                          coordinate(),
                          coordinate(),
                          flat.data(),
                          reinterpret_cast<const std::uint8_t*>(colors.data())};
        R_SpanDrawer()(job);
        for (std::uint32_t i = 0; i < Width - 1; ++i) {
            const std::uint32_t x = job.SpanXFrac + i * job.SpanXStep, y = job.SpanYFrac + i * job.SpanYStep;
            // Coordinates wrap by 32-bit overflow, and their top six bits are the texel, 0 to 63:
            // 0x08000000 is texel 2. Multiplying by i exposes any drift from adding up steps over
            // 2047 pixels.
            ASSERT_EQ(target.canvas.Row<Rgb>(5)[i + 1], flat[(y >> 26) * 64 + (x >> 26)]);
        }
    }
}

TEST(Drawers, TrueColorColumnsInEveryStyle) {
    Target target(32);
    const std::uint8_t texel = 1;
    const std::uint8_t translation[] = {0, 2};
    const Rgb colors[] = {0, 0x204060, 0xFF00FF};
    const ColumnJob job{.ColumnBottom = Height - 1,
                        .ColumnSource = &texel,
                        .ColumnColormap = reinterpret_cast<const std::uint8_t*>(colors),
                        .ColumnTranslation = translation};
    // Texel 1 is colors[1], and its translation is colors[2]. Translucent averages with what lies
    // behind: (0x20 + 0x80) / 2 = 0x50. Fuzz ignores the texel and keeps three quarters of what is
    // there, 0x80 to 0x60.
    for (const auto& [style, expected] : {std::pair<ColumnStyle, Rgb>{ColumnStyle::Plain, 0x204060},
                                          {ColumnStyle::Translated, 0xFF00FF},
                                          {ColumnStyle::Translucent, 0x506070},
                                          {ColumnStyle::Fuzz, 0x606060}}) {
        // Painted afresh for each style, since translucent and fuzz depend on the pixels already
        // there.
        target.canvas.FillRect(0, 0, 2, Height, 0x808080);
        R_ColumnDrawers(style).toScreen(job);
        EXPECT_EQ(target.canvas.Row<Rgb>(1)[0], expected);
        EXPECT_EQ(target.canvas.Row<Rgb>(1)[1], 0x808080u);
        // Fuzz leaves out the rows that lack a neighbour.
        EXPECT_EQ(target.canvas.Row<Rgb>(Height - 1)[0], style == ColumnStyle::Fuzz ? 0x808080 : expected);
    }
}

}  // namespace

// The sea charts on which the episode editions show the way from level to level.
#include <algorithm>
#include <cmath>

#include "content/interface/interface.h"
#include "content/interface/scenery.h"
#include "content/kit/noise.h"

namespace content {
namespace {

// The engine fixes where the levels lie and how many frames each of its animations has.
struct Episode {
    Outline levels;
    std::vector<int> frameCounts;
};

const Episode Episodes[] = {
    {{{185, 164}, {148, 143}, {69, 122}, {209, 102}, {116, 89}, {166, 55}, {71, 56}, {135, 29}, {71, 24}},
     {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {{{254, 25}, {97, 50}, {188, 64}, {128, 78}, {214, 92}, {133, 130}, {208, 136}, {148, 140}, {235, 158}},
     {1, 1, 1, 1, 1, 1, 1, 3}},
    {{{156, 168}, {48, 154}, {174, 95}, {265, 75}, {130, 48}, {279, 23}, {198, 48}, {140, 25}, {281, 136}},
     {3, 3, 3, 3, 3, 3}},
};

constexpr int GridSpacing = 40;

// Land rises around every level, in terraces like the contour lines of a chart.
Color Ground(const Episode& episode, int x, int y, int seed) {
    double nearest = PageWidth;
    for (const Point level : episode.levels) nearest = std::min(nearest, Distance(level, {x, y}));
    const float height = 10 - static_cast<float>(nearest) + 22 * SolidNoise(x / 17.0f, y / 14.0f, seed);
    if (height > 0) return Shade(Ramp::Verdigris, height < 1.3f ? 5 : 11 - std::floor(height / 6));
    const bool onGrid = x % GridSpacing == 0 || y % GridSpacing == 0;
    return Shade(Ramp::Sea, std::min(13.0f, 10 - std::ceil(height / 9)) - (onGrid ? 1 : 0));
}

Image Chart(const Episode& episode, int seed) {
    Image chart(PageWidth, PageHeight);
    ForPixels(chart.Whole(), [&](int x, int y) { chart.Paint(x, y, Ground(episode, x, y, seed)); });
    // The ninth level is secret and lies off the route.
    for (std::size_t leg = 1; leg + 1 < episode.levels.size(); ++leg) {
        const Point from = episode.levels[leg - 1];
        const Point along = episode.levels[leg] - from;
        const int dots = static_cast<int>(Distance({}, along)) / 4;
        for (int dot = 0; dot < dots; ++dot) {
            chart.Paint(from.x + along.x * dot / dots, from.y + along.y * dot / dots, Shade(Ramp::Brass, 5));
        }
    }
    for (const Point level : episode.levels) Rivet(chart, level.x - 1, level.y - 1);
    FramePage(chart);
    return chart;
}

// Every frame has the same shape, because each must cover the one before.
Image Lamp(int frame) {
    return Outlined(Stencil({".ab.", "abbb", "bbbb", ".bb."},
                            {{'a', Shade(Ramp::Glow, 5 * frame)}, {'b', Shade(Ramp::Glow, 4 + 5 * frame)}}));
}

void AddMarkers(WadFile& wad) {
    const Image arrow = Outlined(Stencil(
        {"...a.......", "..aa.......", ".aaaaaaaaaa", "aaaaaaaaaaa", ".bbbbbbbbbb", "..bb.......", "...b......."},
        {{'a', Shade(Ramp::Flame, 3)}, {'b', Shade(Ramp::Flame, 8)}}));
    AddPicture(wad, "WIURH0", arrow, {-3, arrow.height / 2});
    AddPicture(wad, "WIURH1", Mirrored(arrow), {arrow.width + 3, arrow.height / 2});
    const Image cross = Outlined(Stencil({"aa...aa", "aaa.aaa", ".aaaaa.", "..aaa..", ".aaaaa.", "aaa.aaa", "aa...aa"},
                                         {{'a', Shade(Ramp::Red, 4)}}));
    AddPicture(wad, "WISPLAT", cross, {cross.width / 2, cross.height / 2});
}

}  // namespace

void AddEpisodeCharts(WadFile& wad) {
    for (int number = 0; number < std::ssize(Episodes); ++number) {
        const Episode& episode = Episodes[number];
        AddPicture(wad, Numbered("WIMAP", number), Chart(episode, number));
        for (int record = 0; record < std::ssize(episode.frameCounts); ++record) {
            for (int frame = 0; frame < episode.frameCounts[record]; ++frame) {
                AddPicture(wad, Numbered("WIA", number) + Numbered("", record, 2) + Numbered("", frame, 2),
                           Lamp(frame));
            }
        }
    }
    AddMarkers(wad);
}

}  // namespace content

#include "content/art/palette.h"

#include <algorithm>

namespace content {
namespace {

// Each ramp passes through four colours, five shades apart.
constexpr std::uint32_t RampStops[][4] = {
    {0xffffff, 0xa2a2a2, 0x4c4c4c, 0x080808},  // Grey
    {0x8f98a6, 0x575f6e, 0x2f3542, 0x0b0d12},  // Basalt
    {0xf2b08a, 0xb8623a, 0x6b2f1a, 0x1a0a06},  // Rust
    {0xf0e4c8, 0xb5a585, 0x6b604c, 0x1c1913},  // Sandstone
    {0xb88c60, 0x7d5836, 0x46301d, 0x100a06},  // Leather
    {0xfff0b0, 0xd4a843, 0x80601f, 0x211807},  // Brass
    {0xdce6ee, 0x93a3b0, 0x4e5b66, 0x12171b},  // Steel
    {0x8cf07a, 0x4aad45, 0x226428, 0x071a0b},  // Player
    {0xa8dcc4, 0x579c86, 0x2b574d, 0x091512},  // Verdigris
    {0x8cc8dc, 0x357f9c, 0x17445c, 0x040f18},  // Sea
    {0xe4fff6, 0x5cf5cc, 0x14b094, 0x053830},  // Glow
    {0xffa090, 0xe03428, 0x8a1414, 0x240505},  // Red
    {0xfffbd8, 0xffd23c, 0xff8418, 0xa83408},  // Flame
    {0xc4d070, 0x7a8c38, 0x404e20, 0x0e1208},  // Kelp
    {0xf4c0f0, 0xb060b8, 0x5e2c70, 0x170a20},  // Violet
    {0xb8d0ff, 0x4870f0, 0x2030a0, 0x080a30},  // Blue
};

constexpr int ShadesBetweenStops = 5;

Palette MakePalette() {
    std::array<Color, 256> colors;
    for (int index = 0; index < 256; ++index) {
        const auto& stops = RampStops[index / RampLength];
        const int shade = index % RampLength;
        const int stop = shade == RampLength - 1 ? 2 : shade / ShadesBetweenStops;
        const float share = static_cast<float>(shade - stop * ShadesBetweenStops) / ShadesBetweenStops;
        colors[index] = Mix(Rgb(stops[stop]), Rgb(stops[stop + 1]), share);
    }
    // The engine clears to index 0 and draws its frame-rate dots in index 255.
    colors[255] = colors[0];
    colors[0] = {};
    return Palette(colors);
}

}  // namespace

const Palette& SamplePalette() {
    static const Palette palette = MakePalette();
    return palette;
}

Color Shade(Ramp ramp, float shade) {
    // The first grey and the last blue have been given to the engine.
    const int brightest = ramp == Ramp::Grey ? 1 : 0;
    const int darkest = ramp == Ramp::Blue ? RampLength - 2 : RampLength - 1;
    shade = std::clamp<float>(shade, brightest, darkest);
    const int whole = std::min(static_cast<int>(shade), darkest - 1);
    return Mix(SamplePalette()[IndexOf(ramp, whole)], SamplePalette()[IndexOf(ramp, whole + 1)], shade - whole);
}

}  // namespace content

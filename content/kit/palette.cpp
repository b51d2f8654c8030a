#include "content/kit/palette.h"

#include <algorithm>
#include <limits>

namespace content {
namespace {

constexpr int LightLevels = 32;

bool InPlayerRamp(int index) { return index >= PlayerRampStart && index < PlayerRampStart + RampLength; }

Color Clamped(Color color) {
    return {std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f), std::clamp(color.b, 0.0f, 1.0f)};
}

// A wrong hue is noticed more readily than a wrong brightness, so it costs more.
float Difference(Color a, Color b, float hueWeight = 1) {
    const Color delta = a + b * -1;
    const float light = delta.Luminance();
    const float red = delta.r - light, green = delta.g - light, blue = delta.b - light;
    return light * light + hueWeight * (0.7f * red * red + 1.2f * green * green + 0.4f * blue * blue);
}

}  // namespace

std::uint8_t Palette::Nearest(Color color, bool withPlayerRamp) const {
    color = Clamped(color);
    int best = 0;
    float least = std::numeric_limits<float>::max();
    for (int index = 0; index < 256; ++index) {
        const float difference = Difference(color, colors[index]);
        if (difference >= least || index == ConsoleHoleIndex || (InPlayerRamp(index) && !withPlayerRamp)) continue;
        least = difference;
        best = index;
    }
    return static_cast<std::uint8_t>(best);
}

// A colour keeps to its own ramp while that has a shade of about the right brightness. The nearest match would hop
// from ramp to ramp, which shows as bands of another hue.
std::uint8_t Palette::Dimmed(int index, float brightness) const {
    constexpr float OwnRampHueWeight = 0.15f;
    const Color wanted = colors[index] * brightness;
    int best = Nearest(wanted, true);
    float least = Difference(wanted, colors[best]);
    const int rampStart = index - index % RampLength;
    for (int shade = rampStart; shade < rampStart + RampLength; ++shade) {
        const float difference = Difference(wanted, colors[shade], OwnRampHueWeight);
        if (difference >= least) continue;
        least = difference;
        best = shade;
    }
    return static_cast<std::uint8_t>(best);
}

ByteVector Palette::Lump() const {
    ByteWriter lump;
    for (const Color& color : colors) {
        for (const float channel : {color.r, color.g, color.b}) lump.U8(static_cast<int>(channel * 255 + 0.5f));
    }
    return lump.data;
}

ByteVector Palette::Colormap() const {
    ByteWriter lump;
    for (int level = 0; level < LightLevels; ++level) {
        const float brightness = 1 - static_cast<float>(level) / LightLevels;
        for (int index = 0; index < 256; ++index) lump.U8(Dimmed(index, brightness));
    }
    for (const Color& color : colors) {
        const float grey = 1 - color.Luminance();
        lump.U8(Nearest({grey, grey, grey}));
    }
    return lump.data;
}

}  // namespace content

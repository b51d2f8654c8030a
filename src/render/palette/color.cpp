/*
 * Does the arithmetic on colours: finding a palette's nearest entry, moving colours toward a
 * target, and converting between RGB and HSV. The first two work in integers on packed words, the
 * conversions in floats. No function keeps state between calls, so their order does not matter.
 */
#include "render/palette/color.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Compares sums of squared differences, at most 3 x 255 x 255 = 195075, which fits an int. An
// exact match ends the search, and an empty span gives 0.
std::uint8_t V_NearestPaletteColor(std::span<const Rgb> colors, Rgb wanted) {
    int nearestDistance = std::numeric_limits<int>::max();
    std::size_t nearest = 0;
    for (std::size_t index = 0; index < colors.size() && nearestDistance != 0; ++index) {
        const int red = RedOf(colors[index]) - RedOf(wanted);
        const int green = GreenOf(colors[index]) - GreenOf(wanted);
        const int blue = BlueOf(colors[index]) - BlueOf(wanted);
        const int distance = red * red + green * green + blue * blue;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = index;
        }
    }
    return static_cast<std::uint8_t>(nearest);
}

void V_BlendColors(std::span<const Rgb> source, std::span<Rgb> destination, Rgb target, int amount) {
    // The shift rounds down, for negative differences too: 10 toward 0 at amount 128 is 10 +
    // (-1280 >> 8) = 5. Amount 256 reaches the target exactly; beyond it a component could leave
    // its byte and wrap in MakeRgb.
    const auto toward = [amount](int from, int to) { return from + (amount * (to - from) >> 8); };
    std::ranges::transform(source, destination.begin(), [&](Rgb color) {
        return MakeRgb(toward(RedOf(color), RedOf(target)), toward(GreenOf(color), GreenOf(target)),
                       toward(BlueOf(color), BlueOf(target)));
    });
}

HsvColor V_RgbToHsv(const FloatColor& color) {
    const auto [red, green, blue] = color;
    const float value = std::max({red, green, blue});
    const float spread = value - std::min({red, green, blue});
    // Greys must leave here, before the divisions by the spread and, for black, by the value.
    if (spread == 0) return {0, 0, value};

    const float sextant = red == value     ? (green - blue) / spread
                          : green == value ? 2 + (blue - red) / spread
                                           : 4 + (red - green) / spread;
    const float hue = sextant * 60;
    // Hues between magenta and red come out negative: red 1, green 0, blue 0.5 gives -30, stored
    // as 330.
    return {hue < 0 ? hue + 360 : hue, spread / value, value};
}

FloatColor V_HsvToRgb(const HsvColor& color) {
    const auto [hue, saturation, value] = color;
    const float sextant = std::floor(hue / 60);
    const float within = hue / 60 - sextant;
    const float low = value * (1 - saturation);
    const float falling = value * (1 - saturation * within);
    const float rising = value * (1 - saturation * (1 - within));
    const FloatColor bySextant[] = {{value, rising, low},  {falling, value, low}, {low, value, rising},
                                    {low, falling, value}, {rising, low, value},  {value, low, falling}};
    // The remainder turns hue 360, sextant 6, back into red. The hue must not be negative, since
    // the cast is to an unsigned type.
    return bySextant[static_cast<std::size_t>(sextant) % std::size(bySextant)];
}

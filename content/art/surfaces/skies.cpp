// Skies: weather over a sea with far-off stacks of rock.

#include <algorithm>

#include "content/art/surfaces/surfaces.h"
#include "content/kit/noise.h"
#include "content/kit/space.h"

namespace content {
namespace {

constexpr int Width = 512, Height = 128, Horizon = 100;

struct Weather {
    Color zenith, horizon, cloud, litCloud;
    float cover;
    bool starry;
};

constexpr Weather Dusk{Rgb(0x0c2638), Rgb(0xe09c70), Rgb(0x2c3c50), Rgb(0xd89470), 0.5f, false};
constexpr Weather Night{Rgb(0x040f18), Rgb(0x1c6470), Rgb(0x0c202c), Rgb(0x44a098), 0.35f, true};
constexpr Weather Smoke{Rgb(0x1a0808), Rgb(0xd85818), Rgb(0x24100c), Rgb(0x983418), 0.7f, false};
constexpr Weather Overcast{Rgb(0x357f9c), Rgb(0xd0dce4), Rgb(0x6c7c8c), Rgb(0xdce6ee), 0.55f, false};

// Clouds flatten towards the horizon.
float CloudAt(int x, int y) { return TiledNoise(x / float{Width}, y * (y + 90) / 24000.0f, 8, 8, 11, 5); }

Color Air(const Weather& weather, int x, int y) {
    const float low = std::min(y / float{Horizon}, 1.0f);
    // One sine wave spans the 512 columns, so the sky's ends meet; the factor is 1 at column 128
    // and 0.5 at column 384.
    const float afterglow = 0.75f + 0.25f * Sine(x * 360.0f / Width);
    Color color = Mix(weather.zenith, weather.horizon, low * low * low * afterglow + 0.12f * low);
    // One draw places a star and the swapped one sets its brightness. Clouds are mixed in
    // afterwards and so hide stars.
    if (weather.starry && Chance(x, y) < 0.004f) color = Mix(color, Rgb(0xe4fff6), Chance(y, x));
    const float density = CloudAt(x, y);
    // Density that falls within two rows marks a cloud's lower edge, which is lit more strongly
    // towards the horizon.
    const float underside = std::clamp(9 * (density - CloudAt(x, y + 2)), 0.0f, 1.0f) * (0.25f + 0.75f * low);
    // More cover lowers the density at which cloud begins: 0.35 gives 0.545, 0.7 gives 0.37.
    const float thinnest = 0.72f - weather.cover / 2;
    return Mix(color, Mix(weather.cloud, weather.litCloud, underside), SmoothStep(thinnest, thinnest + 0.14f, density));
}

// Rows above the horizon; stepped, as basalt breaks.
float Skyline(int x, int range) {
    // Rounding x down to a multiple of 3 makes the steps. A noise of 0.6 gives 11.25 rows for
    // range 0 and 6.75 for range 1; a negative result means no rock in that column.
    return 75 * (TiledNoise(x / 3 * 3 / float{Width}, 0, 12, 1, 20 + range, 4) - 0.45f - 0.06f * range);
}

Color Scenery(const Weather& weather, int x, int y) {
    Color color = Air(weather, x, y);
    // Range 1 is painted over range 0 and takes less of the horizon colour, so it looks nearer.
    for (int range = 0; range < 2; ++range) {
        if (Horizon - y < Skyline(x, range))
            color = Mix(weather.cloud * 0.45f, weather.horizon, range == 0 ? 0.22f : 0.05f);
    }
    return color;
}

Image Sky(const Weather& weather) {
    Image sky(Width, Height);
    // Rows must be painted from the top down, because the sea reads the mirrored row above the
    // horizon: row 110 reads row 90, and the last, 127, reads row 73.
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float ripple = TiledNoise(x / float{Width}, y / float{Height}, 32, 128, 12, 2);
            const Color color = y <= Horizon ? Scenery(weather, x, y)
                                             : Mix(weather.zenith, sky.At(x, 2 * Horizon - y).color, 0.7f * ripple);
            sky.At(x, y) = {color, 1};
        }
    }
    return sky;
}

// The front layer of a double sky; black is see-through there.
Image DriftingClouds() {
    Image clouds(Width, Height, {});
    for (int y = 0; y < Horizon - 20; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The offset picks other clouds than Sky shows behind this layer. From row 45 to row
            // 80 up to 0.2 is taken off, so the clouds thin out before the layer ends.
            const float density = CloudAt(x + Width / 3, y + 30) - 0.2f * SmoothStep(45, Horizon - 20, y);
            if (density > 0.58f) clouds.Paint(x, y, Mix(Rgb(0x245868), Night.cloud, SmoothStep(0.58f, 0.68f, density)));
        }
    }
    return clouds;
}

}  // namespace

Surfaces Skies() {
    return {{"SKY1", Sky(Dusk)},
            {"SKY2", Sky(Night)},
            {"SKY3", Sky(Smoke)},
            {"SKY4", Sky(Overcast)},
            {"CLOUDS", DriftingClouds()}};
}

}  // namespace content

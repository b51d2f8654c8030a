/*
 * Blends the repeatable values of `Chance` between lattice points into smooth noise, nesting one
 * `Blend` per axis so that the innermost lambda looks up a value by all its cell numbers.
 */
#include "content/kit/noise.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

struct LatticePlace {
    int cell;
    float share;  // eased distance to the next cell

    explicit LatticePlace(float at)
        : cell(static_cast<int>(std::floor(at))), share(SmoothStep(0, 1, at - static_cast<float>(cell))) {}

    template <class ValueAt>
    [[nodiscard]] float Blend(ValueAt valueAt) const {
        return valueAt(cell) * (1 - share) + valueAt(cell + 1) * share;
    }
};

// Adding the period mends the negative remainder that C++ gives below 0: -1 with period 8 becomes
// 7.
int Wrapped(int value, int period) { return (value % period + period) % period; }

}  // namespace

// `from` may lie above `to`, which turns the rise into a fall, but the two must differ.
float SmoothStep(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float SolidNoise(float x, float y, float z) {
    const LatticePlace px(x), py(y), pz(z);
    return pz.Blend(
        [&](int k) { return py.Blend([&](int j) { return px.Blend([&](int i) { return Chance(i, j, k); }); }); });
}

float TiledNoise(float u, float v, int across, int down, int seed, int octaves) {
    float sum = 0, weights = 0, weight = 1;
    // Doubled counts stay whole, so the finer octaves tile as well.
    for (int octave = 0; octave < octaves; ++octave, across *= 2, down *= 2, weight /= 2) {
        const LatticePlace px(u * static_cast<float>(across)), py(v * static_cast<float>(down));
        sum += weight * py.Blend([&](int j) {
            return px.Blend([&](int i) { return Chance(Wrapped(i, across), Wrapped(j, down), seed * 8 + octave); });
        });
        weights += weight;
    }
    return sum / weights;
}

}  // namespace content

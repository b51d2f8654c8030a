// The sample game's palette: sixteen ramps of sixteen shades, each from bright to dark.
#pragma once

#include "content/kit/palette.h"

namespace content {

// The engine's three fixed remaps turn the player ramp into Rust, Leather and Steel, so those keep their places.
enum class Ramp {
    Grey,  // its first entry is black
    Basalt,
    Rust,
    Sandstone,
    Leather,
    Brass,
    Steel,
    Player,
    Verdigris,
    Sea,
    Glow,
    Red,
    Flame,
    Kelp,
    Violet,
    Blue,
};

// Shade 0 is the brightest, 15 the darkest.
constexpr int IndexOf(Ramp ramp, int shade) { return static_cast<int>(ramp) * RampLength + shade; }

const Palette& SamplePalette();

// A fraction blends two neighbours, and what lies beyond the ramp gives its nearer end.
Color Shade(Ramp ramp, float shade);

}  // namespace content

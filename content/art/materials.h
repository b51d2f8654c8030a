// What everything in the sample game is made of.
#pragma once

#include "content/kit/model.h"

namespace content {

// Names the surfaces that the sprite builders model with, as compile-time constants. A material
// holds a main colour, a second colour for its blotches, then shine and glow, in the order in
// which Dimmed in figure.cpp rebuilds one. The paints and metals leave glow out, and a few leave
// out shine as well, so those take the defaults of Material. Dimmed recognises PlayerCloth by its
// main colour, so no other material should share that colour.
constexpr Material Brass{Rgb(0xc09638), Rgb(0x94702a), 0.9f};
constexpr Material OldBrass{Rgb(0xa8832f), Rgb(0x4f8c76), 0.6f};
constexpr Material Copper{Rgb(0xb8623a), Rgb(0x8a4526), 0.8f};
constexpr Material Patina{Rgb(0x579c86), Rgb(0x376b5c), 0.3f};
constexpr Material Tin{Rgb(0xa3b1bc), Rgb(0x7c8a96), 0.8f};
constexpr Material Steel{Rgb(0x66747f), Rgb(0x4e5b66), 0.8f};
constexpr Material Iron{Rgb(0x414956), Rgb(0x323844), 0.5f};
constexpr Material RustyIron{Rgb(0x4a505c), Rgb(0x84422a), 0.3f};
constexpr Material Soot{Rgb(0x15181d), Rgb(0x101215), 0.3f};
constexpr Material Basalt{Rgb(0x626a79), Rgb(0x434a58)};
constexpr Material Sandstone{Rgb(0xb5a585), Rgb(0x8c7f66)};
constexpr Material Wood{Rgb(0x835c36), Rgb(0x5e4227), 0.2f};
constexpr Material Leather{Rgb(0x6e4d30), Rgb(0x573c25), 0.15f};
constexpr Material Canvas{Rgb(0xa89878), Rgb(0x8c7f66)};
constexpr Material Ivory{Rgb(0xe6dabe), Rgb(0xc4b594), 0.3f};
constexpr Material Kelp{Rgb(0x6c7e32), Rgb(0x485824), 0.3f};
constexpr Material Coral{Rgb(0xd4704a), Rgb(0xeea682), 0.3f};

constexpr Material RedEnamel{Rgb(0xb82420), Rgb(0x921816), 0.5f};
constexpr Material BlueEnamel{Rgb(0x3858d0), Rgb(0x2840b0), 0.6f};
constexpr Material YellowEnamel{Rgb(0xf0c43c), Rgb(0xd4a843), 0.6f};

// Matches only the palette's player ramp, which the engine recolours.
constexpr Material PlayerCloth{Rgb(0x42a23e), Rgb(0x388e37)};

// Lights: the first colour is the core, the second the edge.
constexpr Material SeaLight{Rgb(0xd0fff0), Rgb(0x14b094), 0, 1};
// With shine 0 and glow 1, a light loses far more brightness than a painted surface when Dimmed
// puts a dying figure out.
constexpr Material FireLight{Rgb(0xffe880), Rgb(0xe86010), 0, 1};
constexpr Material RedLight{Rgb(0xff7060), Rgb(0xb81c1c), 0, 1};
constexpr Material BlueLight{Rgb(0xb8d0ff), Rgb(0x3050d0), 0, 1};
constexpr Material VioletLight{Rgb(0xf4c0f0), Rgb(0x9048a0), 0, 1};
constexpr Material WhiteLight{Rgb(0xffffff), Rgb(0xf0dc98), 0, 1};

}  // namespace content

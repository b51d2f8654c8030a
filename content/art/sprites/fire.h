// Flames, flashes, smoke and spray, made of many small balls.
#pragma once

#include "content/art/materials.h"

namespace content {

// The colours of something that burns, from its heart to what is left of it.
struct Blaze {
    Color core, body, edge, smoke;

    // `heat` runs from 0 (smoke) to 1 (core).
    [[nodiscard]] Material At(float heat) const;
};

constexpr Blaze Fire{Rgb(0xfffbd8), Rgb(0xffc030), Rgb(0xe05410), Rgb(0x44302a)};
constexpr Blaze SeaFire{Rgb(0xf0fffa), Rgb(0x5cf5cc), Rgb(0x14a088), Rgb(0x0a4038)};
constexpr Blaze BlueFire{Rgb(0xffffff), Rgb(0x90b4ff), Rgb(0x3858d8), Rgb(0x182060)};
constexpr Blaze VioletFire{Rgb(0xfff0ff), Rgb(0xdc98e0), Rgb(0x9048a0), Rgb(0x381844)};
constexpr Blaze RedFire{Rgb(0xffe0c0), Rgb(0xff6850), Rgb(0xc02020), Rgb(0x400c0c)};
constexpr Blaze Steam{Rgb(0xffffff), Rgb(0xd0d8e0), Rgb(0x98a4b0), Rgb(0x606870)};

// All are built around the sculptor's origin; another `seed` gives another shape of the same kind.
void Fireball(const Sculptor& s, float radius, const Blaze& blaze, int seed);
void Flame(const Sculptor& s, float radius, float height, const Blaze& blaze, int seed);
void Flash(const Sculptor& s, float radius, const Blaze& blaze, int seed);  // a star across the x axis
void Arc(const Sculptor& s, Vec3 from, Vec3 to, float thickness, const Material& light, int seed);

// `age` runs from 0, small and hot, to 1, wide, thin and cold.
void Explosion(const Sculptor& s, float radius, float age, const Blaze& blaze);
void Spray(const Sculptor& s, float radius, float age, const Material& drops);

}  // namespace content

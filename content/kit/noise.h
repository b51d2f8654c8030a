// Repeatable randomness for art: the same arguments always give the same value, from 0 to 1.
#pragma once

#include <cstdint>

namespace content {

constexpr float Chance(int a, int b = 0, int c = 0) {
    std::uint32_t bits = static_cast<std::uint32_t>(a) * 0x9E3779B1u + static_cast<std::uint32_t>(b) * 0x85EBCA77u +
                         static_cast<std::uint32_t>(c) * 0xC2B2AE3Du + 0x27D4EB2Fu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
}

// From -1 to 1.
constexpr float SignedChance(int a, int b = 0, int c = 0) { return 2 * Chance(a, b, c) - 1; }

// Smooth blotches about one unit across.
float SolidNoise(float x, float y, float z);

// Blotches with finer ones on top that repeat seamlessly when `u` or `v` passes 1; so many fit across and down.
float TiledNoise(float u, float v, int across, int down, int seed, int octaves = 3);

// 0 up to `from`, 1 from `to` on, and a smooth rise between.
float SmoothStep(float from, float to, float value);

}  // namespace content

// The tables that mix two palette indexes into a third with one addition and one look-up.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "render/palette/color.h"

// Opacity runs from 0 to this.
inline constexpr int OpaqueLevel = 64;

// The nearest palette index for every colour of 5 bits a component, at red x 1024 + green x 32 + blue.
extern std::array<std::uint8_t, 32 * 32 * 32> Rgb15Index;

// Every palette colour at every opacity, as three 10-bit fields (red, blue, green) that can be added in one go.
using LevelRgbTable = std::array<std::uint32_t, PaletteSize>;
extern std::array<LevelRgbTable, OpaqueLevel + 1> LevelRgb;

void V_BuildBlendTables(std::span<const Rgb, PaletteSize> colors);

// The palette index for the sum of two `LevelRgb` entries whose levels add up to at most `OpaqueLevel`.
inline std::uint8_t V_IndexOfSum(std::uint32_t sum) {
    // With the low half of each field set, the AND gathers the three high halves into 15 bits.
    const std::uint32_t fields = sum | 0x1F07C1F;
    return Rgb15Index[fields & (fields >> 15)];
}

// `front` at that opacity over `back`.
inline std::uint8_t V_BlendIndexes(std::uint8_t front, std::uint8_t back, int level) {
    return V_IndexOfSum(LevelRgb[level][front] + LevelRgb[OpaqueLevel - level][back]);
}

// An even mix of two 32-bit pixels.
constexpr Rgb V_HalfBlend(Rgb first, Rgb second) { return (first >> 1 & 0x7F7F7F) + (second >> 1 & 0x7F7F7F); }

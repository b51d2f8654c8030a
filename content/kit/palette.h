// A 256-colour palette: matching colours to it, and the lumps that are derived from it.
#pragma once

#include <array>
#include <cstdint>

#include "content/kit/color.h"
#include "core/files/bytes.h"

namespace content {

// The engine replaces these entries, bright to dark, with each player's own colour.
constexpr int PlayerRampStart = 112;
constexpr int RampLength = 16;

// Index 0 is see-through in the front layer of a double sky, and this one in the console font.
constexpr int ConsoleHoleIndex = 0xF7;

class Palette {
public:
    explicit Palette(const std::array<Color, 256>& entries) : colors(entries) {}

    const Color& operator[](int index) const { return colors[index]; }

    // Never gives `ConsoleHoleIndex` or, unless asked to, an entry of the player ramp.
    [[nodiscard]] std::uint8_t Nearest(Color color, bool withPlayerRamp = false) const;

    [[nodiscard]] ByteVector Lump() const;

    // 32 light levels from full brightness to black, then inverse grey.
    [[nodiscard]] ByteVector Colormap() const;

private:
    [[nodiscard]] std::uint8_t Dimmed(int index, float brightness) const;

    std::array<Color, 256> colors;
};

}  // namespace content

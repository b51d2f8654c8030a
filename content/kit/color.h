// Colours as the generator paints with them, before they are matched to the palette.
#pragma once

#include <cstdint>

namespace content {

// Red, green and blue from 0 to 1; brighter values are allowed until the colour is matched.
struct Color {
    float r = 0, g = 0, b = 0;

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k}; }
    friend constexpr bool operator==(Color, Color) = default;

    [[nodiscard]] constexpr float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

constexpr Color Rgb(std::uint32_t hex) {
    return {static_cast<float>(hex >> 16 & 0xFF) / 255, static_cast<float>(hex >> 8 & 0xFF) / 255,
            static_cast<float>(hex & 0xFF) / 255};
}

// `from` at 0, `to` at 1.
constexpr Color Mix(Color from, Color to, float share) { return from * (1 - share) + to * share; }

}  // namespace content

// Colours as 0x00RRGGBB words: mixing them, matching them to a palette, and reading them from text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

using Rgb = std::uint32_t;

inline constexpr int PaletteSize = 256;
inline constexpr Rgb RgbBlack = 0x000000;
inline constexpr Rgb RgbWhite = 0xFFFFFF;

constexpr Rgb MakeRgb(int red, int green, int blue) {
    return static_cast<Rgb>((red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF));
}
constexpr int RedOf(Rgb color) { return static_cast<int>(color >> 16 & 0xFF); }
constexpr int GreenOf(Rgb color) { return static_cast<int>(color >> 8 & 0xFF); }
constexpr int BlueOf(Rgb color) { return static_cast<int>(color & 0xFF); }

// The index of the colour closest to `wanted`; the lowest index wins a tie.
std::uint8_t V_NearestPaletteColor(std::span<const Rgb> colors, Rgb wanted);

// Moves every colour toward `target` by amount / 256. The two spans may be the same.
void V_BlendColors(std::span<const Rgb> source, std::span<Rgb> destination, Rgb target, int amount);

struct HsvColor {
    float hue = 0;  // degrees
    float saturation = 0;
    float value = 0;
};

// Components from 0 to 1.
struct FloatColor {
    float red = 0;
    float green = 0;
    float blue = 0;
};

HsvColor V_RgbToHsv(const FloatColor& color);
FloatColor V_HsvToRgb(const HsvColor& color);

// Reads up to three hexadecimal words, such as "ff d7 00". A short word repeats: "f" is ff.
Rgb V_ParseColorString(std::string_view text);
// The same as the nearest index of a palette.
std::uint8_t V_ParseColorString(std::span<const Rgb> palette, std::string_view text);

// The colour string for a name in the "X11R6RGB" lump, whose absence is a recoverable error.
std::optional<std::string> V_LookupColorName(std::string_view name);

// A colour given by name or, failing that, as a colour string.
Rgb V_ColorFromText(std::string_view text);

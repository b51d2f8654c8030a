/*
 * Gives particle colours as indexes into the game's palette. P_InitParticleColors finds the
 * nearest palette entry for each shade and keeps it in a table, from which P_PaletteIndexOf then
 * answers without a search. The table holds zeros until that has run, so it must come before the
 * first particle is coloured.
 */
#include "play/effects/particle_colors.h"

#include "core/enum_array.h"
#include "play/effects/particles.h"
#include "render/palette/palette.h"

namespace {

using enum ParticleColor;

struct Shade {
    ParticleColor color;
    Rgb rgb;
};

constexpr Shade Shades[] = {
    {Gray, 0x555555},        {LightGray, 0xABABAB},   {DarkGray, 0x323232}, {PaleGray, 0xD2D2D2},
    {MidGray, 0x808080},     {Red, 0xFF0000},         {Green, 0x00C800},    {Blue, 0x0000FF},
    {Yellow, 0xFFFF00},      {Black, 0x000000},       {LightRed, 0xFF7F7F}, {LightGreen, 0x7FFF7F},
    {LightBlue, 0x7F7FFF},   {LightYellow, 0xFFFFB4}, {Purple, 0x7800A0},   {LightPurple, 0xC81EFF},
    {White, 0xFFFFFF},       {RailLight, 0x5151FF},   {RailBlue, 0x0000E3}, {RailDark, 0x000082},
    {RailDarkest, 0x000050}, {Orange, 0xFF7800},      {Amber, 0xFFAA00},    {DarkRed, 0x500000},
    {Flesh, 0x9A3131},       {DarkFlesh, 0x7D1818},
};

// Sized by Shades, so a new ParticleColor needs a shade as well.
EnumArray<ParticleColor, std::uint8_t, std::size(Shades)> paletteIndexes{};

}  // namespace

void P_InitParticleColors() {
    for (const auto& [color, rgb] : Shades) {
        paletteIndexes[color] = V_NearestPaletteColor(GamePalette.BaseColors(), rgb);
    }
}

int P_PaletteIndexOf(ParticleColor color) { return paletteIndexes[color]; }

// The tables that recolour sprites and text by replacing palette indexes.
#pragma once

#include <array>
#include <cstdint>

#include "render/palette/color.h"

using ColorTranslation = std::array<std::uint8_t, PaletteSize>;

// The bright-to-dark ramp that player colours and the fixed remaps replace.
inline constexpr int PlayerRampStart = 112;
inline constexpr int PlayerRampLength = 16;

// Where each group stands in `ColorTranslations`. Player n has table n.
inline constexpr int PlayerTranslationCount = 8;
inline constexpr int FirstFixedRemap = PlayerTranslationCount;
inline constexpr int FixedRemapCount = 3;
inline constexpr int FirstTextTranslation = FirstFixedRemap + FixedRemapCount;
inline constexpr int TextTranslationCount = 11;
inline constexpr int FirstBotTranslation = FirstTextTranslation + TextTranslationCount;
inline constexpr int BotTranslationCount = 11;
inline constexpr int TranslationCount = FirstBotTranslation + BotTranslationCount;

extern std::array<ColorTranslation, TranslationCount> ColorTranslations;
extern const ColorTranslation* const TextColorTables;

// Sets every table to the identity, then writes the fixed remaps and reads the text colours.
void R_BuildColorTranslations();

// Fills the player ramp of a table with shades of the colour.
void R_BuildPlayerColorTable(int table, Rgb color);

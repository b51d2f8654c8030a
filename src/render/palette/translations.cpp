/*
 * Fills the tables that replace palette indexes. R_BuildColorTranslations resets the whole array,
 * player tables included, so R_BuildPlayerColorTable has to run after it; that one rewrites just
 * the 16 ramp entries and relies on the rest being the identity. Shades are matched against the
 * palette as loaded, before gamma, so GamePalette must be filled first.
 */
#include "render/palette/translations.h"

#include <algorithm>
#include <numeric>

#include "core/wad/wad.h"
#include "render/palette/palette.h"

namespace {

// Where the ramps that the fixed remaps put in the player ramp's place begin.
constexpr std::array<std::uint8_t, FixedRemapCount> RemapRamps{0x60, 0x40, 0x20};

// The order fixes the table numbers: CRBRICK fills table 11 and CRBLUE table 21.
constexpr std::array<const char*, TextTranslationCount> TextColorLumps{
    "CRBRICK", "CRTAN", "CRGRAY", "CRGREEN", "CRBROWN", "CRGOLD", "CRRED", "CRBLUE2", "CRORANGE", "CRYELLOW", "CRBLUE"};

// A player ramp starts paler and brighter than the chosen colour, and each shade is deeper and darker than the last.
constexpr float FirstShadePaler = 0.23f;
constexpr float FirstShadeBrighter = 0.1f;
constexpr float SaturationPerShade = 0.014375f;
constexpr float DarkeningPerShade = 0.05882f;

std::span<std::uint8_t> PlayerRampOf(int table) {
    return std::span(ColorTranslations[table]).subspan(PlayerRampStart, PlayerRampLength);
}

}  // namespace

alignas(PaletteSize) std::array<ColorTranslation, TranslationCount> ColorTranslations;
const ColorTranslation* const TextColorTables = &ColorTranslations[FirstTextTranslation];

void R_BuildColorTranslations() {
    for (ColorTranslation& table : ColorTranslations) std::iota(table.begin(), table.end(), std::uint8_t{0});
    for (int remap = 0; remap < FixedRemapCount; ++remap) {
        const std::span<std::uint8_t> ramp = PlayerRampOf(FirstFixedRemap + remap);
        // For the first remap, table 8 sends indexes 112 to 127 to 0x60 to 0x6F, one for one.
        std::iota(ramp.begin(), ramp.end(), RemapRamps[remap]);
    }
    for (int color = 0; color < TextTranslationCount; ++color) {
        // Past the end of a short lump the table stays the identity.
        const std::vector<std::uint8_t> lump = W_ReadLump(W_GetNumForName(TextColorLumps[color]));
        std::copy_n(lump.begin(), std::min<std::size_t>(lump.size(), PaletteSize),
                    ColorTranslations[FirstTextTranslation + color].begin());
    }
}

void R_BuildPlayerColorTable(int table, Rgb color) {
    const auto fraction = [](int component) { return static_cast<float>(component) / 255; };
    const auto component = [](float part) { return static_cast<int>(255 * part); };

    HsvColor shade = V_RgbToHsv({fraction(RedOf(color)), fraction(GreenOf(color)), fraction(BlueOf(color))});
    // For a pure red, the first shade has saturation 0.77 and value 1; after 15 steps the last has
    // about 0.99 and 0.12. The clamps keep pale, bright and dark colours between 0 and 1.
    shade.saturation = std::max(shade.saturation - FirstShadePaler, 0.0f);
    shade.value = std::min(shade.value + FirstShadeBrighter, 1.0f);
    for (std::uint8_t& entry : PlayerRampOf(table)) {
        const auto [red, green, blue] = V_HsvToRgb(shade);
        entry =
            V_NearestPaletteColor(GamePalette.BaseColors(), MakeRgb(component(red), component(green), component(blue)));
        shade.saturation = std::min(shade.saturation + SaturationPerShade, 1.0f);
        shade.value = std::max(shade.value - DarkeningPerShade, 0.0f);
    }
}

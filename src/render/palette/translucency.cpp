/*
 * Fills the blend tables: the nearest palette index for each 15-bit colour, and each palette
 * colour scaled to 65 opacities.
 */
#include "render/palette/translucency.h"

std::array<std::uint8_t, 32 * 32 * 32> Rgb15Index;
std::array<LevelRgbTable, OpaqueLevel + 1> LevelRgb;

void V_BuildBlendTables(std::span<const Rgb, PaletteSize> colors) {
    for (int entry = 0; entry < std::ssize(Rgb15Index); ++entry) {
        const auto widened = [entry](int shift) {
            const int value = entry >> shift & 31;
            // Repeats the top bits below, so 31 widens to 255 and 0 stays 0.
            return value << 3 | value >> 2;
        };
        Rgb15Index[entry] = V_NearestPaletteColor(colors, MakeRgb(widened(10), widened(5), widened(0)));
    }
    for (int level = 0; level <= OpaqueLevel; ++level) {
        // At most 255 * 64 / 16 = 1020, so two fields whose levels total 64 add up without
        // carrying into the next.
        const auto field = [level](int component) { return static_cast<std::uint32_t>(component * level / 16); };
        for (int index = 0; index < PaletteSize; ++index) {
            const Rgb color = colors[index];
            LevelRgb[level][index] = field(RedOf(color)) << 20 | field(BlueOf(color)) << 10 | field(GreenOf(color));
        }
    }
}

#include "render/palette/tinted_colormaps.h"

#include <forward_list>

#include "render/palette/palette.h"

namespace {

struct OwnedSet {
    TintedColormapSet set;
    alignas(PaletteSize) std::array<std::uint8_t, LightLevelCount * PaletteSize> maps{};
};

std::forward_list<OwnedSet> LevelSets;

Rgb Tinted(Rgb color, Rgb tint) {
    return MakeRgb(RedOf(color) * RedOf(tint) / 255, GreenOf(color) * GreenOf(tint) / 255,
                   BlueOf(color) * BlueOf(tint) / 255);
}

}  // namespace

TintedColormapSet& V_GetTintedColormaps(Rgb tint, Rgb fade) {
    const auto matches = [&](const TintedColormapSet& set) { return set.Tint == tint && set.Fade == fade; };
    if (matches(DefaultColormapSet)) return DefaultColormapSet;
    for (OwnedSet& owned : LevelSets) {
        if (matches(owned.set)) return owned.set;
    }
    OwnedSet& owned = LevelSets.emplace_front();
    owned.set = {owned.maps.data(), tint, fade};
    V_BuildTintedColormaps(owned.set.Maps, tint, fade);
    return owned.set;
}

void V_FreeTintedColormaps() { LevelSets.clear(); }

void V_BuildTintedColormaps(std::uint8_t* maps, Rgb tint, Rgb fade) {
    if (!V_ScreenIsIndexed()) return;
    std::array<Rgb, PaletteSize> faded;
    for (int level = 0; level < LightLevelCount; ++level) {
        V_BlendColors(GamePalette.Base, faded, fade, level * FadePerLightLevel);
        for (const Rgb color : faded) *maps++ = V_NearestPaletteColor(GamePalette.BaseColors(), Tinted(color, tint));
    }
}

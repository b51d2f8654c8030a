/*
 * Caches one set of colormaps for each pair of tint and fade. A request returns its set at once,
 * perhaps still without maps, and raises MapsWanted; the prepare step then fills the maps of the
 * sets that sectors point at. Sectors hold plain pointers into LevelSets, so a set may go only
 * when no sector uses it.
 */
#include "render/palette/tinted_colormaps.h"

#include <map>
#include <memory>
#include <utility>

#include "render/palette/palette.h"
#include "world/geometry.h"

namespace {

// Kept beyond the two that each sector can have, for colours that come round again.
constexpr std::size_t SpareSets = 1024;

struct alignas(PaletteSize) MapBlock {
    std::array<std::uint8_t, LightLevelCount * PaletteSize> indexes{};
};

struct OwnedSet {
    TintedColormapSet set;
    std::unique_ptr<MapBlock> maps;
};

std::map<std::pair<Rgb, Rgb>, OwnedSet> LevelSets;  // by tint and fade
bool MapsWanted = false;

void ForSetsOfSectors(auto visit) {
    for (const Sector& sector : Sectors) {
        for (const TintedColormapSet* set : {sector.floorColormaps, sector.ceilingColormaps}) {
            if (set && set != &DefaultColormapSet) visit(*set);
        }
    }
}

// Moving the map's nodes leaves the sets where they are.
void DropUnusedSets() {
    decltype(LevelSets) used;
    // Sectors can share a set. The first visit moves its node to `used`; a later one extracts an
    // empty handle, whose insertion does nothing.
    ForSetsOfSectors([&](const TintedColormapSet& set) { used.insert(LevelSets.extract({set.Tint, set.Fade})); });
    LevelSets.swap(used);
}

Rgb Tinted(Rgb color, Rgb tint) {
    return MakeRgb(RedOf(color) * RedOf(tint) / 255, GreenOf(color) * GreenOf(tint) / 255,
                   BlueOf(color) * BlueOf(tint) / 255);
}

}  // namespace

TintedColormapSet& V_GetTintedColormaps(Rgb tint, Rgb fade) {
    if (DefaultColormapSet.Tint == tint && DefaultColormapSet.Fade == fade) return DefaultColormapSet;
    // A sweep leaves at most two sets a sector, so at least 1024 new pairs fit before the next. It
    // also drops a set that was handed out but is not yet stored in a sector.
    if (LevelSets.size() >= 2 * Sectors.size() + SpareSets) DropUnusedSets();
    MapsWanted = true;
    return LevelSets.try_emplace({tint, fade}, OwnedSet{{nullptr, tint, fade}, nullptr}).first->second.set;
}

void V_PrepareTintedColormaps() {
    if (!std::exchange(MapsWanted, false)) return;
    ForSetsOfSectors([](const TintedColormapSet& set) {
        if (set.Maps) return;
        OwnedSet& owned = LevelSets.at({set.Tint, set.Fade});
        owned.maps = std::make_unique<MapBlock>();
        owned.set.Maps = owned.maps->indexes.data();
        V_BuildTintedColormaps(owned.set.Maps, set.Tint, set.Fade);
    });
}

void V_FreeTintedColormaps() { LevelSets.clear(); }

void V_BuildTintedColormaps(std::uint8_t* maps, Rgb tint, Rgb fade) {
    if (!V_ScreenIsIndexed()) return;
    std::array<Rgb, PaletteSize> faded;
    for (int level = 0; level < LightLevelCount; ++level) {
        // The amounts run from 0 at level 0 to 31 * 8 = 248, so the last map stops short of 256.
        V_BlendColors(GamePalette.Base, faded, fade, level * FadePerLightLevel);
        for (const Rgb color : faded) *maps++ = V_NearestPaletteColor(GamePalette.BaseColors(), Tinted(color, tint));
    }
}

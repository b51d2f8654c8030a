/*
 * Fills the tables that turn scale or distance into a colormap, and works out the light level of
 * walls and sectors. The entries are byte offsets that Lighting adds to a sector's maps, unless a
 * fixed level or map overrides them. They depend on the canvas's pixel size and width, and the
 * scale table also on the view's width, so they must be built again when these change.
 */
#include "render/view/lighting.h"

#include "render/canvas/screen.h"
#include "render/palette/palette.h"
#include "render/palette/tinted_colormaps.h"
#include "render/view/view_window.h"
#include "world/geometry.h"
#include "world/level_state.h"

std::array<ScaleLightRow, LightLevels> ScaleLight;
std::array<DepthLightRow, LightLevels> DepthLight;
int LightScaleFactor = 0;
int ExtraLight = 0;
int FixedLightLevel = 0;
const std::uint8_t* FixedColormap = nullptr;

namespace {

int ColormapBytes() { return PaletteSize * ScreenCanvas->BytesPerPixel(); }

// The offset of the map for a light level, once nearness has brightened it by so many maps.
int MapOffset(int level, int nearness) {
    constexpr int MapsPerLevel = 4;
    // Level 8 starts at map 28, and a nearness of 10 brings it to map 18. The clamp keeps very
    // near or dark places within the set.
    return std::clamp((LightLevels - 1 - level) * MapsPerLevel - nearness, 0, LightLevelCount - 1) * ColormapBytes();
}

}  // namespace

void R_BuildScaleLights() {
    const int screenColumns = ScreenCanvas->Width >> DetailShiftX;
    for (int level = 0; level < LightLevels; ++level) {
        for (int step = 0; step < std::ssize(ScaleLight[level]); ++step) {
            // A narrower view has smaller scales, so its steps count for more: step 10 brightens
            // by 5 maps at full width and by 10 at half width.
            ScaleLight[level][step] = MapOffset(level, screenColumns * step / (ViewColumns * 2));
        }
    }
}

void R_BuildDepthLights() {
    constexpr int UnitsPerStep = 16;
    constexpr int ScaleStepShift = 12;
    for (int level = 0; level < LightLevels; ++level) {
        for (int step = 0; step < std::ssize(DepthLight[level]); ++step) {
            // As bright as a wall at that distance on a 320 x 200 screen.
            const FixedPoint scale = FixDivide(Units(VirtualWidth / 2), Units((step + 1) * UnitsPerStep));
            // Step 9 stands for distance 160, where the scale is 1.0: 65536 >> 12 is 16, which
            // makes 8 maps.
            DepthLight[level][step] = MapOffset(level, (scale >> ScaleStepShift) / 2);
        }
    }
    // In 1/256ths: a canvas 640 wide gives 128 at normal detail, which halves its doubled scales.
    // Lighting::AtScale needs this as well as the scale table.
    LightScaleFactor = (VirtualWidth << DetailShiftY << 8) / ScreenCanvas->Width;
}

void R_SetFixedColormap(int number) {
    FixedLightLevel = 0;
    FixedColormap = nullptr;
    if (number >= InverseColormap) {
        FixedColormap = GamePalette.Colormaps + InverseColormap * ColormapBytes();
    } else if (number > 0) {
        // Lighting tests the level first, so it uses the sector's own maps at this offset and not
        // the FixedColormap set below.
        FixedLightLevel = number * ColormapBytes();
        FixedColormap = GamePalette.Colormaps;
    }
}

bool R_IsFoggy(const Sector& sector) {
    return LevelFadeColor != RgbBlack || sector.floorColormaps->Fade != RgbBlack ||
           sector.ceilingColormaps->Fade != RgbBlack;
}

Lighting::Lighting(const std::uint8_t* maps, int sectorLight, bool foggy, int contrast)
    : BaseColormap(maps),
      level(std::clamp((sectorLight >> LightLevelShift) + (foggy ? 0 : ExtraLight + contrast), 0, LightLevels - 1)),
      FoggySector(foggy) {}

Lighting R_WallLighting(const Seg& seg, const std::uint8_t* maps, int sectorLight, bool foggy) {
    int contrast = 0;
    if (!Level.flags.Has(LevelFlag::EvenLighting)) {
        if (seg.v1->y == seg.v2->y) {
            contrast = -1;
        } else if (seg.v1->x == seg.v2->x) {
            contrast = 1;
        }
    }
    return {maps, sectorLight, foggy, contrast};
}

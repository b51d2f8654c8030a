// Which colormap lights a pixel: by its sector's light, its distance, and what the viewer wears or fires.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "render/view/projection.h"

struct Sector;
struct Seg;

// A sector's light of 0 to 255 becomes one of 16 levels.
inline constexpr int LightLevelShift = 4;
inline constexpr int LightLevels = 16;

// Offsets into a set of colormaps: by scale for walls and sprites, by distance for planes.
using ScaleLightRow = std::array<int, 48>;
using DepthLightRow = std::array<int, 128>;
extern std::array<ScaleLightRow, LightLevels> ScaleLight;
extern std::array<DepthLightRow, LightLevels> DepthLight;

// Makes a scale independent of the screen's size.
extern int LightScaleFactor;

// Levels added by the viewer's muzzle flash.
extern int ExtraLight;

// While a power-up replaces the lighting: one offset into every sector's own maps (else 0), and one map (else null).
extern int FixedLightLevel;
extern const std::uint8_t* FixedColormap;

// Fits the tables to the screen and the view window.
void R_BuildScaleLights();
void R_BuildDepthLights();

// Takes a player's `fixedColormap`: 0 for none, a light level, or the inverse map.
void R_SetFixedColormap(int number);

// Whether the sector's light fades to a colour. Fog takes no extra light and no contrast between walls.
bool R_IsFoggy(const Sector& sector);

// The light at one place.
struct Lighting {
    Lighting() = default;
    Lighting(const std::uint8_t* maps, int sectorLight, bool foggy, int contrast = 0);

    const std::uint8_t* AtScale(WideFixed scale) const {
        constexpr int ScaleStepShift = 20;
        return AtStep(ScaleLight[level], scale * LightScaleFactor >> ScaleStepShift);
    }
    const std::uint8_t* AtDistance(WideFixed distance) const {
        constexpr int DistanceStepShift = 20;
        return AtStep(DepthLight[level], distance >> DistanceStepShift);
    }
    const std::uint8_t* Nearest() const { return AtOffset(ScaleLight[level].back()); }
    const std::uint8_t* FullBright() const { return AtOffset(0); }

    bool operator==(const Lighting&) const = default;

    const std::uint8_t* BaseColormap = nullptr;
    int level = 0;
    bool FoggySector = false;

private:
    template <class Row>
    const std::uint8_t* AtStep(const Row& row, std::int64_t step) const {
        return AtOffset(row[std::clamp<std::int64_t>(step, 0, row.size() - 1)]);
    }
    const std::uint8_t* AtOffset(int offset) const {
        if (FixedLightLevel != 0) return BaseColormap + FixedLightLevel;
        return FixedColormap ? FixedColormap : BaseColormap + offset;
    }
};

// The light on a wall of that sector: a little darker along the x axis and brighter along the y axis.
Lighting R_WallLighting(const Seg& seg, const std::uint8_t* maps, int sectorLight, bool foggy);

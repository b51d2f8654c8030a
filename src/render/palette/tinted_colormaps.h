// Sets of colormaps for sectors with coloured light or fog.
#pragma once

#include <cstdint>

#include "render/palette/color.h"

struct TintedColormapSet {
    std::uint8_t* Maps = nullptr;  // 32 light levels of 256 palette indexes; see V_PrepareTintedColormaps
    Rgb Tint = RgbWhite;
    Rgb Fade = RgbBlack;
};

// White light under the level's fade colour. Its maps are the frame's base colormaps.
inline TintedColormapSet DefaultColormapSet;

// The set for that light and fog, made on first request. It lives as long as a sector has it; the others are dropped
// once there are many.
TintedColormapSet& V_GetTintedColormaps(Rgb tint, Rgb fade);

// Before a frame: fills in the maps of the sets that sectors have now. That takes milliseconds for each, and a script
// can pass through thousands in a tic.
void V_PrepareTintedColormaps();

// Drops every set but the default one; for the level loader, once the old level's sectors are gone.
void V_FreeTintedColormaps();

// Fills 32 colormaps for that light and fog. Does nothing on a 32-bit screen.
void V_BuildTintedColormaps(std::uint8_t* maps, Rgb tint, Rgb fade);

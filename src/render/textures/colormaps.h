// The colormap lumps: "COLORMAP" or the level's fade table, and the extra ones that height-transfer sectors name.
#pragma once

#include <cstdint>
#include <string_view>

// 32 light levels and the inverse-grey map.
inline constexpr int ColormapBlockBytes = 33 * 256;

// A sector's colormap value above this is a blend colour 0xAARRGGBB; any other is a block number.
inline constexpr std::uint32_t LastColormapNumber = 0xFFFFFF;

extern int ColormapCount;

void R_LoadColormaps();

// The maps of one block, 0 <= number < ColormapCount. Their address never changes.
std::uint8_t* R_ColormapBlock(int number);

// Fills block 0 from the named lump. A missing or short lump is a recoverable error.
void R_SetBaseColormap(std::string_view name);

// The colormap value that a sector keeps for this name; 0 for an unknown one.
std::uint32_t R_ColormapIndexForName(std::string_view name);

// The blend colour that stands for a colormap value where colormaps cannot be swapped.
std::uint32_t R_ColormapToBlend(std::uint32_t value);

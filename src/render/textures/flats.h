// Flats, the 64 x 64 pictures of floors and ceilings.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "render/canvas/canvas.h"

inline constexpr int FlatBytes = FlatSide * FlatSide;

// A flat's number is its lump number less FirstFlatLump.
extern int FirstFlatLump;
extern int FlatCount;

// Flat f is drawn as FlatFrameMap[f]. The identity at first; animation rewrites it.
extern std::vector<int> FlatFrameMap;

// Non-zero for a flat that ripples like a liquid.
extern std::vector<std::uint8_t> FlatWarpFlags;

void R_LoadFlats();

// An unknown name gives "-NOFLAT-"; without that flat it is a recoverable error.
int R_FlatNumForName(std::string_view name);

inline bool R_IsFlat(int flat) { return flat >= 0 && flat < FlatCount; }

// The FlatBytes texels of a flat as stored: padded when its lump is short, all 0 for a number that names no flat.
const std::uint8_t* R_FlatPixels(int flat);

// The same for the flat as it looks at this tic of the level: animated and warped.
const std::uint8_t* R_AnimatedFlatPixels(int flat, int levelTime);

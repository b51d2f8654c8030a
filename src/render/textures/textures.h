// Wall textures: their directory, their look-up by name and the pixels of their columns.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/math/fixed.h"
#include "render/canvas/picture.h"

// The number of textures; 0 until R_InitTextures has run. Texture 0 means "none".
extern int TextureCount;

// Indexed by texture number.
extern std::vector<FixedPoint> TextureFixedHeight;
extern std::vector<int> TextureWidthMask;
extern std::vector<std::uint8_t> TextureHeightMask;

// Texture t is drawn as TextureFrameMap[t]. The identity at first; animation rewrites it.
extern std::vector<int> TextureFrameMap;

// Reads "PNAMES", "TEXTURE1" and "TEXTURE2". Any fault in them is fatal.
void R_InitTextures();

// 0 for a name that begins with '-', -1 for an unknown one.
int R_FindTextureIndex(std::string_view name);

// As R_FindTextureIndex, but an unknown name is reported and gives 0.
int R_TextureIndexForName(std::string_view name);

inline bool R_IsTexture(int texture) { return texture >= 0 && texture < TextureCount; }

// The texture that is drawn for this one right now; 0 for a number that names no texture.
int R_TextureFrame(int texture);

// The pixels of a column's first post, from which solid walls are drawn. Any row up to the height mask may be read.
// Column numbers wrap by the width mask.
const std::uint8_t* R_TextureColumn(int texture, int column);

// All the posts of that column, for masked walls.
PictureColumn R_TexturePosts(int texture, int column);

// Builds the texture's pixels ahead of their first use.
void R_PrecacheTexture(int texture);

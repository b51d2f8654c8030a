// The sprite table: for each sprite its frames, and for each frame its pictures by direction.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/fixed.h"

inline constexpr std::size_t SpriteNameLength = 4;
inline constexpr int SpriteRotations = 8;
inline constexpr int MaxSpriteFrames = 29;  // 'A' to ']'

struct SpriteFrameRecord {
    static constexpr FixedPoint Unprimed = 0x7FFFFFFF;

    // 0: one picture for all directions; 1: eight rotations; -1: no picture yet.
    int Rotate = -1;
    std::array<int, SpriteRotations> Lumps{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<bool, SpriteRotations> Flip{};
    // Filled by R_PrimeSprite; until then a Width is Unprimed.
    std::array<FixedPoint, SpriteRotations> Width{};
    std::array<FixedPoint, SpriteRotations> TopOffset{};
    std::array<FixedPoint, SpriteRotations> LeftOffset{};
};

struct SpriteRecord {
    std::string name;
    std::vector<SpriteFrameRecord> frames;
};

// The sprites of the actor tables in their order, then one for each skin but the first.
extern std::vector<SpriteRecord> SpriteTable;

inline bool R_IsSprite(int sprite) { return sprite >= 0 && sprite < std::ssize(SpriteTable); }

extern int FirstSpriteLump;
extern int LastSpriteLump;

void R_FindSpriteLumps();

// Builds the sprite table for these four-letter names, and the skins. Badly named or incomplete sprites are fatal.
void R_LoadSpritesAndSkins(std::span<const std::string> names);

// Appends a sprite made of these lumps. Where two of them claim one picture, the earlier in the list wins.
void R_InstallSprite(std::string_view name, std::span<const int> lumps);

// The four letters with which a sprite lump's name begins.
std::string R_SpriteNameOfLump(int lump);

// Caches the sprite's pictures and notes their sizes.
void R_PrimeSprite(int sprite);

// A frame with its sizes filled in, or null when the sprite or the frame does not exist.
const SpriteFrameRecord* R_SpriteFrame(int sprite, int frame);

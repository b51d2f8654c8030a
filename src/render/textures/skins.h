// Player skins: the sprite, face pictures and sounds that each "S_SKIN" lump brings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/wad/wad.h"

struct SkinRecord {
    std::string Name;
    // The three-letter prefix of the face pictures; empty when the skin has none.
    std::string Face;
    int Sprite = 0;
    LumpNamespace Namespace = LNS_Global;
};

// Skin 0 is "Base". Empty until R_LoadSpritesAndSkins has run.
extern std::vector<SkinRecord> SkinTable;

inline int SkinCount() { return static_cast<int>(SkinTable.size()); }

// 0 for an unknown name.
int R_SkinIndexForName(std::string_view name);

// Fills the skin table and appends the skins' sprites to the sprite table.
void R_ParseSkins();

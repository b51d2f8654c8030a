/*
 * Holds the colormap lumps as numbered blocks, with the base map in block 0 and the lumps after
 * C_START from block 1 on. R_LoadColormaps must run first, as the other functions rely on the
 * blocks and the marker it sets up, and it needs GamePalette filled to average the blend colours.
 * A sector's value is either a block number or a blend colour, told apart by size.
 */
#include "render/textures/colormaps.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/errors.h"
#include "core/wad/wad.h"
#include "render/palette/palette.h"

int ColormapCount = 0;

namespace {

constexpr std::uint32_t WaterBlend = 0x80004FA5;
constexpr std::uint32_t OpaqueBlend = 0xFF000000;

struct ColormapBlock {
    alignas(PaletteSize) std::array<std::uint8_t, ColormapBlockBytes> maps{};
    std::uint32_t blend = 0;
};

std::vector<ColormapBlock> ColormapData;
int ColormapStartMarker = NoLump;

// False, with the block untouched, when the lump is too short.
bool ReadBlock(int lump, ColormapBlock& block) {
    const std::vector<std::uint8_t> bytes = W_ReadLump(lump);
    if (bytes.size() < block.maps.size()) return false;
    std::copy_n(bytes.begin(), block.maps.size(), block.maps.begin());
    return true;
}

// A running average over the brightest map, in which the last entries weigh most.
std::uint32_t BlendOf(const ColormapBlock& block) {
    Rgb mean = GamePalette.Base[block.maps[0]];
    for (int i = 1; i < PaletteSize; ++i) {
        const Rgb next = GamePalette.Base[block.maps[i]];
        // Each step halves the weight of what came before: the last entry counts for 1/2, the one
        // before it for 1/4.
        mean = MakeRgb((RedOf(mean) + RedOf(next)) / 2, (GreenOf(mean) + GreenOf(next)) / 2,
                       (BlueOf(mean) + BlueOf(next)) / 2);
    }
    return OpaqueBlend | mean;
}

}  // namespace

void R_LoadColormaps() {
    ColormapStartMarker = W_TryNumForName("C_START");
    const int endMarker = W_TryNumForName("C_END");
    // With C_START at lump 100 and C_END at 103 there are 3 blocks: block 0, then lumps 101 and
    // 102 as blocks 1 and 2.
    ColormapCount = ColormapStartMarker == NoLump ? 1 : std::max(endMarker - ColormapStartMarker, 1);
    ColormapData.assign(ColormapCount, {});
    R_SetBaseColormap("COLORMAP");
    for (int i = 1; i < ColormapCount; ++i) {
        ColormapBlock& block = ColormapData[i];
        if (ReadBlock(ColormapStartMarker + i, block)) {
            block.blend = BlendOf(block);
        } else {
            // A short lump acts as the base map, and its blend stays 0.
            block.maps = ColormapData[0].maps;
        }
    }
}

std::uint8_t* R_ColormapBlock(int number) { return ColormapData[number].maps.data(); }

void R_SetBaseColormap(std::string_view name) {
    if (!ReadBlock(W_GetNumForName(name), ColormapData[0])) {
        I_ThrowRecoverable("Colormap %s is shorter than %d bytes", LumpName(name).c_str(), ColormapBlockBytes);
    }
}

std::uint32_t R_ColormapIndexForName(std::string_view name) {
    const LumpName wanted = name;
    if (wanted == "COLORMAP") return 0;
    const int lump = W_FindLumpInNamespace(wanted, LNS_Colormaps);
    if (lump != NoLump) return lump - ColormapStartMarker;
    // Without a lump of that name, water still gets a colour: the value is above
    // LastColormapNumber, so R_ColormapToBlend returns it unchanged.
    return wanted == "WATERMAP" ? WaterBlend : 0;
}

std::uint32_t R_ColormapToBlend(std::uint32_t value) {
    if (value > LastColormapNumber) return value;
    return value < ColormapData.size() ? ColormapData[value].blend : 0;
}

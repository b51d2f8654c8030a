/*
 * Reads flats from their lumps on first use and makes rippling copies of those flagged in
 * FlatWarpFlags. R_LoadFlats sizes the tables, so it comes before the rest. R_AnimatedFlatPixels
 * picks the current frame, gets its texels through R_FlatPixels and, for a flagged frame, warps
 * them into a second buffer that is redone in place when the level time changes.
 */
#include "render/textures/flats.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

#include "core/errors.h"
#include "core/math/trig.h"
#include "core/wad/wad.h"

int FirstFlatLump = 0;
int FlatCount = 0;
std::vector<int> FlatFrameMap;
std::vector<std::uint8_t> FlatWarpFlags;

namespace {

// Both pictures are empty until first used.
struct FlatRecord {
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> warped;
    std::optional<int> warpedAt;  // the level time that `warped` shows
};

std::vector<FlatRecord> Flats;

// How far, up to 8 texels either way, a line of the flat is rotated.
int RippleShift(int phase, int line) {
    constexpr int PhasePerLine = FineAngles / FlatSide;
    constexpr int AmplitudeShift = 13;
    // The wave completes one period over the 64 lines, so the ripple meets itself at the flat's
    // edges. The mask turns a negative shift into the equal rotation the other way: -3 becomes 61.
    return (SineTable[(phase + line * PhasePerLine) & FineAngleMask] >> AmplitudeShift) & (FlatSide - 1);
}

// Rotates each column, and then each row, along a travelling sine wave.
void Warp(const std::uint8_t* flat, std::uint8_t* copy, int time) {
    constexpr int ColumnSpeed = 23;
    constexpr int ColumnPhase = 2176;
    constexpr int RowSpeed = 32;
    for (int x = 0; x < FlatSide; ++x) {
        const int shift = RippleShift(time * ColumnSpeed + ColumnPhase, x);
        // The stored texels stay intact, and the rows can then be rotated within the copy. With a
        // shift of 3, row 62 reads row 65 % 64 = 1.
        for (int y = 0; y < FlatSide; ++y) copy[y * FlatSide + x] = flat[(y + shift) % FlatSide * FlatSide + x];
    }
    for (int y = 0; y < FlatSide; ++y) {
        std::uint8_t* const row = copy + y * FlatSide;
        std::rotate(row, row + RippleShift(time * RowSpeed, y), row + FlatSide);
    }
}

}  // namespace

void R_LoadFlats() {
    FirstFlatLump = W_GetNumForName("F_START") + 1;
    // With F_START at 500 and F_END at 510, the flats are lumps 501 to 509.
    FlatCount = std::max(W_GetNumForName("F_END") - FirstFlatLump, 0);
    Flats.assign(FlatCount, {});
    FlatWarpFlags.assign(FlatCount + 1, 0);
    FlatFrameMap.resize(FlatCount + 1);
    std::iota(FlatFrameMap.begin(), FlatFrameMap.end(), 0);
}

int R_FlatNumForName(std::string_view name) {
    int lump = W_FindLumpInNamespace(name, LNS_Flats);
    if (lump == NoLump) lump = W_FindLumpInNamespace("-NOFLAT-", LNS_Flats);
    if (lump == NoLump) {
        I_ThrowRecoverable("R_FlatNumForName: %s not found", std::string(name.substr(0, LumpName::MaxLength)).c_str());
    }
    return lump - FirstFlatLump;
}

const std::uint8_t* R_FlatPixels(int flat) {
    static constexpr std::array<std::uint8_t, FlatBytes> Blank{};
    if (!R_IsFlat(flat)) return Blank.data();
    std::vector<std::uint8_t>& pixels = Flats[flat].pixels;
    if (pixels.empty()) {
        pixels = W_ReadLump(FirstFlatLump + flat);
        // Pads with 0 or cuts to size. The vector is not empty after this, so the lump is read
        // once.
        pixels.resize(FlatBytes);
    }
    return pixels.data();
}

const std::uint8_t* R_AnimatedFlatPixels(int flat, int levelTime) {
    const int frame = R_IsFlat(flat) ? FlatFrameMap[flat] : flat;
    const std::uint8_t* const pixels = R_FlatPixels(frame);
    if (!R_IsFlat(frame) || !FlatWarpFlags[frame]) return pixels;
    FlatRecord& record = Flats[frame];
    // An unset time differs from any level time, so the first request always warps.
    if (record.warpedAt != levelTime) {
        record.warped.resize(FlatBytes);
        Warp(pixels, record.warped.data(), levelTime);
        record.warpedAt = levelTime;
    }
    return record.warped.data();
}

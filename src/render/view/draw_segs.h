// What the wall pass remembers of each wall it drew, so that the masked pass can hide sprites behind it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/math/fixed.h"
#include "render/view/lighting.h"

struct Seg;

// One value for each column of the view.
using ColumnValues = std::vector<std::int16_t>;

// For each column, the last row closed from above and the first row closed from below, from -1 to ViewRows.
extern ColumnValues CeilingClip;
extern ColumnValues FloorClip;

// The same two for columns that nothing covers.
extern ColumnValues FullCeilingClip;
extern ColumnValues FullFloorClip;

// The values for some range of columns. It holds an offset, not an address, as its array may grow.
struct ColumnSlice {
    explicit operator bool() const { return values != nullptr; }
    std::int16_t& operator[](int x) const { return (*values)[offset + x]; }

    ColumnValues* values = nullptr;
    int offset = 0;
};

struct DrawSeg {
    // In MaskedTextureCol, for a column that has been drawn.
    static constexpr std::int16_t ColumnDone = 0x7FFF;

    const Seg* seg = nullptr;
    int X1 = 0;
    int X2 = 0;
    FixedPoint Scale1 = 0;
    FixedPoint Scale2 = 0;
    FixedPoint ScaleStep = 0;
    // SpriteBottomClip hides sprites that reach below the one height, SpriteTopClip those that reach above the other.
    // Each starts out as "never".
    FixedPoint BottomSilHeight = FixedMin;
    FixedPoint TopSilHeight = FixedMax;
    ColumnSlice SpriteTopClip;
    ColumnSlice SpriteBottomClip;
    // Set when a masked middle texture waits to be drawn, in this light.
    ColumnSlice MaskedTextureCol;
    Lighting maskedLighting;

    bool HasBottomSilhouette() const { return BottomSilHeight != FixedMin; }
    bool HasTopSilhouette() const { return TopSilHeight != FixedMax; }
    FixedPoint ScaleAt(int x) const { return Scale1 + (x - X1) * ScaleStep; }
};

// From near to far.
extern std::vector<DrawSeg> DrawSegs;

// Fits the two full clips to the view window.
void R_BuildFullClips();

// Starts a frame: no drawsegs, and every column open.
void R_RewindDrawSegs();

// Also makes room in the pool behind the slices for four values for each of its columns.
DrawSeg& R_TakeDrawSeg(const Seg& seg, int start, int stop);

// Room for one value for each of the drawseg's columns until the end of the frame: unset, or copied from a clip array.
ColumnSlice R_TakeOpenings(const DrawSeg& drawSeg);
ColumnSlice R_SaveClip(const DrawSeg& drawSeg, const ColumnValues& clip);

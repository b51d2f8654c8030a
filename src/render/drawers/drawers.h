// The drawers, through which every pixel of the view reaches the screen, and the orders they take.
#pragma once

#include <cstdint>
#include <vector>

#include "core/math/fixed.h"

// Rendered pixel (x, y) lies at RowStart[y] + ColumnOffset[x]. There is one entry for each row and column of the view.
extern std::vector<std::uint8_t*> RowStart;
extern std::vector<int> ColumnOffset;

// Bytes between two rendered rows, and between two rendered columns.
extern int RenderRowStep;
extern int RenderPixelStep;

// One vertical run of pixels. Nothing is drawn when the bottom lies above the top.
struct ColumnJob {
    int ColumnX = 0;
    int ColumnTop = 0;
    int ColumnBottom = -1;
    const std::uint8_t* ColumnSource = nullptr;
    std::uint32_t ColumnFrac = 0;  // the 16.16 texel row of the first pixel
    std::uint32_t ColumnStep = 0;  // 16.16 texel rows for each pixel
    std::uint32_t ColumnMask = 255;
    const std::uint8_t* ColumnColormap = nullptr;  // 256 palette indexes, or 256 colour words for the 32-bit drawers
    const std::uint8_t* ColumnTranslation = nullptr;
    FixedPoint TranslucencyLevel = FixedOne;  // the new pixel's share, 0 to FixedOne
    std::uint8_t DrawFlatColor = 0;           // for the solid fill
};

// One horizontal run of a flat. Its coordinates are 6.26 numbers, which wrap with the flat.
struct SpanJob {
    // The binary places that they have beyond those of a FixedPoint.
    static constexpr int ExtraBits = 10;

    int SpanRow = 0;
    int SpanX1 = 0;
    int SpanX2 = 0;
    std::uint32_t SpanXFrac = 0;
    std::uint32_t SpanYFrac = 0;
    std::uint32_t SpanXStep = 0;
    std::uint32_t SpanYStep = 0;
    const std::uint8_t* SpanSource = nullptr;
    const std::uint8_t* SpanColormap = nullptr;
    std::uint8_t DrawFlatColor = 0;
};

using ColumnDrawer = void (*)(const ColumnJob&);
using SpanDrawer = void (*)(const SpanJob&);

enum class ColumnStyle { Plain, Translated, Translucent, TranslatedTranslucent, Fuzz, Unlit, Fill };

struct ColumnDrawers {
    ColumnDrawer toScreen = nullptr;
    ColumnDrawer toQuad = nullptr;  // null where the four-column method does not apply
    bool blends = false;            // the four-column buffer is mixed into the screen, not copied
};

// Chooses between the 8-bit and the 32-bit drawers.
void R_SelectColumnDrawers(bool isIndexed);

const ColumnDrawers& R_ColumnDrawers(ColumnStyle style);
SpanDrawer R_SpanDrawer();

// The most neighbouring columns that one wide drawer paints alike.
inline constexpr int WidestColumn = 4;

// Plain 8-bit drawers for 1 to WidestColumn adjacent columns from ColumnX; they need a pixel step of 1.
ColumnDrawer R_WideColumnDrawer(int width);

// Paints the span in its DrawFlatColor.
void R_FillSpan(const SpanJob& job);

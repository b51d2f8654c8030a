// The four-column method: neighbouring columns are drawn into a small buffer and reach the screen together.
//
// A column drawn straight to the screen touches one cache line for each pixel. In the buffer its pixels are adjacent,
// so a magnified texel is lit once and stored as one run, and the screen is then written a word at a time.
#pragma once

#include "render/drawers/drawers.h"

inline constexpr int QuadWidth = 4;

// The buffer pays only for texels that are enlarged at least this much. Other groups go straight to the screen.
inline constexpr std::uint32_t LargestBufferedStep = FixedOne / 3;

// Whether R_PaintColumns groups its columns. It needs 8-bit pixels without horizontal doubling.
extern bool FourColumnMethod;

void R_AllocQuadBuffer(int rows);

// Column drawers that write to slot ColumnX & 3 of the buffer.
void R_ColumnToQuad(const ColumnJob& job);
void R_TranslatedColumnToQuad(const ColumnJob& job);
void R_SkyColumnToQuad(const ColumnJob& job);
void R_FillColumnToQuad(const ColumnJob& job);

// Empties the buffer.
void R_QuadReset();

// Put what was drawn for the two or four columns from x on the screen: copied, or blended at the job's level.
void R_QuadFlushPair(int x, const ColumnJob& job, bool blend);
void R_QuadFlush(int x, const ColumnJob& job, bool blend);

// Visits columns x1..x2 in order, with job.ColumnX set, and hands `paint` the drawer for that column's runs. Columns go
// in aligned groups of one, two or four that share their light: `beginGroup` is called before the first of each,
// and leaves that column's colormap and step in the job.
template <class BeginGroup, class Paint>
void R_PaintColumns(ColumnJob& job, ColumnStyle style, int x1, int x2, BeginGroup beginGroup, Paint paint) {
    const ColumnDrawers drawers = R_ColumnDrawers(style);
    const int widest = FourColumnMethod && drawers.toQuad ? QuadWidth : 1;
    for (int x = x1, width = 0; x <= x2; x += width) {
        width = widest;
        while ((x & (width - 1)) != 0 || x + width - 1 > x2) width /= 2;
        job.ColumnX = x;
        beginGroup();
        const bool buffered = width > 1 && job.ColumnStep <= LargestBufferedStep;
        if (buffered) R_QuadReset();
        const ColumnDrawer draw = buffered ? drawers.toQuad : drawers.toScreen;
        for (; job.ColumnX < x + width; ++job.ColumnX) paint(draw);
        if (buffered) (width == QuadWidth ? R_QuadFlush : R_QuadFlushPair)(x, job, drawers.blends);
    }
}

// The same for columns whose light does not change.
template <class Paint>
void R_PaintColumns(ColumnJob& job, ColumnStyle style, int x1, int x2, Paint paint) {
    R_PaintColumns(
        job, style, x1, x2, [] {}, paint);
}

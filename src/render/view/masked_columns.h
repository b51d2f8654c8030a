// Columns with holes in them: those of sprites, and of the middle textures of two-sided lines.
#pragma once

#include <algorithm>

#include "render/canvas/picture.h"
#include "render/drawers/drawers.h"
#include "render/view/projection.h"

struct DrawSeg;

// Where a picture's column lies on the screen, and which rows are left for it.
struct MaskedPlacement {
    WideFixed top;  // of picture row 0
    FixedPoint scale;
    int topClip;     // the last row hidden from above
    int bottomClip;  // the first row hidden from below
};

// The job must hold everything but its rows and its source.
inline void R_DrawMaskedPosts(PictureColumn posts, const MaskedPlacement& place, ColumnJob& job, ColumnDrawer draw) {
    for (const PatchPost post : posts) {
        const WideFixed top = place.top + WideFixed{place.scale} * post.top;
        const std::int64_t first = (top + FixedOne - 1) >> FractionBits;
        const std::int64_t last = (top - 1 + WideFixed{place.scale} * post.length) >> FractionBits;
        const std::int64_t firstShown = std::max<std::int64_t>(first, place.topClip + 1);
        const std::int64_t lastShown = std::min<std::int64_t>(last, place.bottomClip - 1);
        if (firstShown > lastShown) continue;
        job.ColumnTop = static_cast<int>(firstShown);
        job.ColumnBottom = static_cast<int>(lastShown);
        job.ColumnFrac = static_cast<std::uint32_t>((firstShown - first) * job.ColumnStep);
        job.ColumnSource = post.pixels;
        draw(job);
    }
}

// Draws those of columns x1..x2 of a drawseg's masked middle texture that have not been drawn yet.
void R_DrawMaskedWallRange(const DrawSeg& drawSeg, int x1, int x2);

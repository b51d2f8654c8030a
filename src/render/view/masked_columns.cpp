/*
 * Paints a range of columns of a wall's masked middle texture from the scales, light, clips and
 * texture columns kept in its drawseg. Each painted column is marked in the drawseg, so calls with
 * overlapping ranges paint it only once.
 */
#include "render/view/masked_columns.h"

#include "render/drawers/quad_columns.h"
#include "render/textures/textures.h"
#include "render/view/draw_segs.h"
#include "render/view/frame.h"
#include "render/view/viewpoint.h"
#include "render/view/walls.h"

namespace {

ColumnStyle StyleOf(const Line& line) {
    constexpr int OpaqueFrom = 240;
    // Tested first, so a translucent line stays translucent even when walls are drawn flat.
    if (line.translucency < OpaqueFrom) return ColumnStyle::Translucent;
    return DrawingFlat ? ColumnStyle::Fill : ColumnStyle::Plain;
}

// The texture stands on the higher floor or hangs from the lower ceiling, and does not repeat.
WideFixed TopAboveEye(const Seg& seg, int texture) {
    const Sector& front = *seg.frontSector;
    const Sector& back = *seg.backSector;
    // With floors at 0 and 24, a lower unpegged texture 72 high has its top at 96, before the row
    // offset.
    const WideFixed top = seg.line->flags.Has(LineFlag::LowerUnpegged)
                              ? WideFixed{std::max(front.floorHeight, back.floorHeight)} + TextureFixedHeight[texture]
                              : std::min(front.ceilingHeight, back.ceilingHeight);
    return top - ViewZ + seg.side->rowOffset;
}

}  // namespace

void R_DrawMaskedWallRange(const DrawSeg& drawSeg, int x1, int x2) {
    const Seg& seg = *drawSeg.seg;
    const int texture = R_TextureFrame(seg.side->middleTexture);
    const WideFixed textureMiddle = TopAboveEye(seg, texture);
    ColumnJob job{.ColumnMask = TextureHeightMask[texture],
                  .TranslucencyLevel = seg.line->translucency * (FixedOne / 256),
                  .DrawFlatColor = R_FlatColorOf(seg)};

    // The light is chosen once for a group of columns, while the step is set again for each
    // column, as the scale changes along the wall.
    const auto beginGroup = [&] {
        const FixedPoint scale = drawSeg.ScaleAt(job.ColumnX);
        job.ColumnColormap = drawSeg.maskedLighting.AtScale(scale);
        job.ColumnStep = R_InverseScale(scale);
    };
    R_PaintColumns(job, StyleOf(*seg.line), x1, x2, beginGroup, [&](ColumnDrawer draw) {
        const int x = job.ColumnX;
        // A reference into the openings pool, so that the mark made below lasts beyond this call.
        std::int16_t& column = drawSeg.MaskedTextureCol[x];
        if (column == DrawSeg::ColumnDone) return;
        const FixedPoint scale = drawSeg.ScaleAt(x);
        // Both clips are read without a test, so a drawseg with a MaskedTextureCol must have both
        // slices.
        const MaskedPlacement place{CenterYFrac - WideProduct(textureMiddle, scale), scale, drawSeg.SpriteTopClip[x],
                                    drawSeg.SpriteBottomClip[x]};
        // Must be set before the posts are drawn, as they use it to find the first texel of a post
        // cut off at the top.
        job.ColumnStep = R_InverseScale(scale);
        R_DrawMaskedPosts(R_TexturePosts(texture, column), place, job, draw);
        column = DrawSeg::ColumnDone;
    });
}

/*
 * Draws one visible sprite, either as a scaled picture made of masked columns or, when it has no
 * Patch, as a blended square. Both forms find their top row from the horizon and TextureMid, then
 * stay strictly between the clip rows given for each column. Pictures choose a column style from
 * the sprite's shadow, translation and opacity, and plain ones may be painted several columns at a
 * time.
 */
#include "render/view/sprite_drawing.h"

#include "core/console/cvar.h"
#include "core/console/print.h"
#include "render/drawers/quad_columns.h"
#include "render/drawers/shading.h"
#include "render/view/masked_columns.h"
#include "render/view/view_window.h"
#include "render/view/visible_sprites.h"

namespace {

// The opacity of a shadow when it is not drawn as fuzz.
constexpr FixedPoint ShadowAlpha = FixedOne / 5;

FConsoleVariable r_drawfuzz("r_drawfuzz", "1", CVF_CONFIG);

ColumnStyle StyleOf(const VisSprite& sprite) {
    // With fuzz turned off, a shadow falls through to the translucent styles below, where
    // ShadowAlpha replaces the sprite's own Alpha.
    if (sprite.shadow && r_drawfuzz.IsOn()) return ColumnStyle::Fuzz;
    if (sprite.shadow || sprite.Alpha < FixedOne) {
        return sprite.Translation ? ColumnStyle::TranslatedTranslucent : ColumnStyle::Translucent;
    }
    return sprite.Translation ? ColumnStyle::Translated : ColumnStyle::Plain;
}

void DrawPicture(const VisSprite& sprite, FixedPoint horizon, const ColumnValues& topClip,
                 const ColumnValues& bottomClip) {
    const Picture& picture = *sprite.Patch;
    const WideFixed top = horizon - WideProduct(sprite.TextureMid, sprite.YScale);
    // The step is the inverse of the scale: a picture drawn at twice its size moves half a texel
    // for each screen row.
    ColumnJob job{.ColumnStep = static_cast<std::uint32_t>(FixDivide(FixedOne, sprite.YScale)),
                  .ColumnColormap = sprite.Colormap,
                  .ColumnTranslation = sprite.Translation,
                  .TranslucencyLevel = sprite.shadow ? ShadowAlpha : sprite.Alpha};
    const auto columnAt = [&](int x) -> int {
        // The cast to 16 bits makes a small negative column a very large one, so the single
        // comparison with the width rejects both ends: -1 becomes 65535.
        return static_cast<std::uint16_t>(WholeUnits(sprite.StartFrac + (x - sprite.X1) * sprite.XIScale));
    };
    const auto paint = [&](ColumnDrawer draw) {
        // The job is captured by reference; whoever calls this sets ColumnX first, R_PaintColumns
        // in one case and the loop below in the other.
        const int x = job.ColumnX;
        if (const int column = columnAt(x); column < picture.width) {
            R_DrawMaskedPosts(picture.Column(column), {top, sprite.YScale, topClip[x], bottomClip[x]}, job, draw);
        } else if (!FourColumnMethod) {
            C_DevPrint("R_DrawSpriteRange: bad texturecolumn (%d)\n", column);
        }
    };
    const ColumnStyle style = StyleOf(sprite);
    // Wide columns write neighbouring pixels with one plain colour, so they need the plain style
    // and pixels that lie one byte apart. Anything else is painted column by column.
    if (style != ColumnStyle::Plain || !FourColumnMethod || RenderPixelStep != 1) {
        R_PaintColumns(job, style, sprite.X1, sprite.X2, paint);
        return;
    }
    // An enlarged picture shows each of its columns several times over; those that are clipped alike are drawn as one.
    for (int x = sprite.X1, next = x; x <= sprite.X2; x = next) {
        const int last = std::min(x + WidestColumn - 1, sprite.X2);
        // Stepping before testing guarantees progress of at least one column. At four times the
        // size, columns 8 to 11 may share a texture column; if their clips match too and
        // WidestColumn allows it, they are drawn once with a width of 4.
        do {
            ++next;
        } while (next <= last && columnAt(next) == columnAt(x) && topClip[next] == topClip[x] &&
                 bottomClip[next] == bottomClip[x]);
        job.ColumnX = x;
        paint(R_WideColumnDrawer(next - x));
    }
}

// A square of one blended colour. Only its outer columns are tested against the clips.
void DrawParticle(const VisSprite& sprite, FixedPoint horizon, const ColumnValues& topClip,
                  const ColumnValues& bottomClip) {
    const std::int64_t top = (horizon - WideProduct(sprite.TextureMid, sprite.XScale) + FixedOne - 1) >> FractionBits;
    // The width is turned into screen pixels and then into rendered rows, so the particle stays
    // square in any detail mode. A span of 4 columns with only the columns doubled covers 8 rows.
    const std::int64_t bottom = top + ((sprite.X2 - sprite.X1) << DetailShiftX >> DetailShiftY);
    // Each clip row is itself hidden, so drawing starts one below the upper clip and ends one
    // above the lower. If nothing is left between them, the loop does not run.
    const std::int64_t first = std::max<std::int64_t>(top, std::max(topClip[sprite.X1], topClip[sprite.X2]) + 1);
    const std::int64_t last =
        std::min<std::int64_t>(bottom, std::min(bottomClip[sprite.X1], bottomClip[sprite.X2]) - 1);
    const std::uint8_t color = sprite.Colormap[sprite.particleColor];
    const IndexBlend blend(sprite.Alpha);
    const int pixelStep = RenderPixelStep;
    const int rowBytes = (sprite.X2 - sprite.X1 + 1) * pixelStep;
    for (std::int64_t y = first; y <= last; ++y) {
        std::uint8_t* const row = RowStart[y] + ColumnOffset[sprite.X1];
        // Each pixel is blended with what is already there, so the scene behind the particle must
        // be drawn before it.
        for (int at = 0; at < rowBytes; at += pixelStep) row[at] = blend(color, row[at]);
    }
}

}  // namespace

void R_DrawSpriteRange(const VisSprite& sprite, FixedPoint horizon, const ColumnValues& topClip,
                       const ColumnValues& bottomClip) {
    (sprite.Patch ? DrawPicture : DrawParticle)(sprite, horizon, topClip, bottomClip);
}

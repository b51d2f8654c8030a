// Draws pictures on a canvas: every placement becomes one description, which one loop draws in any mode and depth.
#include <algorithm>

#include "core/console/print.h"
#include "render/canvas/screen.h"
#include "render/palette/palette.h"
#include "render/palette/translucency.h"

namespace {

constexpr int ScaleShift = 16;

// numerator / denominator in 16.16.
std::int64_t Ratio(int numerator, int denominator) { return (std::int64_t{numerator} << ScaleShift) / denominator; }

// The shift rounds down, also below zero: -3 at a ratio of 1.5 gives -5, not -4.
int Scaled(std::int64_t value, std::int64_t ratio) { return static_cast<int>(value * ratio >> ScaleShift); }

// How a picture's rows map onto the canvas rows top..top + height - 1.
struct RowScale {
    // Both ratios are kept because posts are placed by growth and texels are fetched by step. With
    // 200 picture rows on 400 canvas rows, growth is 2 and step is 0.5: a post at row 10 of length
    // 5 starts at canvas row 20, covers 10 rows, and its last one reads texel 9 * 0.5, rounded
    // down to 4.
    RowScale(int pictureHeight, int topRow, int rows)
        : top(topRow), height(rows), growth(Ratio(rows, pictureHeight)), step(Ratio(pictureHeight, rows)) {}

    int top;
    int height;
    std::int64_t growth;  // canvas rows for each picture row
    std::int64_t step;    // picture rows for each canvas row
};

template <typename Pixel, PatchDrawMode Mode>
Pixel Painted(std::uint8_t texel, Pixel behind) {
    constexpr bool Indexed = sizeof(Pixel) == 1;
    // Translation comes before the colour lookup and the blend, so both see the translated index.
    // The table pointer starts out null and must be set before a translated mode is used.
    if constexpr (Mode == PDM_Translated || Mode == PDM_TranslatedTranslucent) texel = PatchTranslation[texel];

    Pixel front;
    // The fill modes ignore the texel and use the posts merely as a stencil for PatchFillColor.
    if constexpr (Mode == PDM_Fill || Mode == PDM_TranslucentFill) {
        front = static_cast<Pixel>(PatchFillColor);
    } else {
        front = static_cast<Pixel>(Indexed ? texel : PaletteRgb[texel]);
    }

    if constexpr (Mode == PDM_Copy || Mode == PDM_Translated || Mode == PDM_Fill) {
        return front;
    } else if constexpr (Indexed) {
        return V_BlendIndexes(front, behind, OpaqueLevel / 2);
    } else {
        return V_HalfBlend(front, behind);
    }
}

template <typename Pixel, PatchDrawMode Mode>
void BlitColumn(const DCanvas& canvas, int x, PictureColumn column, const RowScale rows) {
    // Converted from bytes to pixels, since the pointer below is typed: a 32-bit row of 1280 bytes
    // is a step of 320.
    const std::ptrdiff_t rowStep = canvas.RowBytes / static_cast<int>(sizeof(Pixel));
    Pixel* const top = canvas.Row<Pixel>(rows.top) + x;
    for (const PatchPost post : column) {
        const int first = Scaled(post.top, rows.growth);
        // A post may reach below the picture's declared height, so it is cut at the last row of
        // the placement. At full size, a post at row 90 of length 30 in a 100-row picture paints
        // 10 rows; one that starts beyond the end gets a negative count and paints none.
        const int count = std::min(Scaled(post.length, rows.growth), rows.height - first);
        for (int row = 0; row < count; ++row) {
            Pixel& pixel = top[(first + row) * rowStep];
            pixel = Painted<Pixel, Mode>(post.pixels[Scaled(row, rows.step)], pixel);
        }
    }
}

using ColumnBlitter = void (*)(const DCanvas&, int, PictureColumn, RowScale);

// Indexed directly by PatchDrawMode, so the entries must keep the order of its enumerators.
template <typename Pixel>
constexpr ColumnBlitter Blitters[] = {
    BlitColumn<Pixel, PDM_Copy>,       BlitColumn<Pixel, PDM_Translucent>,
    BlitColumn<Pixel, PDM_Translated>, BlitColumn<Pixel, PDM_TranslatedTranslucent>,
    BlitColumn<Pixel, PDM_Fill>,       BlitColumn<Pixel, PDM_TranslucentFill>,
};

ColumnBlitter BlitterFor(const DCanvas& canvas, PatchDrawMode mode) {
    return canvas.IsIndexed ? Blitters<std::uint8_t>[mode] : Blitters<Rgb>[mode];
}

enum class Facing { AsDrawn, Mirrored };

// `place` gives the point that the picture's offsets refer to, and the size to draw it at.
void DrawStretched(DCanvas& canvas, PatchDrawMode mode, const Picture& patch, PixelRect place, Facing facing,
                   const char* operation) {
    // These two tests also keep zero out of the divisors of the ratios below.
    if (canvas.Pixels == nullptr || place.width <= 0 || place.height <= 0) return;
    if (patch.width == 0 || patch.height == 0) return;
    // Offsets are in picture pixels and must grow with the picture: a left offset of 5 in a
    // 20-pixel picture drawn 40 wide moves it 10 canvas pixels.
    place.x -= Scaled(patch.leftOffset, Ratio(place.width, patch.width));
    place.y -= Scaled(patch.topOffset, Ratio(place.height, patch.height));
    // The column blitters do not clip against the canvas, so a placement that sticks out anywhere
    // is refused as a whole, after the offsets have been applied.
    if (!canvas.Contains(place)) {
        C_DevPrint("DCanvas::%s: bad patch (ignored)\n", operation);
        return;
    }
    if (&canvas == ScreenCanvas.get()) V_AddDirtyRect(place.x, place.y, place.width, place.height);

    const ColumnBlitter blit = BlitterFor(canvas, mode);
    const RowScale rows(patch.height, place.y, place.height);
    const std::int64_t columnStep = Ratio(patch.width, place.width);
    for (int x = 0; x < place.width; ++x) {
        // Mirroring changes which column is read, not where it is written. For 20 columns drawn 40
        // wide, the first canvas column takes 39 * 0.5, rounded down to column 19.
        const int shown = facing == Facing::Mirrored ? place.width - 1 - x : x;
        blit(canvas, place.x + x, patch.Column(Scaled(shown, columnStep)), rows);
    }
}

// Multiplies before dividing to keep fractions of the scale: on a canvas 800 wide, x = 3 becomes
// 7. Sizes round down too, and one that reaches 0 is not drawn.
PixelRect VirtualPlace(const DCanvas& canvas, const Picture& patch, int x, int y) {
    return {x * canvas.Width / VirtualWidth, y * canvas.Height / VirtualHeight,
            patch.width * canvas.Width / VirtualWidth, patch.height * canvas.Height / VirtualHeight};
}

}  // namespace

void F_DrawScaledColumn(DCanvas& canvas, int x, const Picture& patch, int column) {
    if (canvas.Pixels == nullptr || x < 0 || x >= VirtualWidth || column < 0 || column >= patch.width) return;
    const ColumnBlitter blit = BlitterFor(canvas, PDM_Copy);
    // The scale assumes a picture 200 rows high, whatever height this one declares.
    const RowScale rows(VirtualHeight, 0, canvas.Height);
    // Each column ends where the next begins, so neighbours leave no gap. On a canvas 800 wide,
    // column 0 covers pixels 0 and 1, and column 1 covers 2 to 4. On one narrower than 320, some
    // columns cover nothing.
    for (int target = x * canvas.Width / VirtualWidth; target < (x + 1) * canvas.Width / VirtualWidth; ++target) {
        blit(canvas, target, patch.Column(column), rows);
    }
}

void DCanvas::DrawWrapper(PatchDrawMode mode, const Picture& patch, int x, int y) {
    DrawStretched(*this, mode, patch, {x, y, patch.width, patch.height}, Facing::AsDrawn, "DrawWrapper");
}

void DCanvas::DrawSWrapper(PatchDrawMode mode, const Picture& patch, int x, int y, int width, int height) {
    const bool isPage = patch.width == VirtualWidth && patch.height == VirtualHeight;
    if (width == patch.width && height == patch.height) {
        DrawWrapper(mode, patch, x, y);
    } else if (isPage && mode == PDM_Copy && width == Width && height == Height) {
        // A full page that fills the canvas is drawn from its corner, without regard to x, y or
        // the picture's offsets.
        for (int column = 0; column < VirtualWidth; ++column) F_DrawScaledColumn(*this, column, patch, column);
    } else {
        DrawStretched(*this, mode, patch, {x, y, width, height}, Facing::AsDrawn, "DrawSWrapper");
    }
}

void DCanvas::DrawVirtualWrapper(PatchDrawMode mode, const Picture& patch, int x, int y) {
    const PixelRect place = VirtualPlace(*this, patch, x, y);
    DrawSWrapper(mode, patch, place.x, place.y, place.width, place.height);
}

void DCanvas::DrawUiWrapper(PatchDrawMode mode, const Picture& patch, int x, int y) {
    DrawUiAtWrapper(mode, patch, UiToCanvasX(x), UiToCanvasY(y));
}

void DCanvas::DrawUiAtWrapper(PatchDrawMode mode, const Picture& patch, int x, int y) {
    DrawSWrapper(mode, patch, x, y, patch.width * UiScaleX, patch.height * UiScaleY);
}

void DCanvas::DrawPatchFlipped(const Picture& patch, int x, int y) {
    DrawStretched(*this, PDM_Copy, patch, VirtualPlace(*this, patch, x, y), Facing::Mirrored, "DrawPatchFlipped");
}

// Scales about the centre, so 160 lands on the middle of the canvas. With a factor of 2 on a
// canvas 800 wide, x = 0 gives -320 + 400 = 80.
int DCanvas::UiToCanvasX(int x) const { return (x - VirtualWidth / 2) * UiScaleX + Width / 2; }

int DCanvas::UiToCanvasY(int y) const { return (y - VirtualHeight / 2) * UiScaleY + Height / 2; }

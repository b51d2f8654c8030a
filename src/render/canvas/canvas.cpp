/*
 * Works on rectangles of pixels: fills, flat tiling, dimming, and copies between canvases or to
 * and from packed rows. Fills and tiling share one clipping helper, which hands each row to a
 * generic lambda typed for 8-bit or 32-bit pixels. Those and dimming do nothing while the pixels
 * are unmapped, so a caller locks first, whereas the packed-row copies take the lock themselves.
 * An attached palette is counted through its record, and the destructor gives that use back.
 */
#include "render/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "render/canvas/screen.h"
#include "render/palette/palette.h"
#include "render/palette/translucency.h"
#include "world/front_end.h"

namespace {

FConsoleVariable dimamount("dimamount", "0.2", CVF_CONFIG);
FConsoleVariable dimcolor("dimcolor", "ff d7 00", CVF_CONFIG);

// Writes the repaired value back into the variable, so the setting and the shade drawn agree. NaN
// is handled first because it fails both range comparisons and would otherwise be returned.
float DimAmount() {
    if (std::isnan(dimamount.Number())) dimamount.SetString(dimamount.DefaultText());
    if (dimamount.Number() < 0) dimamount.SetInt(0);
    if (dimamount.Number() > 1) dimamount.SetInt(1);
    return dimamount.Number();
}

// Calls `paint(row, left, right, y)` for the part of each row of the rectangle that lies on the canvas.
template <typename Paint>
void ForClippedRows(const DCanvas& canvas, int x1, int y1, int x2, int y2, Paint paint) {
    // Right and bottom edges are exclusive. On a 320-pixel row, x1 = -5 and x2 = 400 become 0 and
    // 320, and an inverted rectangle ends with left >= right and paints nothing.
    const int left = std::max(x1, 0);
    const int right = std::min(x2, canvas.Width);
    if (canvas.Pixels == nullptr || left >= right) return;
    for (int y = std::max(y1, 0); y < std::min(y2, canvas.Height); ++y) {
        if (canvas.IsIndexed) {
            paint(canvas.Row(y), left, right, y);
        } else {
            paint(canvas.Row<Rgb>(y), left, right, y);
        }
    }
}

}  // namespace

DCanvas::DCanvas(int width, int height, int bits) {
    if (I_CreateScreenSurface(*this, width, height, bits) && developer.IsOn() && ConsoleInGame) {
        C_PrintHighlighted("Allocated new surface. (%dx%dx%d)/%d\n", Width, Height, BytesPerPixel() * 8, RowBytes);
    }
}

DCanvas::~DCanvas() { ReleasePalette(); }

void DCanvas::LockPixels() {
    // Only the outermost lock maps the surface, so a method that locks may be called by one that
    // already holds the canvas.
    if (++Locks == 1) I_MapScreenSurface(*this);
}

void DCanvas::UnlockPixels() {
    // The test for a positive count makes a surplus unlock do nothing instead of driving the count
    // below zero.
    if (Locks > 0 && --Locks == 0) I_UnmapScreenSurface(*this);
}

void DCanvas::SetPalette(PaletteRecord& palette) {
    // Without this return, setting the same palette again would release what may be its last use
    // before counting the new one.
    if (&palette == AttachedPalette) return;
    ReleasePalette();
    ++palette.UseCount;
    AttachedPalette = &palette;
}

void DCanvas::ReleasePalette() {
    if (AttachedPalette != nullptr) V_ReleasePaletteRecord(*AttachedPalette);
    AttachedPalette = nullptr;
}

void DCanvas::FillRect(int x1, int y1, int x2, int y2, std::uint32_t value) {
    ForClippedRows(*this, x1, y1, x2, y2, [value]<typename Pixel>(Pixel* row, int left, int right, int) {
        std::fill(row + left, row + right, static_cast<Pixel>(value));
    });
}

void DCanvas::TileFlat(int x1, int y1, int x2, int y2, const std::uint8_t* flat) {
    ForClippedRows(*this, x1, y1, x2, y2, [=]<typename Pixel>(Pixel* row, int left, int right, int y) {
        // Rows count from the canvas top: y = 70 uses flat row 6, which starts at byte 384.
        // Clipping has already made y non-negative, so the remainder is too.
        const std::uint8_t* texels = flat + y % FlatSide * FlatSide;
        for (int x = left; x < right; ++x) {
            // Measured from the unclipped x1, so a flat that begins at -10 shows its texel column
            // 10 at canvas column 0.
            const std::uint8_t texel = texels[(x - x1) & (FlatSide - 1)];
            row[x] = static_cast<Pixel>(sizeof(Pixel) == 1 ? texel : PaletteRgb[texel]);
        }
    });
}

void DCanvas::ApplyDim() {
    const float amount = DimAmount();
    if (amount == 0 || Pixels == nullptr) return;
    const Rgb color = V_ParseColorString(dimcolor.Text());
    if (!IsIndexed) {
        for (int y = 0; y < Height; ++y) {
            const std::span row(Row<Rgb>(y), Width);
            V_BlendColors(row, row, color, static_cast<int>(amount * 256));
        }
        return;
    }

    // An indexed canvas has only 256 possible pixel values, so each is blended once into a table
    // and the pixels are then merely looked up. The weight here runs to OpaqueLevel, not to 256 as
    // in the 32-bit branch.
    const std::uint8_t index = V_NearestPaletteColor(GamePalette.BaseColors(), color);
    std::array<std::uint8_t, PaletteSize> dimmed;
    for (int pixel = 0; pixel < PaletteSize; ++pixel) {
        dimmed[pixel] = V_BlendIndexes(index, static_cast<std::uint8_t>(pixel), static_cast<int>(amount * OpaqueLevel));
    }
    for (int y = 0; y < Height; ++y) {
        for (std::uint8_t& pixel : std::span(Row(y), Width)) pixel = dimmed[pixel];
    }
}

void DCanvas::CopyScaledTo(const PixelRect& from, DCanvas& destination, const PixelRect& to) {
    I_Blit(*this, from, destination, to, PaletteRgb);
}

void DCanvas::CopyRect(const PixelRect& from, int x, int y, DCanvas& destination) {
    if (from.width <= 0 || from.height <= 0) return;
    const PixelRect to{x, y, from.width, from.height};
    // Both rectangles are tested here because the scaled copy would clip instead of reporting the
    // error.
    if (!Contains(from) || !destination.Contains(to)) I_ThrowRecoverable("Bad DCanvas::CopyRect");
    V_AddDirtyRect(to.x, to.y, to.width, to.height);
    CopyScaledTo(from, destination, to);
}

void DCanvas::DrawBlock(const PixelRect& area, std::span<const std::uint8_t> source) {
    if (area.width <= 0 || area.height <= 0) return;
    // Packed rows have no gap between them, unlike canvas rows, which lie RowBytes apart. Ten
    // 32-bit pixels take 40 bytes, whatever the canvas's width.
    const std::size_t packedRow = static_cast<std::size_t>(area.width) * BytesPerPixel();
    if (!Contains(area) || source.size() < packedRow * area.height) I_ThrowRecoverable("Bad DCanvas::DrawBlock");
    V_AddDirtyRect(area.x, area.y, area.width, area.height);
    const CanvasLock lock(*this);
    for (int y = 0; y < area.height; ++y) {
        std::ranges::copy(source.subspan(y * packedRow, packedRow), Row(area.y + y) + area.x * BytesPerPixel());
    }
}

std::vector<std::uint8_t> V_GetBlock(DCanvas& canvas, const PixelRect& area) {
    if (area.width <= 0 || area.height <= 0) return {};
    if (!canvas.Contains(area)) I_ThrowRecoverable("Bad V_GetBlock");
    const std::size_t packedRow = static_cast<std::size_t>(area.width) * canvas.BytesPerPixel();
    std::vector<std::uint8_t> block(packedRow * area.height);
    // Taken after the checks and the allocation, and released by its destructor after the last row
    // is copied.
    const CanvasLock lock(canvas);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(canvas.Row(area.y + y) + area.x * canvas.BytesPerPixel(), packedRow, &block[y * packedRow]);
    }
    return block;
}

// The fixed-width font of the console, held as pixel and mask rows.
#include <bit>
#include <cstring>

#include "render/canvas/canvas.h"
#include "render/palette/palette.h"

namespace {

constexpr int GlyphsPerSheetRow = 16;
constexpr int SheetSide = GlyphsPerSheetRow * ConsoleGlyphSize;
// As a mask byte this has every bit set, so an AND with it keeps the canvas pixel whole.
constexpr std::uint8_t Transparent = 255;

struct GlyphRow {
    std::array<std::uint8_t, ConsoleGlyphSize> pixels;  // 0 where transparent
    std::array<std::uint8_t, ConsoleGlyphSize> mask;    // `Transparent` or 0
};
using Glyph = std::array<GlyphRow, ConsoleGlyphSize>;

std::array<Glyph, 256> ConsoleFont;

// The common case, with one AND and one XOR for each row.
void V_PutGlyph(const DCanvas& canvas, int x, int y, const Glyph& glyph) {
    // Handles a row of eight one-byte pixels as a single 64-bit value, which ties this function to
    // indexed canvases, single size and glyphs eight pixels wide. The copies through memcpy avoid
    // any demand on the target's alignment.
    for (const GlyphRow& row : glyph) {
        std::uint8_t* target = canvas.Row(y++) + x;
        std::uint64_t pixels;
        std::memcpy(&pixels, target, sizeof pixels);
        // Where the mask is 255 the old pixel survives and is XORed with 0. Where it is 0 the old
        // pixel is cleared, and the XOR puts the glyph's index there.
        pixels = (pixels & std::bit_cast<std::uint64_t>(row.mask)) ^ std::bit_cast<std::uint64_t>(row.pixels);
        std::memcpy(target, &pixels, sizeof pixels);
    }
}

void PutGlyphByPixel(const DCanvas& canvas, int left, int top, const Glyph& glyph, int scale) {
    for (int y = 0; y < ConsoleGlyphSize * scale; ++y) {
        const GlyphRow& row = glyph[y / scale];
        for (int x = 0; x < ConsoleGlyphSize * scale; ++x) {
            if (row.mask[x / scale] == Transparent) continue;
            const std::uint8_t index = row.pixels[x / scale];
            if (canvas.IsIndexed) {
                canvas.Row(top + y)[left + x] = index;
            } else {
                canvas.Row<Rgb>(top + y)[left + x] = PaletteRgb[index];
            }
        }
    }
}

void PutGlyphs(const DCanvas& canvas, int x, int y, std::string_view text, int scale) {
    const int size = ConsoleGlyphSize * scale;
    // A line that does not fit vertically is dropped whole, so neither glyph writer has to clip
    // rows.
    if (canvas.Pixels == nullptr || y < 0 || y > canvas.Height - size) return;
    // Characters that start left of the canvas are skipped entirely. With 8-pixel glyphs, x = -5
    // loses one character and goes on at 3, which the next step rounds down to 0.
    for (; x < 0 && !text.empty(); x += size) text.remove_prefix(1);
    x &= ~3;
    for (const unsigned char character : text) {
        if (x > canvas.Width - size) return;
        if (canvas.IsIndexed && scale == 1) {
            V_PutGlyph(canvas, x, y, ConsoleFont[character]);
        } else {
            PutGlyphByPixel(canvas, x, y, ConsoleFont[character], scale);
        }
        x += size;
    }
}

}  // namespace

void V_BuildConsoleFont(std::uint8_t keyIndex) {
    DCanvas sheet(SheetSide, SheetSide, 8);
    const CanvasLock lock(sheet);
    // Pixels that still hold the key after drawing count as transparent, so the key must be an
    // index the font picture does not use for visible pixels.
    sheet.FillRect(0, 0, SheetSide, SheetSide, keyIndex);
    sheet.PutPatch(V_Picture("CONCHARS"), 0, 0);
    for (int y = 0; y < SheetSide; ++y) {
        for (int x = 0; x < SheetSide; ++x) {
            // Glyphs lie sixteen to a sheet row in character order: pixel x = 13, y = 20 belongs
            // to glyph 2 * 16 + 1 = 33, at its row 4 and column 5.
            Glyph& glyph = ConsoleFont[y / ConsoleGlyphSize * GlyphsPerSheetRow + x / ConsoleGlyphSize];
            GlyphRow& row = glyph[y % ConsoleGlyphSize];
            const std::uint8_t index = sheet.Row(y)[x];
            row.pixels[x % ConsoleGlyphSize] = index == keyIndex ? 0 : index;
            row.mask[x % ConsoleGlyphSize] = index == keyIndex ? Transparent : 0;
        }
    }
}

void DCanvas::PutConsoleChars(int x, int y, std::string_view text) { PutGlyphs(*this, x, y, text, 1); }

void DCanvas::PutConsoleCharsDouble(int x, int y, std::string_view text) { PutGlyphs(*this, x, y, text, 2); }

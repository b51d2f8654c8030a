// A drawable surface, the screen or one off it, with its rectangle, picture and text operations.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/object/object.h"
#include "platform/surface.h"
#include "render/canvas/picture.h"
#include "render/canvas/text.h"

struct PaletteRecord;

// The screen that menus, pages and status bars are laid out for.
inline constexpr int VirtualWidth = 320;
inline constexpr int VirtualHeight = 200;

inline constexpr int FlatSide = 64;

enum PatchDrawMode {
    PDM_Copy,
    PDM_Translucent,
    PDM_Translated,
    PDM_TranslatedTranslucent,
    PDM_Fill,
    PDM_TranslucentFill,
};

// The 256-byte table of the translated modes, set by whoever draws in one.
inline const std::uint8_t* PatchTranslation = nullptr;
// The pixel value of the fill modes.
inline std::uint32_t PatchFillColor = 0;

// Drawing needs the canvas locked, and does nothing otherwise. A picture that does not fit wholly is not drawn.
class DCanvas : public DObject, public Surface {
    RUNTIME_CLASS(DCanvas, DObject);

public:
    DCanvas(int width, int height, int bits);
    ~DCanvas() override;
    DCanvas(const DCanvas&) = delete;
    DCanvas& operator=(const DCanvas&) = delete;

    // Locks nest. Prefer a `CanvasLock`.
    void LockPixels();
    void UnlockPixels();

    void SetPalette(PaletteRecord& palette);
    void ReleasePalette();

    // Columns x1..x2 - 1 of rows y1..y2 - 1, clipped. `value` is a palette index, or a colour on a 32-bit canvas.
    void FillRect(int x1, int y1, int x2, int y2, std::uint32_t value);
    // Repeats a flat of 4096 bytes, aligned to x1 and to row 0.
    void TileFlat(int x1, int y1, int x2, int y2, const std::uint8_t* flat);
    // Shades the whole canvas toward `dimcolor`.
    void ApplyDim();

    // These two need no lock. The scaled copy clips; for the other, leaving a canvas is a recoverable error.
    void CopyScaledTo(const PixelRect& from, DCanvas& destination, const PixelRect& to);
    void CopyRect(const PixelRect& from, int x, int y, DCanvas& destination);

    // Copies packed rows of this canvas's pixel size. Too few of them, or leaving the canvas, is a recoverable error.
    void DrawBlock(const PixelRect& area, std::span<const std::uint8_t> source);

    // At canvas pixels, unscaled.
    void DrawWrapper(PatchDrawMode mode, const Picture& patch, int x, int y);
    // At canvas pixels, scaled to a size.
    void DrawSWrapper(PatchDrawMode mode, const Picture& patch, int x, int y, int width, int height);
    // In 320 x 200 coordinates stretched over the canvas.
    void DrawVirtualWrapper(PatchDrawMode mode, const Picture& patch, int x, int y);
    // In 320 x 200 coordinates enlarged by the whole-number UI factors and centred.
    void DrawUiWrapper(PatchDrawMode mode, const Picture& patch, int x, int y);
    // At canvas pixels, enlarged by the UI factors.
    void DrawUiAtWrapper(PatchDrawMode mode, const Picture& patch, int x, int y);
    // Like `PutPatchVirtual`, mirrored.
    void DrawPatchFlipped(const Picture& patch, int x, int y);

    void PutPatch(const Picture& patch, int x, int y) { DrawWrapper(PDM_Copy, patch, x, y); }
    void PutPatchTranslucent(const Picture& patch, int x, int y) { DrawWrapper(PDM_Translucent, patch, x, y); }
    void PutPatchTranslated(const Picture& patch, int x, int y) { DrawWrapper(PDM_Translated, patch, x, y); }
    void PutPatchVirtual(const Picture& patch, int x, int y) { DrawVirtualWrapper(PDM_Copy, patch, x, y); }
    void PutPatchUi(const Picture& patch, int x, int y) { DrawUiWrapper(PDM_Copy, patch, x, y); }
    void PutPatchUiTranslated(const Picture& patch, int x, int y) { DrawUiWrapper(PDM_Translated, patch, x, y); }
    void PutPatchUiAt(const Picture& patch, int x, int y) { DrawUiAtWrapper(PDM_Copy, patch, x, y); }

    // The canvas pixel of a coordinate in the centred, enlarged 320 x 200 area.
    int UiToCanvasX(int x) const;
    int UiToCanvasY(int y) const;

    // One row of console glyphs, at single or double size.
    void PutConsoleChars(int x, int y, std::string_view text);
    void PutConsoleCharsDouble(int x, int y, std::string_view text);

    // Text in `MessageFont` at canvas pixels, unscaled or enlarged by the UI factors.
    void DrawStringWrapper(PatchDrawMode mode, TextColor color, int x, int y, std::string_view text);
    void DrawStringUiWrapper(PatchDrawMode mode, TextColor color, int x, int y, std::string_view text);

    void PutString(TextColor color, int x, int y, std::string_view text) {
        DrawStringWrapper(PDM_Translated, color, x, y, text);
    }
    void PutStringUi(TextColor color, int x, int y, std::string_view text) {
        DrawStringUiWrapper(PDM_Translated, color, x, y, text);
    }
    void PutStringUiTranslucent(TextColor color, int x, int y, std::string_view text) {
        DrawStringUiWrapper(PDM_TranslatedTranslucent, color, x, y, text);
    }
    // In the coordinates of `PutPatchUi`.
    void PutStringUiCentered(TextColor color, int x, int y, std::string_view text) {
        PutStringUi(color, UiToCanvasX(x), UiToCanvasY(y), text);
    }

private:
    PaletteRecord* AttachedPalette = nullptr;
};

// Holds a canvas locked for a scope, so that an error leaves no lock behind.
class CanvasLock {
public:
    explicit CanvasLock(DCanvas& toLock) : canvas(toLock) { canvas.LockPixels(); }
    ~CanvasLock() { canvas.UnlockPixels(); }
    CanvasLock(const CanvasLock&) = delete;
    CanvasLock& operator=(const CanvasLock&) = delete;

private:
    DCanvas& canvas;
};

// The reverse of `DCanvas::DrawBlock`: the rectangle's pixels as packed rows.
std::vector<std::uint8_t> V_GetBlock(DCanvas& canvas, const PixelRect& area);

// Draws one column of a 320 x 200 picture over the canvas columns that virtual column `x` covers, stretched to the
// canvas's height. A column that either of them lacks draws nothing.
void F_DrawScaledColumn(DCanvas& canvas, int x, const Picture& patch, int column);

/*
 * Tiles a flat around a reduced view and lays a frame of small pictures over it.
 * R_RefreshDirtyBorder takes the pending requests and redraws either everything or just the rows
 * that messages write over. These fills can reach into the view's own area, so the view has to be
 * drawn after them.
 */
#include "render/view/border.h"

#include "core/wad/wad.h"
#include "render/canvas/screen.h"
#include "render/textures/flats.h"
#include "render/view/border_repaint.h"
#include "render/view/status_bar_area.h"
#include "render/view/view_window.h"
#include "world/edition.h"

namespace {

// The rows, at 320 x 200, that the notify and chat lines write over.
constexpr int MessageRows = 34;

bool ViewSpansScreen() { return ViewScreenWidth == ScreenCanvas->Width; }

// The frame pictures that begin at or above a screen row.
void DrawFrameDownTo(int lastRow) {
    const BorderDefinition& border = Edition.border;
    const auto put = [](const char* name, int x, int y) { ScreenCanvas->PutPatch(V_Picture(name), x, y); };
    const int left = ViewOriginX - border.offset;
    const int right = ViewOriginX + ViewScreenWidth;
    const int top = ViewOriginY - border.offset;
    const int bottom = ViewOriginY + ViewScreenHeight;
    // R_DrawBorderFrame passes the bottom edge itself and so gets the whole frame. A refresh of
    // the top leaves out the lower pieces unless the view ends that high.
    const bool withBottom = bottom <= lastRow;
    for (int x = ViewOriginX; x < right; x += border.size) {
        put(border.top, x, top);
        if (withBottom) put(border.bottom, x, bottom);
    }
    for (int y = ViewOriginY; y < bottom && y <= lastRow; y += border.size) {
        put(border.left, left, y);
        put(border.right, right, y);
    }
    put(border.topLeft, left, top);
    put(border.topRight, right, top);
    if (!withBottom) return;
    put(border.bottomLeft, left, bottom);
    put(border.bottomRight, right, bottom);
}

}  // namespace

void R_FillBorderRect(int x1, int y1, int x2, int y2) {
    const int lump = W_FindLumpInNamespace(Edition.borderFlat, LNS_Flats);
    if (lump == NoLump) {
        ScreenCanvas->FillRect(x1, y1, x2, y2, 0);
    } else {
        // Rounding x1 down keeps the tiles in step from strip to strip, at the price of drawing up
        // to FlatSide - 1 columns to its left. The mask needs FlatSide to be a power of two.
        ScreenCanvas->TileFlat(x1 & ~(FlatSide - 1), y1, x2, y2, R_FlatPixels(lump - FirstFlatLump));
    }
}

void R_DrawBorderFrame() {
    const int width = ScreenCanvas->Width;
    // This comes before the early return because it is wanted even when the view spans the screen.
    if (width > VirtualWidth) R_RepaintStatusBar();
    if (ViewSpansScreen()) return;
    const int bottom = ViewOriginY + ViewScreenHeight;
    R_FillBorderRect(0, 0, width, ViewOriginY);
    R_FillBorderRect(0, ViewOriginY, ViewOriginX, bottom);
    R_FillBorderRect(ViewOriginX + ViewScreenWidth, ViewOriginY, width, bottom);
    R_FillBorderRect(0, bottom, width, R_StatusBarTop());
    // The frame overlaps the flat, so it must follow the four strips.
    DrawFrameDownTo(bottom);
    V_AddDirtyRect(0, 0, width, R_StatusBarTop());
}

void R_RefreshBorderTop() {
    if (ViewSpansScreen()) return;
    const int rows = MessageRows * UiScaleY;
    R_FillBorderRect(0, 0, ScreenCanvas->Width, rows);
    // A frame that begins below the refilled rows has not been touched. With UiScaleY at 2 those
    // are rows 0 to 67.
    if (ViewOriginY - Edition.border.offset <= rows) DrawFrameDownTo(rows);
}

void R_RefreshDirtyBorder() {
    // Taken before the test, so requests made while there is no border are dropped and do not
    // linger until there is one.
    const BorderRepaint requested = R_TakeBorderRepaint();
    if (RequestedViewBlocks >= FullWidthBlocks) return;
    if (requested.full) {
        R_DrawBorderFrame();
    } else if (requested.top) {
        R_RefreshBorderTop();
    }
}

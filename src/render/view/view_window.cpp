/*
 * Decides how large the view is, where it stands on the canvas and at what detail it is rendered.
 * Console variables and callers merely record a request and set ViewSizePending; R_ApplyViewSize
 * later puts the requests into effect together, then rebuilds the projection, sky, clips and light
 * tables that depend on them. Rendering goes through RowStart and ColumnOffset, which leave gaps
 * in the doubled detail modes, and R_DoublePixels fills those gaps afterwards.
 */
#include "render/view/view_window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/text/strings.h"
#include "render/canvas/screen.h"
#include "render/drawers/quad_columns.h"
#include "render/view/border_repaint.h"
#include "render/view/draw_segs.h"
#include "render/view/lighting.h"
#include "render/view/sky.h"
#include "render/view/status_bar_area.h"
#include "render/view/viewpoint.h"
#include "render/view/visible_planes.h"
#include "world/player.h"

namespace {

constexpr int SmallestViewBlocks = 3;
constexpr int StatusDisplayBlocks = 11;
constexpr int LargestViewBlocks = 12;

constexpr int NoPendingDetail = -1;
constexpr int DoubledColumnsBit = 1;
constexpr int DoubledRowsBit = 2;

// Starts as a real mode, not NoPendingDetail, so the first R_ApplyViewSize also latches the column
// method.
int PendingDetail = 0;
float FieldOfView = DefaultFov;
int FieldOfViewFine = FineAngles / 4;

// Out-of-range values are written back to the variable, so that what the console shows agrees with
// the size in use.
void OnBlocksChanged(FConsoleVariable& self) {
    if (self.Number() > LargestViewBlocks) {
        self.SetInt(LargestViewBlocks);
    } else if (self.Number() < SmallestViewBlocks) {
        self.SetInt(SmallestViewBlocks);
    }
    R_RequestViewSize(self.Int());
}

void OnDetailChanged(FConsoleVariable& self) {
    // Putting the old value back can run this callback again. The flag makes that inner call
    // return at once, so a rejected mode does not leave a resize pending.
    static bool restoring = false;
    if (restoring) return;
    if (self.Int() < 0 || self.Int() > (DoubledColumnsBit | DoubledRowsBit)) {
        C_Print("Bad detail mode. (Use 0-3)\n");
        restoring = true;
        // The old value is rebuilt from the shifts in force: doubled rows without doubled columns
        // give 1 << 1 | 0, which is 2.
        self.SetInt(DetailShiftY << 1 | DetailShiftX);
        restoring = false;
        return;
    }
    PendingDetail = self.Int();
    ViewSizePending = true;
}

FConsoleVariable r_detail("r_detail", "0", CVF_CONFIG, OnDetailChanged);

FConsoleVariable r_columnmethod("r_columnmethod", "1", CVF_CONFIG, [](FConsoleVariable& self) {
    if (self.Number() != 0 && self.Number() != 1) self.SetInt(1);
    // Runs the detail callback again, which makes the detail pending once more; ApplyPendingDetail
    // then reads the new column method along with it.
    r_detail.NotifyChange();
});

FConsoleVariable r_viewsize("r_viewsize", "0", CVF_LOCKED);

// The column method is latched here, so that it cannot change in the middle of a frame.
void ApplyPendingDetail() {
    if (PendingDetail == NoPendingDetail) return;
    FourColumnMethod = r_columnmethod.IsOn();
    // Doubled columns are dropped under the four-column method, while doubled rows work with
    // either method.
    DetailShiftX = !FourColumnMethod && (PendingDetail & DoubledColumnsBit) ? 1 : 0;
    DetailShiftY = PendingDetail & DoubledRowsBit ? 1 : 0;
    PendingDetail = NoPendingDetail;
}

// So many tenths of a length, rounded down to a multiple.
int ScaledByBlocks(int length, int multiple) {
    // Seven blocks of a length of 168 give 117, which a multiple of 8 rounds down to 112. The
    // order of the integer divisions matters: dividing by the multiple before the last product is
    // what rounds.
    return RequestedViewBlocks * length / FullWidthBlocks / multiple * multiple;
}

void ChooseViewSize() {
    const DCanvas& screen = *ScreenCanvas;
    if (RequestedViewBlocks >= FullWidthBlocks) {
        ViewScreenWidth = screen.Width;
        ViewScreenHeight = RequestedViewBlocks == FullWidthBlocks ? R_StatusBarTop() : screen.Height;
        SkyReferenceRows = screen.Height;
    } else {
        constexpr int WidthStepBytes = 16;
        constexpr int HeightStep = 8;
        // The width step is fixed in bytes, so it is 16 pixels at one byte each but 4 pixels at
        // four bytes each.
        ViewScreenWidth = ScaledByBlocks(screen.Width, WidthStepBytes / screen.BytesPerPixel());
        ViewScreenHeight = ScaledByBlocks(R_StatusBarTop(), HeightStep);
        // The sky is scaled from the whole screen's height, not from the part above the status
        // bar, so the bar does not alter the sky's scale.
        SkyReferenceRows = ScaledByBlocks(screen.Height, HeightStep);
    }
    ViewColumns = ViewScreenWidth >> DetailShiftX;
    ViewRows = ViewScreenHeight >> DetailShiftY;
    SkyReferenceRows >>= DetailShiftY;
}

// A canvas keeps its pixels at one address, so the row pointers outlast the lock.
void R_SetupViewWindow() {
    DCanvas& screen = *ScreenCanvas;
    const CanvasLock lock(screen);
    ViewOriginX = (screen.Width - (ViewColumns << DetailShiftX)) / 2;
    // A view of full width starts at the top row; a narrower one is centred in the space above the
    // status bar.
    ViewOriginY = ViewScreenWidth == screen.Width ? 0 : (R_StatusBarTop() - (ViewRows << DetailShiftY)) / 2;
    RenderRowStep = screen.RowBytes << DetailShiftY;
    RenderPixelStep = screen.BytesPerPixel() << DetailShiftX;
    ColumnOffset.resize(ViewColumns);
    for (int x = 0; x < ViewColumns; ++x) ColumnOffset[x] = ViewOriginX * screen.BytesPerPixel() + x * RenderPixelStep;
    RowStart.resize(ViewRows);
    // With doubled rows, successive entries are two screen rows apart, leaving the row between for
    // DoubleRows.
    for (int y = 0; y < ViewRows; ++y) RowStart[y] = screen.Row(ViewOriginY + (y << DetailShiftY));
}

// Copies each even pixel to its right-hand neighbour, in the rendered rows alone. ViewOriginX
// counts pixels, so it is added after the cast to the pixel type. At an odd width the last pixel
// has no partner and is left alone.
template <class Pixel>
void DoubleColumns() {
    const int width = ViewScreenWidth;
    for (std::uint8_t* const row : RowStart) {
        Pixel* const pixels = reinterpret_cast<Pixel*>(row) + ViewOriginX;
        for (int x = 0; x + 1 < width; x += 2) pixels[x + 1] = pixels[x];
    }
}

void DoubleRows() {
    const DCanvas& screen = *ScreenCanvas;
    const std::size_t bytes = static_cast<std::size_t>(ViewScreenWidth) * screen.BytesPerPixel();
    const auto repeatRowAbove = [&](int y) {
        std::uint8_t* const row = screen.Row(ViewOriginY + y) + ColumnOffset.front();
        std::memcpy(row, row - screen.RowBytes, bytes);
    };
    for (int y = 1; y < ViewScreenHeight; y += 2) repeatRowAbove(y);
    // An odd height leaves one row that no rendered row stands for.
    if (ViewScreenHeight % 2 != 0) repeatRowAbove(ViewScreenHeight - 1);
}

}  // namespace

int RequestedViewBlocks = FullWidthBlocks;
bool ViewSizePending = true;
int ViewScreenWidth = 0;
int ViewScreenHeight = 0;
int ViewOriginX = 0;
int ViewOriginY = 0;
int ViewColumns = 0;
int ViewRows = 0;
int SkyReferenceRows = 0;
int DetailShiftX = 0;
int DetailShiftY = 0;
bool FullScreenStatus = false;

FConsoleVariable screenblocks("screenblocks", "10", CVF_CONFIG, OnBlocksChanged);

void R_RequestViewSize(int blocks) {
    RequestedViewBlocks = std::clamp(blocks, SmallestViewBlocks, LargestViewBlocks);
    ViewSizePending = true;
}

void R_RequestFieldOfView(float degrees) {
    constexpr float Narrowest = 1;
    constexpr float Widest = 179;
    // NaN passes through std::clamp unchanged and never equals the stored value, so it is replaced
    // by the default before the comparison.
    degrees = std::isnan(degrees) ? DefaultFov : std::clamp(degrees, Narrowest, Widest);
    if (degrees == FieldOfView) return;
    FieldOfView = degrees;
    // Converts degrees to fine angles: 90 becomes a quarter of FineAngles.
    FieldOfViewFine = static_cast<int>(double{degrees} * FineAngles / 360);
    ViewSizePending = true;
}

// The order matters. The detail shifts come before the size that is divided by them, the size
// before the window and projection, and the projection before the sky, which reads ClipAngle and
// SkyReferenceRows.
void R_ApplyViewSize() {
    ViewSizePending = false;
    R_RepaintBorder();
    ApplyPendingDetail();
    ChooseViewSize();
    FullScreenStatus = RequestedViewBlocks == StatusDisplayBlocks;
    r_viewsize.SetAtOnce(Format("%d x %d", ViewColumns, ViewRows));
    R_SetupViewWindow();
    R_SetupProjection(FieldOfViewFine);
    R_SetupSky();
    R_BuildFullClips();
    R_BuildScaleLights();
    R_BuildDepthLights();
}

void R_AllocScreenBuffers() {
    R_AllocQuadBuffer(ScreenCanvas->Height);
    R_AllocPlaneBuffers();
    // Forgetting the last colormap makes the next frame set the scene tint again, even if its
    // value has not changed.
    R_ForgetViewColormap();
    // The row pointers belong to the previous canvas layout until R_ApplyViewSize rebuilds them.
    ViewSizePending = true;
}

void R_DoublePixels() {
    // Columns go first, so that DoubleRows copies rows that are already complete.
    if (DetailShiftX != 0) ScreenCanvas->IsIndexed ? DoubleColumns<std::uint8_t>() : DoubleColumns<std::uint32_t>();
    if (DetailShiftY != 0) DoubleRows();
}

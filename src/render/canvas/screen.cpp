/*
 * Chooses and sets the screen's mode and renews what depends on its size or depth. At start-up the
 * command line and the saved defaults yield a wished mode, V_ChangeScreenMode takes the first
 * listed one among it and the fallbacks, and V_ApplyScreenMode replaces ScreenCanvas, works out
 * the interface factors and renews colormaps, drawers and buffers. The console is set up last,
 * since it takes its size from the new canvas.
 */
#include "render/canvas/screen.h"

#include "core/config/command_line.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/math/bounding_box.h"
#include "core/math/convert.h"
#include "render/drawers/drawers.h"
#include "render/palette/palette.h"
#include "render/palette/translucency.h"
#include "render/upcalls.h"
#include "render/view/view_window.h"

namespace {

constexpr std::uint8_t ConsoleFontKeyIndex = 0xF7;

FConsoleVariable vid_defwidth("vid_defwidth", "320", CVF_CONFIG);
FConsoleVariable vid_defheight("vid_defheight", "200", CVF_CONFIG);
FConsoleVariable vid_defbits("vid_defbits", "8", CVF_CONFIG);

DBoundingBox DirtyBox;

// A missing switch gives 0, which StartingMode reads as "not given".
int NumberAfter(std::string_view name) { return TextToInt(CommandLine.SwitchValue(name).value_or("0")); }

// A lone width or height gets its partner from the proportions 4:3. A default of 0 x 0, as a new player's first
// configuration has it, is the mode that the desktop shows whole, and that mode becomes the default.
ScreenMode StartingMode() {
    ScreenMode mode{NumberAfter("-width"), NumberAfter("-height"), NumberAfter("-bits")};
    const ScreenMode preferred = V_DefaultScreenMode();
    if (mode.bits == 0) mode.bits = preferred.bits;
    if (mode.width == 0 && mode.height == 0) {
        if (preferred.width != 0 || preferred.height != 0) return {preferred.width, preferred.height, mode.bits};
        const ScreenMode chosen = I_ModeShownWhole(mode.bits);
        V_SetDefaultScreenMode(chosen);
        return chosen;
    }
    if (mode.width == 0) mode.width = mode.height * 8 / 6;
    // The division drops the fraction: a lone height of 200 gives a width of 266, and a lone width
    // of 640 gives a height of 480.
    if (mode.height == 0) mode.height = mode.width * 6 / 8;
    return mode;
}

}  // namespace

std::unique_ptr<DCanvas> ScreenCanvas;

ScreenMode V_DefaultScreenMode() { return {vid_defwidth.Int(), vid_defheight.Int(), vid_defbits.Int()}; }

void V_SetDefaultScreenMode(const ScreenMode& mode) {
    vid_defwidth.SetInt(mode.width);
    vid_defheight.SetInt(mode.height);
    vid_defbits.SetInt(mode.bits);
}

void V_StartVideo() {
    if (V_LoadGamePalette("PLAYPAL") == nullptr) I_ThrowFatal("Could not initialize palette");
    const auto [width, height, bits] = StartingMode();
    if (!V_ChangeScreenMode(width, height, bits)) {
        I_ThrowFatal("Could not set resolution to %d x %d x %d", width, height, bits);
    }
    // The numbers come from the canvas because a fallback may have replaced the mode that was
    // asked for.
    C_Print("Resolution: %d x %d x %d\n", ScreenCanvas->Width, ScreenCanvas->Height, ScreenCanvas->Depth);
    V_BuildConsoleFont(ConsoleFontKeyIndex);
    C_SetupConsole(ScreenCanvas->Width, ScreenCanvas->Height, true);
    V_BuildBlendTables(GamePalette.Base);
}

bool V_ChangeScreenMode(int width, int height, int bits) {
    const ScreenMode candidates[] = {{width, height, bits}, I_CurrentMode(), {320, 200, 8}, {640, 480, 8}};
    for (const ScreenMode& mode : candidates) {
        if (!I_IsModeListed(mode.width, mode.height, mode.bits)) continue;
        V_ApplyScreenMode(mode.width, mode.height, mode.bits);
        return true;
    }
    return false;
}

void V_ApplyScreenMode(int width, int height, int bits) {
    // The old canvas goes before the mode is set, so pointers and row addresses taken from it end
    // here. ScreenCanvas stays null until the new canvas is made.
    ScreenCanvas.reset();
    I_SetVideoMode(width, height, bits);
    ScreenCanvas = std::make_unique<DCanvas>(width, height, bits);
    if (!ScreenCanvas->HasSurface() || width < VirtualWidth || height < VirtualHeight) {
        I_ThrowFatal("Could not set resolution to %d x %d x %d", width, height, bits);
    }
    // The size check above keeps both factors at 1 or more, so the divisions below never divide by
    // 0. A 1024 x 768 screen gets factors of 3 and 3 and a layout of 341 x 256.
    UiScaleX = width / VirtualWidth;
    UiScaleY = height / VirtualHeight;
    UiWidth = width / UiScaleX;
    UiHeight = height / UiScaleY;

    V_ApplyBlend(0, 0, 0, 0);
    if (ScreenCanvas->IsIndexed) V_RebuildAllColormaps();
    R_SelectColumnDrawers(ScreenCanvas->IsIndexed);
    R_AllocScreenBuffers();
}

void V_AddDirtyRect(int x, int y, int width, int height) {
    DirtyBox.Extend(x, y);
    // The box holds inclusive corners: a width of 320 from x = 0 ends at 319.
    DirtyBox.Extend(x + width - 1, y + height - 1);
}

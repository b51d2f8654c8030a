/*
 * Places the status bar and draws it each frame together with the face, the name line and the
 * palette flashes. ST_Init must come before the first drawing, since Bar is empty until then.
 * ST_AttachPlayer selects the player that both the tic and the drawing code read through
 * StatusBarPlayer. ST_ScaleChanged works out BarPlace, which drawing then uses until the next
 * change.
 */
#include "game/ui/status_bar.h"

#include <optional>

#include "core/console/print.h"
#include "game/demos/demo_format.h"
#include "game/demos/playback.h"
#include "game/ui/status_bar/classic_bar.h"
#include "game/ui/status_bar/face.h"
#include "game/ui/status_bar/full_screen_bar.h"
#include "game/ui/status_bar/name_line.h"
#include "game/ui/status_bar/palette_flash.h"
#include "game/ui/viewed_player.h"
#include "render/canvas/screen.h"
#include "render/view/status_bar_area.h"
#include "render/view/view_window.h"
#include "sound/sound.h"
#include "world/settings.h"

namespace {

// In rows of the 320 x 200 layout, above the bar.
constexpr int VersionWarningRise = 40;
constexpr int NameLineRise = 11;

FConsoleVariable st_scale("st_scale", "0", CVF_CONFIG, [](FConsoleVariable&) { ST_ScaleChanged(); });
FConsoleVariable zqmypos("zqmypos", "0");

// Starts at the first player, so it is never null, even before ST_AttachPlayer.
const PlayerRecord* StatusBarPlayer = Players.data();
PixelRect BarPlace;
BarPictures Pictures;
StatusFace Face;
std::optional<ClassicBar> Bar;

void WarnOfOtherDemoVersion() {
    if (!DemoPlayback || DemoVersion == CurrentDemoVersion) return;
    ScreenCanvas->PutStringUi(TextColor::Tan, 0, R_StatusBarRow() - VersionWarningRise * UiScaleY,
                              "Demo was recorded with a different version\nof Brask. Expect it to go out of sync.");
}

void PrintPosition() {
    const AActor* camera = LocalPlayer().Camera();
    if (camera == nullptr) return;
    C_Print("ang=%d;x,y=(%d,%d)\n", static_cast<int>(camera->angle >> 16), camera->x / FixedOne, camera->y / FixedOne);
}

}  // namespace

void ST_Init() {
    // The bar keeps a reference to Pictures, so it can be built before they are loaded, and a
    // later reload reaches it by assigning to the same object.
    Bar.emplace(Pictures);
    ST_CachePatches();
}

void ST_CachePatches() { Pictures = ST_LoadPictures(ViewedPlayer().userInfo.skin); }

void ST_AttachPlayer() {
    StatusBarPlayer = &ViewedPlayer();
    // A fresh face, so the last player's mood and health do not carry over.
    Face = StatusFace(*StatusBarPlayer);
    ST_ClearPalette();
    ST_StartNameLine();
    ST_ScaleChanged();
}

void ST_ScaleChanged() {
    // The setting's callback can run before there is a screen.
    if (!ScreenCanvas) return;
    const DCanvas& screen = *ScreenCanvas;
    const bool stretched = st_scale.IsOn() && screen.Width != BarWidth;
    const int width = stretched ? screen.Width : BarWidth;
    // Keeps the bar's share of the screen's height: in a layout of 200 rows, a screen of 400 gives
    // 400 * 32 / 200 = 64.
    const int height = stretched ? screen.Height * BarHeight / VirtualHeight : BarHeight;
    // Must come before BarPlace, which reads the row back.
    R_PlaceStatusBar(screen.Height - height);
    BarPlace = {(screen.Width - width) / 2, R_StatusBarRow(), width, height};
    ViewSizePending = true;
    R_RepaintStatusBar();
}

bool ST_IsHiddenByView() { return ViewActive && ViewScreenHeight == ScreenCanvas->Height; }

void ST_RunTic() { Face.RunTic(*StatusBarPlayer); }

void ST_DrawStatus() {
    const PlayerRecord& player = *StatusBarPlayer;
    S_DrawSoundDebug();
    WarnOfOtherDemoVersion();

    // Hidden, it is painted in full when it shows again.
    const bool hidden = ST_IsHiddenByView();
    // Called while hidden too; the request it takes is renewed below on each hidden frame.
    const bool inFull = R_TakeStatusBarRepaint();
    if (!hidden) {
        Bar->Draw(player, Face.Index(), BarPlace, inFull);
    } else if (FullScreenStatus) {
        ST_DrawFullScreenBar(player, Pictures);
    }
    if (hidden) R_RepaintStatusBar();

    ST_DrawNameLine(player, (hidden ? ScreenCanvas->Height : R_StatusBarRow()) - NameLineRise * UiScaleY);
    ST_UpdatePalette(player);
    if (zqmypos.IsOn()) PrintPosition();
}

/*
 * Composes and presents a frame. Pending changes of field of view, screen mode and view size are
 * settled first; then comes the picture of the current phase, with the pause sign, a requested
 * picture, the console and the menu over it. WipePhase remembers the phase last shown, and when
 * GamePhase differs from it a screen wipe runs in a loop of its own. Requested carries the wishes
 * of other code into later frames.
 */
#include "app/frame.h"

#include <string>
#include <utility>

#include "core/console/named_stat.h"
#include "core/cycle_count.h"
#include "core/errors.h"
#include "core/text/strings.h"
#include "core/upcalls.h"
#include "core/wad/wad.h"
#include "game/flow/title_cycle.h"
#include "game/net/tic_exchange.h"
#include "game/ui/automap.h"
#include "game/ui/chat.h"
#include "game/ui/console.h"
#include "game/ui/finale.h"
#include "game/ui/intermission.h"
#include "game/ui/menu.h"
#include "game/ui/messages.h"
#include "game/ui/status_bar.h"
#include "platform/tic_clock.h"
#include "render/canvas/screen.h"
#include "render/canvas/wipe.h"
#include "render/view/border_repaint.h"
#include "render/view/frame.h"
#include "render/view/status_bar_area.h"
#include "render/view/view_window.h"
#include "world/actor.h"
#include "world/game_state.h"
#include "world/player.h"

namespace {

constexpr int PauseMargin = 4;
constexpr int StatLineMargin = 5;
constexpr int FramesWithoutWipeAfterLump = 10;

// What the game has asked of the next frames.
struct FrameRequests {
    std::string centeredLump;  // empty for none
    int framesWithoutWipe = 0;
};
FrameRequests Requested;

// Set at the end of D_DrawFrame, after the stat line is drawn, so the line shows the time of an
// earlier frame. After a wipe it includes the whole wipe; frames of the full console leave it
// unchanged.
std::uint64_t FrameCycles = 0;

const FNamedStat fpsStat("fps", [] {
    const auto milliseconds = [](std::int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; };
    return Format("frame=%04.1f ms  walls=%04.1f ms  planes=%04.1f ms  masked=%04.1f ms",
                  CyclesToMilliseconds(FrameCycles), milliseconds(WallPassTime), milliseconds(PlanePassTime),
                  milliseconds(MaskedPassTime));
});

void FollowCameraFieldOfView() {
    // The camera can be null or an actor that is no player; both get the default field of view.
    const AActor* camera = LocalPlayer().Camera();
    R_RequestFieldOfView(camera != nullptr && camera->player != nullptr ? camera->player->fov : DefaultFov);
}

void ChangeScreenMode() {
    ModeChangePending = false;
    if (!V_ChangeScreenMode(PendingModeWidth, PendingModeHeight, PendingModeBits)) {
        I_ThrowFatal("Could not change screen mode");
    }
    // D_DrawFrame tests this flag right after the mode change, so the view is fitted to the new
    // screen within the same frame.
    ViewSizePending = true;
    ST_ScaleChanged();
    C_ResizeConsole();
}

// Returns true when this frame is the end of a wipe, whose start has then been captured.
bool BeginWipe() {
    if (Requested.framesWithoutWipe > 0) {
        --Requested.framesWithoutWipe;
        R_RepaintBorder();
        // The change of phase counts as shown. Without this, the wipe would only be put off until
        // the count had run out.
        WipePhase = GamePhase;
        return false;
    }
    // WipePhase keeps its value during the full console. Going from a level to the console and
    // back starts no wipe, but going on from there to the title pages does.
    if (GamePhase == WipePhase || GamePhase == GP_FullConsole) return false;
    R_RepaintBorder();
    WipePhase = GamePhase;
    // Has to happen before anything of the new frame is drawn over the old picture.
    Wipe_CaptureOld();
    return true;
}

void DrawLevel() {
    if (gametic <= 0) return;
    if (ViewActive) R_DrawViewFrame(LocalPlayer());
    if (AutomapActive) AM_DrawMap();
    C_RenderCenterMessage();
    ST_DrawStatus();
    HUD_DrawChatAndScores();
}

void DrawPhase() {
    if (GamePhase == GP_Level) {
        DrawLevel();
    } else if (GamePhase == GP_Intermission) {
        WI_DrawScreen();
    } else if (GamePhase == GP_Finale) {
        F_DrawScreen();
    } else if (GamePhase == GP_TitlePages) {
        D_DrawTitlePage();
    }
}

void DrawPause(DCanvas& screen) {
    const Picture& picture = V_Picture("M_PAUSE");
    // The sign hangs from the top of the view, or from the top of the screen when the automap has
    // replaced the view.
    const int top = AutomapActive && !ViewActive ? 0 : ViewOriginY;
    // On a screen 640 wide, a picture 68 wide at scale 2 covers 136 and starts at (640 - 136) / 2
    // = 252.
    screen.PutPatchUiAt(picture, (screen.Width - picture.width * UiScaleX) / 2, top + PauseMargin);
}

void DrawCenteredLump(DCanvas& screen) {
    // The exchange empties the request, so the picture is drawn in one frame only. The wipes are
    // held off even when no such lump exists. BeginWipe has already run for this frame, so the
    // count starts with the next one.
    const int lump = W_TryNumForName(std::exchange(Requested.centeredLump, {}));
    Requested.framesWithoutWipe = FramesWithoutWipeAfterLump;
    if (lump == NoLump) return;
    const Picture& picture = V_Picture(lump);
    screen.PutPatchVirtual(picture, VirtualWidth / 2 - picture.width / 2, VirtualHeight / 2 - picture.height / 2);
}

void DrawConsoleAndMenu() {
    C_RenderConsole();
    M_DrawMenu();
}

void FNamedStat_DrawCurrent(DCanvas& screen) {
    const FNamedStat* stat = FNamedStat::Current();
    if (stat == nullptr) return;
    std::string line = stat->FormatLine();
    for (char& character : line) character = static_cast<char>(character ^ ConsoleHighlightBit);
    screen.PutConsoleChars(StatLineMargin, screen.Height - ConsoleGlyphSize - 1, line);
    // The line is drawn over the bottom of the screen, and the repaint keeps its text from staying
    // there.
    R_RepaintStatusBar();
}

void RunWipe() {
    // Captured before the console and the menu are drawn. They are put on top of each step
    // instead, and so stay usable to the eye while the picture changes below them.
    Wipe_CaptureNew();
    int lastTic = I_TicCount();
    for (bool done = false; !done;) {
        const int now = I_AwaitTic(lastTic);
        // Passes the tics since the last step: with lastTic at 100 and now at 103 the wipe
        // advances by 3, and lastTic becomes 103.
        done = Wipe_Advance(now - std::exchange(lastTic, now));
        DrawConsoleAndMenu();
        I_PresentFrame();
    }
}

}  // namespace

void D_DrawFrame() {
    if (NoDrawing) return;
    const std::uint64_t start = D_CycleCount();
    if (GamePhase == GP_Level && ViewActive) FollowCameraFieldOfView();
    if (ModeChangePending) ChangeScreenMode();
    // Must follow the mode change, which sets ViewSizePending itself.
    if (ViewSizePending) R_ApplyViewSize();

    DCanvas& screen = *ScreenCanvas;
    const CanvasLock lock(screen);
    const bool wiping = BeginWipe();
    if (GamePhase == GP_FullConsole) {
        DrawConsoleAndMenu();
        I_PresentFrame();
        return;
    }
    DrawPhase();
    if (Paused && !MenuActive) DrawPause(screen);
    if (!Requested.centeredLump.empty()) DrawCenteredLump(screen);
    NetUpdate();

    if (wiping) {
        RunWipe();
    } else {
        DrawConsoleAndMenu();
        FNamedStat_DrawCurrent(screen);
        I_PresentFrame();
    }
    FrameCycles = CyclesSince(start);
}

void D_ShowCenteredPicture(std::string_view lump) { Requested.centeredLump = lump; }

// Replaces the count and does not add to it, so 0 lets wipes start again at once.
void D_HoldOffWipes(int frames) { Requested.framesWithoutWipe = frames; }

int D_FramesWithoutWipe() { return Requested.framesWithoutWipe; }

/*
 * Turns key events into changes of one shared MapView and hands it to AM_DrawLevel. Zoom and pan
 * keys merely set a factor or a step, which AM_RunTic applies once a tic for as long as it stands.
 * AutomapActive tells whether the map is open, and ViewActive whether the player's view shows
 * beneath it. The togglemap command moves between these states and picks the matching colours.
 */
#include "game/ui/automap.h"

#include "core/console/command.h"
#include "core/console/print.h"
#include "core/input_event.h"
#include "core/text/string_table.h"
#include "game/flow/cheat_sequences.h"
#include "game/ui/automap/map_captions.h"
#include "game/ui/automap/map_drawing.h"
#include "render/view/border_repaint.h"
#include "render/view/status_bar_area.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

// In each tic for which the key is held.
constexpr FixedPoint ZoomInFactor = 66846;  // 1.02
constexpr FixedPoint ZoomOutFactor = 64250;
constexpr int PanPixels = 4;

FConsoleVariable am_overlay("am_overlay", "0", CVF_CONFIG);

MapView View;
std::string FittedMap;  // the map that the scale and the marks belong to
int NextMark = 0;

bool FollowViewer = true;
// Where the camera stood when the window last followed it. Empty makes the next tic follow again
// even if the camera has not moved.
std::optional<MapPoint> LastFollowed;
MapPoint PanStep;
FixedPoint ZoomFactor = FixedOne;

bool WholeLevelShown = false;
MapWindow WindowBeforeWholeLevel;

void CenterOnCamera() {
    if (const AActor* camera = LocalPlayer().Camera()) View.window.CenterOn(PointOf(*camera));
}

void FollowCamera() {
    const AActor* camera = LocalPlayer().Camera();
    if (camera == nullptr || LastFollowed == PointOf(*camera)) return;
    LastFollowed = PointOf(*camera);
    View.window.Follow(*LastFollowed);
}

void SetFollowing(bool follow) {
    FollowViewer = follow;
    LastFollowed.reset();
}

void ClearMarks() {
    View.marks = {};
    NextMark = 0;
}

void AM_Open() {
    if (FittedMap != Level.mapName) {
        FittedMap = Level.mapName;
        ClearMarks();
        View.window.FitLevel();
    }
    AutomapActive = true;
    LastFollowed.reset();
    PanStep = {};
    ZoomFactor = FixedOne;
    CenterOnCamera();
    View.window.Pan({});
    // WholeLevelShown outlives a close, so the next press of 0 may restore this copy. Taking it
    // here keeps that press from bringing back the window of an earlier level.
    WindowBeforeWholeLevel = View.window;
}

const ConsoleCommand toggleMapCommand("togglemap", [] {
    if (GamePhase != GP_Level) return;
    R_RepaintStatusBar();
    // With am_overlay on, presses lead from closed to overlay to full screen to closed. With it
    // off, the overlay step is left out, and an overlay still open when the cvar is cleared closes
    // at the next press.
    if (!AutomapActive) {
        AM_Open();
        ViewActive = am_overlay.IsOn();
    } else if (ViewActive && am_overlay.IsOn()) {
        ViewActive = false;
    } else {
        return AM_Close();
    }
    if (ViewActive) {
        View.colors.ChooseForOverlay();
    } else {
        View.colors.ChooseForFullScreen();
    }
});

void ToggleWholeLevel() {
    WholeLevelShown = !WholeLevelShown;
    if (WholeLevelShown) {
        WindowBeforeWholeLevel = View.window;
        View.window.ShowWholeLevel();
    } else {
        View.window = WindowBeforeWholeLevel;
        if (FollowViewer) CenterOnCamera();
    }
}

bool HandleZoomKey(int key, bool down) {
    const bool in = key == KeyCode::Equals || key == KeyCode::PadPlus;
    if (!in && key != KeyCode::Minus && key != KeyCode::PadMinus) return false;
    ZoomFactor = !down ? FixedOne : in ? ZoomInFactor : ZoomOutFactor;
    return true;
}

bool HandlePanKey(int key, bool down) {
    if (FollowViewer) return false;
    // Fixed at the press as a map distance, so a zoom during the pan changes how many pixels a tic
    // moves.
    const std::int64_t step = down ? View.window.ToDistance(PanPixels) : 0;
    switch (key) {
        case KeyCode::Up: PanStep.y = step; return true;
        case KeyCode::Down: PanStep.y = -step; return true;
        case KeyCode::Right: PanStep.x = step; return true;
        case KeyCode::Left: PanStep.x = -step; return true;
        default: return false;
    }
}

bool HandleLetter(int letter) {
    using enum StringId;
    switch (letter) {
        case 'c':
            ClearMarks();
            D_PrintString(AMSTR_MARKSCLEARED);
            return true;
        case 'f':
            SetFollowing(!FollowViewer);
            D_PrintString(FollowViewer ? AMSTR_FOLLOWON : AMSTR_FOLLOWOFF);
            return true;
        case 'g':
            View.GridShown = !View.GridShown;
            D_PrintString(View.GridShown ? AMSTR_GRIDON : AMSTR_GRIDOFF);
            return true;
        case 'm':
            C_Print("%s %d\n", D_String(AMSTR_MARKEDSPOT).c_str(), NextMark);
            // The ten slots form a ring: after mark 9 NextMark returns to 0, and the eleventh mark
            // replaces the first.
            View.marks[NextMark] = View.window.Center();
            NextMark = (NextMark + 1) % MarkCount;
            return true;
        default: return false;
    }
}

bool HandlePress(const InputEvent& event) {
    if (event.Key != KeyCode::Digit0) {
        return HandleZoomKey(event.Key, true) || HandlePanKey(event.Key, true) || HandleLetter(event.Value1);
    }
    ToggleWholeLevel();
    return true;
}

bool HandleRevealCheat(char character) {
    if (IsDeathmatch() || !Cheat_MatchKey(CheatSequences[TypedCheat::RevealMap], character)) return false;
    View.MapRevealLevel = static_cast<RevealLevel>((static_cast<int>(View.MapRevealLevel) + 1) % RevealLevelCount);
    return true;
}

}  // namespace

void AM_Close() {
    AutomapActive = false;
    ViewActive = true;
    R_RepaintBorder();
}

bool AM_HandleEvent(const InputEvent& event) {
    if (event.Kind == IE_KeyUp) {
        // Releases are handled even with the map closed, and the results are dropped, so a release
        // is never reported as used.
        HandleZoomKey(event.Key, false);
        HandlePanKey(event.Key, false);
    }
    if (event.Kind != IE_KeyDown || !AutomapActive) return false;
    const bool used = HandlePress(event);
    // The cheat matcher must stand on the left: a letter that the map has used, such as f or g,
    // may also belong to the sequence, and || would skip the call after a true value.
    return HandleRevealCheat(static_cast<char>(event.Value1)) || used;
}

void AM_RunTic() {
    if (!AutomapActive) return;
    if (FollowViewer) FollowCamera();
    if (ZoomFactor != FixedOne) View.window.Zoom(ZoomFactor);
    if (PanStep != MapPoint{}) {
        // A step is set only while following is off, so this matters when f turns following on
        // with an arrow still down: the pan wins.
        SetFollowing(false);
        View.window.Pan(PanStep);
    }
}

void AM_DrawMap() {
    const AActor* camera = LocalPlayer().Camera();
    if (!AutomapActive || camera == nullptr) return;
    AM_DrawLevel(View, *camera);
    if (!ViewActive) AM_DrawCaptions();
}

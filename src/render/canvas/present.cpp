// Shows a finished frame, with the two speed gauges that can be laid over it.
#include <algorithm>
#include <utility>

#include "core/console/cvar.h"
#include "core/text/strings.h"
#include "platform/tic_clock.h"
#include "render/canvas/screen.h"
#include "render/view/status_bar_area.h"

namespace {

constexpr int TickerDots = 20;
constexpr std::uint8_t TickerDotColor = 255;

FConsoleVariable vid_fps("vid_fps", "0");

struct {
    std::int64_t lastFrameMs = 0;
    std::int64_t second = 0;
    int framesThisSecond = 0;
    int framesLastSecond = 0;
    int lastTickerTic = 0;
} Gauges;

void DrawFrameTime(DCanvas& screen, std::int64_t now, int elapsed) {
    const std::string text = Format("%d ms (%d fps)", elapsed, Gauges.framesLastSecond);
    const int top = screen.Height - ConsoleGlyphSize;
    screen.FillRect(0, top, ConsoleGlyphSize * static_cast<int>(text.size()), screen.Height, 0);
    screen.PutConsoleChars(0, top, text);
    // The first frame of a new second closes the old count. After 35 frames in second 7, a frame
    // at 8010 ms moves 35 into framesLastSecond, sets the running count to 0 and is then counted
    // below as 1. The text was formatted earlier, so the new rate appears one frame later.
    if (now / 1000 != Gauges.second) {
        Gauges.second = now / 1000;
        Gauges.framesLastSecond = std::exchange(Gauges.framesThisSecond, 0);
    }
    ++Gauges.framesThisSecond;
}

// One lit dot for each tic since the last frame.
void DrawTicker(DCanvas& screen) {
    const int now = I_TicCount();
    // The tic is stored only while the ticker is on, so the first frame after switching it on
    // covers the whole time since it last ran.
    const int tics = now - std::exchange(Gauges.lastTickerTic, now);
    for (int dot = 0; dot < TickerDots; ++dot) screen.Row(screen.Height - 1)[2 * dot] = dot < tics ? TickerDotColor : 0;
}

}  // namespace

void I_PresentFrame() {
    DCanvas& screen = *ScreenCanvas;
    const CanvasLock lock(screen);
    const std::int64_t now = I_ElapsedMs();
    // Stored even with vid_fps off, so that switching it on measures one frame. A second frame
    // within the same millisecond gives 0 and is not counted.
    const auto elapsed = static_cast<int>(now - std::exchange(Gauges.lastFrameMs, now));
    if (elapsed != 0 && vid_fps.IsOn()) DrawFrameTime(screen, now, elapsed);
    if (ticker.IsOn()) DrawTicker(screen);
    if (vid_fps.IsOn() || ticker.IsOn()) R_RepaintStatusBar();  // both lie on the bar
    I_ShowSurface(screen);
}

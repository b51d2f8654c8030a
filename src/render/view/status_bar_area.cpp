#include "render/view/status_bar_area.h"

#include <utility>

#include "render/canvas/screen.h"

namespace {

int StatusBarY = 0;
// Set by anything drawn over the bar; the bar takes it as it draws.
bool StatusBarRedraw = true;

}  // namespace

void R_PlaceStatusBar(int top) { StatusBarY = top; }

int R_StatusBarRow() { return StatusBarY; }

int R_StatusBarTop() {
    const int height = ScreenCanvas->Height;
    return StatusBarY > height / 2 && StatusBarY <= height ? StatusBarY : height;
}

void R_RepaintStatusBar() { StatusBarRedraw = true; }

bool R_TakeStatusBarRepaint() { return std::exchange(StatusBarRedraw, false); }

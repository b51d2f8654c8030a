#include "render/view/status_bar_area.h"

#include <utility>

#include "render/canvas/screen.h"

namespace {

int PlacedTop = 0;
bool RepaintWanted = true;

}  // namespace

void R_PlaceStatusBar(int top) { PlacedTop = top; }

int R_StatusBarRow() { return PlacedTop; }

int R_StatusBarTop() {
    const int height = ScreenCanvas->Height;
    return PlacedTop > height / 2 && PlacedTop <= height ? PlacedTop : height;
}

void R_RepaintStatusBar() { RepaintWanted = true; }

bool R_TakeStatusBarRepaint() { return std::exchange(RepaintWanted, false); }

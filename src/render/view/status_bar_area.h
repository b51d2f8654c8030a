// The strip at the foot of the screen where the status bar stands. The bar paints only what has changed on it, so
// whatever draws over the strip asks for the bar to be painted again in full.
#pragma once

// By the status bar, when it fits itself to the screen.
void R_PlaceStatusBar(int top);

// The screen row at which the status bar last placed its top; 0 before it has been placed.
int R_StatusBarRow();

// That row, or the screen's height until the status bar has been placed on this screen.
int R_StatusBarTop();

void R_RepaintStatusBar();

// By the status bar as it draws: whether it is to paint itself in full. The request is then forgotten.
bool R_TakeStatusBarRepaint();

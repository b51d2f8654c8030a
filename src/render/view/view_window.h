// The window of the screen that the view fills: its size, its place and its detail mode.
#pragma once

class FConsoleVariable;

extern FConsoleVariable screenblocks;

inline constexpr int FullWidthBlocks = 10;

// 3 to 9: a bordered window; 10: all above the status bar; 11 and 12: the whole screen.
extern int RequestedViewBlocks;

// Set by anything that changes the view's geometry; the frame drawer answers it with R_ApplyViewSize.
extern bool ViewSizePending;

// In screen pixels.
extern int ViewScreenWidth;
extern int ViewScreenHeight;
extern int ViewOriginX;
extern int ViewOriginY;

// In rendered pixels, of which a detail shift of 1 shows each twice.
extern int ViewColumns;
extern int ViewRows;
extern int SkyReferenceRows;
extern int DetailShiftX;
extern int DetailShiftY;

// Whether the full-screen status display stands in for the bar.
extern bool FullScreenStatus;

void R_RequestViewSize(int blocks);
void R_RequestFieldOfView(float degrees);
void R_ApplyViewSize();

// To be run after each change of screen mode.
void R_AllocScreenBuffers();

// Fills the pixels that the detail mode skipped.
void R_DoublePixels();

// The screen's canvas: setting its mode, the factors that follow from it, and presenting a finished frame.
#pragma once

#include <memory>

#include "platform/video.h"
#include "render/canvas/canvas.h"

// Replaced by every mode change, and null before the first.
extern std::unique_ptr<DCanvas> ScreenCanvas;

// The whole-number factors that enlarge a 320 x 200 layout, and the screen's size in enlarged pixels.
inline int UiScaleX = 1;
inline int UiScaleY = 1;
inline int UiWidth = VirtualWidth;
inline int UiHeight = VirtualHeight;

// The mode to start in when the command line names none.
ScreenMode V_DefaultScreenMode();
void V_SetDefaultScreenMode(const ScreenMode& mode);

// Loads the palette, sets the first mode and builds the console font and the translucency tables.
void V_StartVideo();

// Sets the first listed one of: this mode, the current one, 320 x 200 and 640 x 480. False when none is listed.
bool V_ChangeScreenMode(int width, int height, int bits);
void V_ApplyScreenMode(int width, int height, int bits);

// Adds a rectangle to the box around everything drawn on the screen.
void V_AddDirtyRect(int x, int y, int width, int height);

// Adds the frame-time line and the tic ticker, if wanted, and shows the screen.
void I_PresentFrame();

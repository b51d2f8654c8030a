// The video output: the list of screen modes, the window that shows one of them, and its palette.
#pragma once

#include <cstdint>
#include <span>

class FConsoleVariable;
struct Surface;

namespace host {
class Display;
}

struct ScreenMode {
    int width = 0;
    int height = 0;
    int bits = 0;

    bool operator==(const ScreenMode&) const = default;
};

// The mode last set.
inline int CurrentWidth = 0;
inline int CurrentHeight = 0;
inline int CurrentBits = 0;
inline bool DisplayFullscreen = false;

inline ScreenMode I_CurrentMode() { return {CurrentWidth, CurrentHeight, CurrentBits}; }

// A mode change that the frame drawer carries out before the next frame.
inline int PendingModeWidth = 0;
inline int PendingModeHeight = 0;
inline int PendingModeBits = 0;
inline bool ModeChangePending = false;

// Whether each frame shows, as a row of dots, how many tics it took.
extern FConsoleVariable ticker;

// Connects to the display and chooses the output. It is a fatal error to have no display.
void I_StartVideo();
// Closes the window. Harmless when the video is not running.
void I_StopVideo();

// The window, or null while the video is not running.
host::Display* MainWindow();

// Whether the output that "-noptc" chooses is in use: it is always full-screen, and takes 8-bit surfaces only.
bool I_FullscreenOnlyOutput();

// Every mode that can be set, from the smallest up.
std::span<const ScreenMode> DisplayModeList();
bool I_IsModeListed(int width, int height, int bits);
// The listed mode of this depth whose picture the desktop shows largest while at no less than its own size, and of
// those that show as large the one of the most pixels. With none, 320 x 200.
ScreenMode I_ModeShownWhole(int bits);
void I_SetVideoMode(int width, int height, int bits);

// Asks for a mode from the next frame on. Requests made during start-up are dropped.
void I_QueueModeChange(const ScreenMode& mode);

// The 256 0x00RRGGBB colours in which the following frames are shown. Null changes nothing.
void I_UploadPalette(const std::uint32_t* colors);

// Puts a mapped 8-bit surface on the display, except in a timed demo with "-noblit", which measures the drawing alone.
void I_ShowSurface(const Surface& screen);

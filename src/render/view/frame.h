// The renderer's start-up, and one frame of the three-dimensional view.
#pragma once

#include <cstdint>

struct PlayerRecord;

// What the passes of the last frame took, in nanoseconds.
extern std::int64_t WallPassTime;
extern std::int64_t PlanePassTime;
extern std::int64_t MaskedPassTime;

extern int FrameCount;

// Whether this frame shows walls and planes in solid colours (`r_drawflat`).
extern bool DrawingFlat;

void R_Init();

// Draws what the player's camera sees into the view window of ScreenCanvas, which the caller has locked.
void R_DrawViewFrame(const PlayerRecord& player);

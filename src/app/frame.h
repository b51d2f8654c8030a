// Draws and presents one frame of whatever the game is doing.
#pragma once

#include <string_view>

// When the phase has changed, this returns only after the screen wipe has run its course.
void D_DrawFrame();

// Shows the picture of that lump in the middle of the next frame; a few frames after it start no screen wipe.
void D_ShowCenteredPicture(std::string_view lump);

// In that many frames from now, a change of phase starts no screen wipe but shows at once.
void D_HoldOffWipes(int frames);
// How many of those frames are left.
int D_FramesWithoutWipe();

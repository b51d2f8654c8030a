// Draws and presents one frame of whatever the game is doing.
#pragma once

// When the phase has changed, this returns only after the screen wipe has run its course.
void D_DrawFrame();

// What render/ asks of the layers above it.
#pragma once

// game/net: keeps the tic exchange going while a frame is drawn.
void NetUpdate();

// game/ui: the first screen mode is set, so the console can show itself.
void C_SetupConsole(int width, int height, bool inGame);

// The main loop: tics, then sound, then a frame.
#pragma once

// One pass. After a recoverable error it leaves the game for the full console, and returns as usual.
void D_RunMainLoopPass();

[[noreturn]] void D_RunMainLoop();

// The machine's side of sound: the audio device and the voices that effects play on.
#pragma once

// Opens the audio device for effects and music, and registers their exit functions.
void I_InitSound();

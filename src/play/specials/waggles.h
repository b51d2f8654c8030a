// Floors that bob up and down.
#pragma once

// The amplitude is in eighths of a unit; a speed of 64 makes one wave in 64 tics, and `phase` is in 64ths of a wave.
// With 0 seconds the floor bobs for ever. Returns whether any started.
bool EV_BeginFloorWaggle(int tag, int amplitude, int speed, int phase, int seconds);

// Turns keyboard, mouse and joystick into input events, and decides when the game holds the mouse.
#pragma once

// Tics before a held key repeats in the console, and between two repeats.
inline constexpr int KeyRepeatDelay = 8;
inline constexpr int KeyRepeatRate = 2;

void I_StartInput();
void I_StopInput();

// Queues an event for all that the user did since the last call. Closing the window ends the program from here.
void I_PollInput();

// Hands the mouse back to the desktop, unless the display is full-screen.
void I_ReleaseMouse();
// Takes the mouse for the game, unless a window shows the full console.
void I_CaptureMouse();

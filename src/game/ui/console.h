// The drop-down console: its states, its events and its drawing.
#pragma once

struct InputEvent;

// Sizes the text buffer for a screen, keeping its text. `inGame` says that there is a screen to draw on.
void C_SetupConsole(int width, int height, bool inGame);
// Follows a change of screen mode.
void C_ResizeConsole();
void C_FitConsoleHeight();

// What the console key does.
void C_OpenOrCloseConsole();
// Leaves whatever was running for the console over the whole screen.
void C_EnterFullConsole();
// Puts the console away at once, unless it fills the screen.
void C_DismissConsole();

void C_TickConsole();
// In place of C_TickConsole while the game stands still, as a network game does while it waits for a node's tics: the
// console then slides by `clockTics` of the clock, since it counts the game's tics otherwise.
void C_TickStillConsole(int clockTics);
// Returns true when the console used the event.
bool C_ConsoleEvent(const InputEvent& event);
// Draws the console or, while it is hidden, the notify lines; beneath either, a standing message where no level view
// shows it.
void C_RenderConsole();

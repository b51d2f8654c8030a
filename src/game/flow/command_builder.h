// Turns the buttons, the mouse and the joystick into the local player's tic commands.
#pragma once

#include "core/console/cvar.h"
#include "world/tic_command.h"

extern FConsoleVariable cl_run;
extern FConsoleVariable invertmouse;
extern FConsoleVariable freelook;
extern FConsoleVariable lookstrafe;
extern FConsoleVariable mouse_sensitivity;
extern FConsoleVariable turbo;

void G_ComposeTicCommand(TicCommand& command);

// Kept for the next command; a later motion replaces an earlier one.
void G_SetMouseMotion(int x, int y);
void G_SetJoystickPosition(int x, int y);

// Puts the save button for that slot into the next command.
void G_PressSaveButton(int slot);

// Forgets held buttons, motion and requests, so that none carries into a new level.
void G_ResetInput();

// The menu that sets, tests and remembers a screen mode.
#pragma once

// Lists the depths that the display offers.
void M_InitDepthList();
void M_ChooseVideoMode();

// Ends the program when the menu's fullscreen line names a cvar that does not exist.
void M_RequireVideoMenuCvars();

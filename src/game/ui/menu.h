// The menus, as the rest of the game sees them.
#pragma once

struct InputEvent;

void M_Init();

// Brings up the main menu, unless a menu is up already.
void M_Open();
void M_Close();

void M_RunTic();
void M_DrawMenu();

// True when the menus used the event.
bool M_HandleEvent(const InputEvent& event);

// The tic clock's count at which the test of a video mode ends; 0 while none runs.
inline int ModeTestEndTic = 0;
void M_EndModeTest();

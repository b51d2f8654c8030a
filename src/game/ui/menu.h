// The menus.
#pragma once

struct InputEvent;

void M_Init();
void M_Open();
void M_RunTic();

// True when the menus used the event.
bool M_HandleEvent(const InputEvent& event);

// The tic clock's count at which the test of a video mode ends; 0 while none runs.
inline int ModeTestEndTic = 0;
void M_EndModeTest();

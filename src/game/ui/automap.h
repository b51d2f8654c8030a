// The automap.
#pragma once

struct InputEvent;

void AM_Close();
void AM_RunTic();

// True when the automap used the event.
bool AM_HandleEvent(const InputEvent& event);

void AM_DrawMap();

// The status bar, the palette flashes and the typed cheats.
#pragma once

struct InputEvent;

void ST_Init();

// Starts showing the player whose view is drawn.
void ST_AttachPlayer();

// Loads the pictures for the shown player's skin.
void ST_CachePatches();

void ST_RunTic();

// True when the key completed a cheat.
bool ST_HandleEvent(const InputEvent& event);

void ST_DrawStatus();

// Places the bar anew, after a change of `st_scale` or of the screen mode, and has it redrawn in full.
void ST_ScaleChanged();

// True while the view takes the whole height of the screen, and so hides the bar.
bool ST_IsHiddenByView();

// The results shown between two levels.
#pragma once

struct LevelEndInfo;

// Ends by calling G_AfterIntermission.
void WI_Begin(const LevelEndInfo& results);
void WI_RunTic();

void WI_DrawScreen();

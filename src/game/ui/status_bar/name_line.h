// The line above the status bar that names the player being watched, or those whose games have drifted apart.
#pragma once

struct PlayerRecord;

// The view has moved to another body: names its player for two seconds.
void ST_StartNameLine();

void ST_DrawNameLine(const PlayerRecord& shown, int y);

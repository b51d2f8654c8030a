// The deathmatch scoreboard.
#pragma once

struct PlayerRecord;

// The row of the player through whose eyes `watcher` looks stands out. "-noscores" hides the table.
void HUD_DrawFragTable(const PlayerRecord& watcher);

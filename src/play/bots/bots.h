// The computer's players.
#pragma once

// At every level entry: the first before the map is loaded, the second after.
void BOT_InitLevel();
void BOT_InitNodeSystem();

void BOT_AddOne();
void BOT_RemoveAll();

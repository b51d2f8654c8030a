// The computer's players.
#pragma once

class AActor;

// At every level entry: the first before the map is loaded, the second after.
void BOT_InitLevel();
void BOT_InitNodeSystem();

void BOT_AddOne();
void BOT_RemoveAll();

// Every tic for the live body of a bot, or for its corpse until it respawns.
void BOT_Think(AActor& body);

// Gives players a new life and a place to begin it.
#pragma once

struct MapThing;
struct PlayerRecord;

// Puts a player who waits to be reborn back into the level; a lone player gets the level loaded again.
void G_RespawnPlayer(int player);

// Gives the player a new body at the start that the rules of the game choose.
void G_PlacePlayer(int player);

// Resets everything but the scores and the user info.
void G_RenewPlayer(PlayerRecord& player);

// Takes away what does not leave a level: keys, powers and screen tints.
void G_StripPlayerForExit(PlayerRecord& player);

// When a dead player's body fits there, this also queues the body and spawns the teleport fog.
bool G_SpawnSpotUsable(int player, const MapThing& start);

void G_PlaceDeathmatchPlayer(int player);

// At every level load.
void G_EmptyBodyQueue();

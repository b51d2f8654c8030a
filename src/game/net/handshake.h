// The meeting of the nodes before a game: who plays which player, and the map, seed and settings they start with.
#pragma once

// Returns once every node knows every other and has the arbitrator's settings. Escape ends the program.
void Net_StartupHandshake();

// Sends a node this node's part of the handshake. One that missed the last of it needs it again after the game began.
void Net_SendHandshake(int node);

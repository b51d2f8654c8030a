// Joins and leaves the game of nodes. A single-player game is a game of one node.
#pragma once

// Sets up the driver and, with "-net", meets the other nodes.
void D_CheckNetGame();

// Tells the other nodes that this one leaves, and makes it a game of one node again.
void Net_LeaveGame();

// With "-debugfile": from now on the packets are logged.
void Net_OpenDebugFile();

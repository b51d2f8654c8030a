// Joins and leaves the game of nodes. A single-player game is a game of one node.
#pragma once

// Sets up the driver and, with "-net", meets the other nodes.
void D_CheckNetGame();

// Tells the other nodes, if there are any, that this one leaves. Afterwards it is alone in the game, as player 0.
void Net_LeaveGame();

// Removes the players of nodes that have left, once their last tic has run: at the same tic on every node.
void Net_RemoveDepartedPlayers();

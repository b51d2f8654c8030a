// Sends this node's tics to all nodes and takes in theirs.
#pragma once

// Builds the commands that are due, sends them and receives. May be called at any time outside a tic.
void NetUpdate();

// Takes the user's input and builds the next local command, unless the node is as far ahead of the game as it may be.
bool Net_BuildLocalTic();

// Sends every node the tics that it has not been sent, or has asked for again.
void Net_SendTics();

void Net_ProcessIncoming();

// Make the next update build one tic more, or one less, than the clock asks for.
void Net_BuildExtraTic();
void Net_SkipNextTic(bool skip);

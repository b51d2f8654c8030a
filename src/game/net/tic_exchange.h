// Sends this node's tics to all nodes and takes in theirs.
#pragma once

// Builds the commands that are due, sends them and receives. May be called at any time outside a tic.
void NetUpdate();

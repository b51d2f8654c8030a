// How play begins: with a demo, a savegame or a new game on the start map.
#pragma once

// Meets the other nodes, if there are any, and agrees with them on the rules.
void D_JoinGame();

// The last step of start-up.
void D_BeginFirstGame();

// The command-line switches that set the rules of the first game and the map on which it begins.
#pragma once

// The edition must be known.
void D_ApplyGameSwitches();
// Whether "-warp" or "+map" named the map of the first game.
bool D_StartMapNamed();

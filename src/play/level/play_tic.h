// Advances the running level by one tic.
#pragma once

// Does nothing while the game is paused, or while a lone player is in the menu or the console.
void P_RunGameTic();

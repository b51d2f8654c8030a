// The specials that start with a level, and those that the level itself runs every tic.
#pragma once

// Turns permanent sector and line specials into thinkers and sector properties, then starts the open scripts.
void P_StartLevelSpecials();

// The time limit, texture animation and sky scrolling. Runs after the thinkers.
void P_TickLevelSpecials();

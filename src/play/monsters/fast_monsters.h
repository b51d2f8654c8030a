// The rule under which some monsters move, and some missiles fly, faster.
#pragma once

// Sets FastMonsters and fits the state and type tables to it.
void P_SetFastMonsters(bool fast);

// Wall switches: textures that change when their line is used.
#pragma once

struct Line;

// Reads the texture pairs of the "SWITCHES" lump that belong to the running edition.
void P_LoadSwitchList();

// Swaps the line's switch texture, if it has one. A repeatable switch springs back; any other loses its special.
void P_FlipSwitch(Line& line, bool repeatable);

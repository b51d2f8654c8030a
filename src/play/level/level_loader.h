// Starts the play simulation, and turns a map's lumps into the running level.
#pragma once

#include <string_view>

// Once at start-up, after the renderer's data is loaded.
void P_Init();

// Replaces the running level. `entryPosition` selects among an extended map's player starts. A missing or damaged map
// is a recoverable error, which leaves no level.
void P_LoadLevel(std::string_view mapName, int entryPosition);

// Removes every thinker and frees the geometry.
void P_FreeLevel();

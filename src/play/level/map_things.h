// Turns the things of a map into actors, starts and sector properties.
#pragma once

#include <cstddef>

struct MapThing;

// How many the map lists, whether or not this game's skill and mode spawn them.
inline std::size_t MapThingCount = 0;

// Of the player starts, only those whose first argument is `entryPosition` count.
void P_SpawnFromMapThing(const MapThing& thing, int entryPosition);

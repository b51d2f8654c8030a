// Turns the things of a map into actors, starts and sector properties.
#pragma once

struct MapThing;

// Of the player starts, only those whose first argument is `entryPosition` count.
void P_SpawnFromMapThing(const MapThing& thing, int entryPosition);

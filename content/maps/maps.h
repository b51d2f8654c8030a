// The levels of the sample game.
#pragma once

#include "content/kit/map_builder.h"

namespace content {

// Adds all the numbered maps and their "MAPINFO".
void AddMaps(WadFile& wad);

MapBuilder LandingStage();
MapBuilder PumpHalls();
MapBuilder TideCourt();
MapBuilder SunkenOrrery();
MapBuilder FoundryHeart();
MapBuilder TwoHarbours();

// The file for "-nodes" that leads bots round the two harbours.
ByteVector TwoHarboursNodes();

// One chamber with an exit and a secret exit, which serves as every level of the episode editions.
MapBuilder Waystation();

}  // namespace content

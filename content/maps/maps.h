// The levels of the sample game.
#pragma once

#include "content/kit/map_builder.h"

namespace content {

// Adds all the numbered maps.
void AddMaps(WadFile& wad);

MapBuilder LandingStage();

// One chamber with an exit and a secret exit, which serves as every level of the episode editions.
MapBuilder Waystation();

}  // namespace content

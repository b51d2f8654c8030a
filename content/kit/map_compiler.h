// Works out the lines and sides of a level that was written as rooms.
#pragma once

#include "content/kit/map_builder.h"

namespace content {

// The closets of the level's polyobjects must have been added already.
MapRecords CompileMap(const MapBuilder& builder);

}  // namespace content

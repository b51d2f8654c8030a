// The sample game's sprites, all photographed from models.
#pragma once

#include "content/kit/wad_file.h"

namespace content {

// Adds every sprite, between its markers.
void AddSprites(WadFile& wad);

// Adds the frames of a second player figure, a clockwork crewman, under the four-letter `name`.
void AddSkinSprites(WadFile& wad, const std::string& name);

}  // namespace content

// "ulmaris.wad": what the engine needs with any game.
#pragma once

#include "content/kit/wad_file.h"

namespace content {

WadFile EngineData();

void AddConsoleFont(WadFile& wad);
void AddTextColors(WadFile& wad);
void AddColorNames(WadFile& wad);
void AddCrosshairs(WadFile& wad);

}  // namespace content

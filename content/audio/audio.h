// The sample game's sound effects and music.
#pragma once

#include "content/kit/wad_file.h"

namespace content {

// What the ambient sound things of the sample game play; such a thing's editor number is 14000 plus this.
enum class Ambience { Surf = 1, Drips, Machinery, Furnace, Wind, Waterfall, DeepCall, Clockwork };

void AddSoundEffects(WadFile& wad);
void AddMusic(WadFile& wad);

// Adds "SNDINFO", "SNDSEQ" and the silent sound.
void AddSoundDefinitions(WadFile& wad);

}  // namespace content

// The main game files: the sample game, and two small editions that reach the screens which it never shows.
#pragma once

#include "content/kit/wad_file.h"

namespace content {

// What all three have: everything but maps and the pages of one edition.
WadFile CommonGameData();

// The engine tells editions apart by the lumps that these add.
WadFile SampleGame(WadFile common);
WadFile EpisodeEdition(WadFile common);
WadFile RawPageEdition(WadFile common);

}  // namespace content

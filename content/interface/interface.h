// The fonts and front-end pictures, group by group.
#pragma once

#include "content/kit/wad_file.h"

namespace content {

// Everything below that belongs in a main game file of any edition.
void AddInterface(WadFile& wad);

void AddMessageFont(WadFile& wad);
void AddAutomapDigits(WadFile& wad);
void AddStatusBar(WadFile& wad);
void AddFaces(WadFile& wad);
void AddClassicMenus(WadFile& wad);
void AddViewBorders(WadFile& wad);
void AddIntermission(WadFile& wad);
void AddPages(WadFile& wad);

// For "ulmaris.wad": the engine asks for these whatever the game, and another game's file need not have them.
void AddTitleFont(WadFile& wad);
void AddKeyIcons(WadFile& wad);
void AddPlayerBackdrops(WadFile& wad);
void AddOptionMenus(WadFile& wad);

// What only the editions with episodes show.
void AddEpisodeCharts(WadFile& wad);
void AddEpisodePages(WadFile& wad);
void AddRawPages(WadFile& wad);

}  // namespace content

// Fills the map and cluster records from the MAPINFO lumps and the string table.
#pragma once

void G_LoadMapInfo();

// The built-in titles and cluster texts. Runs after the patch files, which may replace them.
void G_LoadLevelTexts();

// Gathers the sprites, flats and colormaps of all data files into one marked section each.
#pragma once

#include <vector>

#include "core/wad/wad.h"

void W_GatherNamespaces(std::vector<LumpRecord>& lumps);

// The steps that turn a map's lumps into the level's geometry, in the order in which they must run.
#pragma once

class MapSource;

// Vertices, sectors, lines and sides, with the chains that find them by tag and identifier.
void P_ReadMapGeometry(const MapSource& map);

// Builds the blockmap instead when the lump is too large or unsound, or with "-blockmap".
void P_ReadBlockmapLump(const MapSource& map);

// Subsectors, nodes and segs.
void P_ReadBspTree(const MapSource& map);

void P_ReadRejectLump(const MapSource& map);

// Gives each subsector its sector, and each sector its lines and its sound origin.
void P_GroupLines();

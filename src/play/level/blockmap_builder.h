// Works out a blockmap from the level's lines, for maps that bring no usable one.
#pragma once

#include <cstdint>
#include <span>

// The words before the offset table: the origin in map units, and the size in cells.
enum BlockmapHeader : std::size_t { BH_OriginX, BH_OriginY, BH_Columns, BH_Rows, BH_Size };

// The words, in level memory and in the layout of the lump.
std::span<std::int32_t> P_BuildBlockmap();

// The maps and clusters that need no MAPINFO: four episodes of nine maps, and thirty-two numbered maps.
#pragma once

#include <vector>

#include "world/map_record.h"

inline constexpr int EpisodeCount = 4;
inline constexpr int MapsPerEpisode = 9;
inline constexpr int NumberedMapCount = 32;

std::string EpisodeMapName(int episode, int map);
std::string NumberedMapName(int map);

// Titles and texts are left empty.
std::vector<MapDescription> DescribeBuiltinMaps();
std::vector<ClusterRecord> DescribeBuiltinClusters();

// A cluster's story, typed out over a tiled flat.
#pragma once

#include <string_view>

inline constexpr int TicsPerCharacter = 2;

// Shows as much as has been typed so many tics after the start.
void F_DrawTextCrawl(std::string_view text, std::string_view flatName, int tic);

// Draws the level from above: the grid, the lines, the players, the things and the marks.
#pragma once

#include <array>
#include <optional>

#include "game/ui/automap/map_colors.h"
#include "game/ui/automap/map_window.h"

class AActor;

enum class RevealLevel { Nothing, Lines, LinesAndThings };
inline constexpr int RevealLevelCount = 3;

inline constexpr int MarkCount = 10;

// All that decides how the map looks.
struct MapView {
    MapWindow window;
    MapColors colors;
    std::array<std::optional<MapPoint>, MarkCount> marks;
    bool GridShown = false;
    RevealLevel MapRevealLevel = RevealLevel::Nothing;
};

// Over the view while `ViewActive` is set, and otherwise over all of the screen above the status bar.
void AM_DrawLevel(const MapView& view, const AActor& camera);

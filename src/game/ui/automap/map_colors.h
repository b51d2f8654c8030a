// The automap's colours, and the cvars that choose them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

inline constexpr int ShadeCount = 64;

// Palette indexes that lead from a line's colour to the background's.
using ShadeRamp = std::array<std::uint8_t, ShadeCount>;

// A pen with a ramp can smooth its lines without reading the screen.
struct MapPen {
    std::uint8_t color = 0;
    std::optional<ShadeRamp> ramp{};
};

struct MapColors {
    MapPen background;
    MapPen nearBackground;  // invisible players
    MapPen viewer;
    MapPen wall;
    MapPen secretWall;
    MapPen level;  // two-sided lines without a change of height
    MapPen floorChange;
    MapPen ceilingChange;
    MapPen thing;
    MapPen grid;
    MapPen crosshair;
    MapPen unseen;
    MapPen locked;
    MapPen exit;
    MapPen teleport;

    // Each leaves the colours that its scheme lacks as they were.
    void ChooseForOverlay();
    void ChooseForFullScreen();
};

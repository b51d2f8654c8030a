// A map nearly as wide as a map may be, for what happens between points far apart.
#pragma once

#include "support/test_level.h"

// One hall from (0, 0) to (30000, 30000), 16000 high, with a closed room of rock around it near the south-east corner,
// from (28000, 1000) to (29800, 3000). Nothing can see into the room or reach it. The player starts at (100, 100)
// facing north-east; the hall's diagonal is clear.
inline constexpr content::Point ClosedRoom{28900, 2000};
inline constexpr int FarCeiling = 16000;

inline content::MapBuilder FarCorners() {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 30000, 30000), {.ceiling = FarCeiling});
    map.Pillar(content::Box(27900, 900, 29900, 3100));
    map.Room(content::Box(28000, 1000, 29800, 3000));
    map.PlayerStart(1, {100, 100}, 45);
    map.DeathmatchStart({100, 100}, 45);
    return map;
}

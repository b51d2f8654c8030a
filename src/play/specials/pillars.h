// Pillars: a floor and a ceiling that meet or part, timed to arrive together.
#pragma once

#include "core/math/fixed.h"

// The numbers are archived.
enum class PillarKind : std::uint8_t { Build, Open };

// The plane with the longer way moves at `speed`. With a distance of 0 a pillar is built to meet halfway, and opens as
// far as the furthest neighbour. Returns whether any started.
bool EV_BeginPillar(PillarKind kind, int tag, FixedPoint speed, FixedPoint floorDistance, FixedPoint ceilingDistance,
                    int crush);

// Searches over the sectors that adjoin a sector, by which movers and lights choose their goals.
#pragma once

#include "core/function_ref.h"
#include "world/geometry.h"

// Null across a one-sided line.
Sector* P_SectorAcross(const Line& line, const Sector& sector);

// The first neighbour, in the order of the sector's lines, that passes the test; null when none does.
Sector* FirstNeighbour(const Sector& sector, FunctionRef<bool(const Sector&)> test);

Sector* P_NeighbourWithFloorAt(FixedPoint height, const Sector& sector);
Sector* P_NeighbourWithCeilingAt(FixedPoint height, const Sector& sector);
Sector* P_NeighbourWithSpecial(const Sector& sector, SectorKind kind, const Sector* excluded);

// Counts the sector's own floor too.
FixedPoint P_LowestNeighbourFloor(const Sector& sector);

// With nothing to look at, a highest is the least FixedPoint and a lowest or shortest the greatest.
FixedPoint P_HighestNeighbourFloor(const Sector& sector);
FixedPoint P_LowestNeighbourCeiling(const Sector& sector);
FixedPoint P_HighestNeighbourCeiling(const Sector& sector);
FixedPoint P_ShortestLowerTexture(const Sector& sector);
FixedPoint P_ShortestUpperTexture(const Sector& sector);

// The nearest plane beyond the height, or the height itself when there is none.
FixedPoint P_NextHigherNeighbourFloor(const Sector& sector, FixedPoint height);
FixedPoint P_NextLowerNeighbourFloor(const Sector& sector, FixedPoint height);
FixedPoint P_NextHigherNeighbourCeiling(const Sector& sector, FixedPoint height);
FixedPoint P_NextLowerNeighbourCeiling(const Sector& sector, FixedPoint height);

// No more than `light`.
int P_DimmestNeighbourLight(const Sector& sector, int light);

// No less than 0.
int P_BrightestNeighbourLight(const Sector& sector);

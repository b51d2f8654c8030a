/*
 * Answers questions about the sectors that share a two-sided line with a given one: the extreme or
 * next height or light, or the first that fits a test. The public functions choose a field, a
 * direction and a starting value, and a few shared loops do the walking. Nothing is changed or
 * cached, so an answer reflects the heights at the moment of the call and may differ once a
 * neighbour moves.
 */
#include "play/specials/neighbours.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "render/textures/textures.h"

namespace {

// Starting values that any real height beats. They come back unchanged when no neighbour
// qualifies, so callers must expect them before doing arithmetic.
constexpr FixedPoint Least = std::numeric_limits<FixedPoint>::min();
constexpr FixedPoint Greatest = std::numeric_limits<FixedPoint>::max();

// Both are strict, so an equal value never replaces the one already found.
constexpr auto Below = [](int a, int b) { return a < b; };
constexpr auto Above = [](int a, int b) { return a > b; };

// The value of a field, among `best` and the neighbours, that lies furthest in one direction.
int Furthest(const Sector& sector, auto field, auto beyond, int best) {
    for (const Line* line : sector.lines) {
        const Sector* other = P_SectorAcross(*line, sector);
        if (other && beyond(other->*field, best)) best = other->*field;
    }
    return best;
}

// Finds the closest value strictly past `height`. Going up from 0 with neighbours at 24, 8 and
// -16, it takes 24, swaps it for 8 because 24 lies beyond 8, and skips -16. With nothing past it,
// `height` itself is returned.
FixedPoint Nearest(const Sector& sector, FixedPoint Sector::*plane, auto beyond, FixedPoint height) {
    std::optional<FixedPoint> best;
    for (const Line* line : sector.lines) {
        const Sector* other = P_SectorAcross(*line, sector);
        if (other && beyond(other->*plane, height) && (!best || beyond(*best, other->*plane))) best = other->*plane;
    }
    return best.value_or(height);
}

FixedPoint ShortestTexture(const Sector& sector, std::int16_t Side::*texture) {
    FixedPoint shortest = Greatest;
    for (const Line* line : sector.lines) {
        if (!line->flags.Has(LineFlag::TwoSided)) continue;
        for (const Side* side : {line->SideOn(FrontSide), line->SideOn(BackSide)}) {
            // Sides without a real texture are skipped, so they cannot pull the minimum down; if
            // none has one, the result stays at Greatest.
            if (side && R_IsTexture(side->*texture)) shortest = std::min(shortest, TextureFixedHeight[side->*texture]);
        }
    }
    return shortest;
}

}  // namespace

Sector* P_SectorAcross(const Line& line, const Sector& sector) {
    if (!line.flags.Has(LineFlag::TwoSided)) return nullptr;
    // A line with the same sector on both sides returns that sector, which then counts as its own
    // neighbour.
    return line.frontSector == &sector ? line.backSector : line.frontSector;
}

// The order of the sector's lines decides between several matches, and a neighbour that shares two
// lines may be tested twice.
Sector* FirstNeighbour(const Sector& sector, FunctionRef<bool(const Sector&)> test) {
    for (const Line* line : sector.lines) {
        Sector* other = P_SectorAcross(*line, sector);
        if (other && test(*other)) return other;
    }
    return nullptr;
}

Sector* P_NeighbourWithFloorAt(FixedPoint height, const Sector& sector) {
    return FirstNeighbour(sector, [&](const Sector& other) { return other.floorHeight == height; });
}

Sector* P_NeighbourWithCeilingAt(FixedPoint height, const Sector& sector) {
    return FirstNeighbour(sector, [&](const Sector& other) { return other.ceilingHeight == height; });
}

// Passing null for `excluded` rules out nobody.
Sector* P_NeighbourWithSpecial(const Sector& sector, SectorKind kind, const Sector* excluded) {
    return FirstNeighbour(
        sector, [&](const Sector& other) { return &other != excluded && KindOfSectorSpecial(other.special) == kind; });
}

FixedPoint P_LowestNeighbourFloor(const Sector& sector) {
    // Starts from the sector's own floor, so the result is never above it, whereas the
    // highest-floor search below ignores its own.
    return Furthest(sector, &Sector::floorHeight, Below, sector.floorHeight);
}

FixedPoint P_HighestNeighbourFloor(const Sector& sector) {
    return Furthest(sector, &Sector::floorHeight, Above, Least);
}

FixedPoint P_LowestNeighbourCeiling(const Sector& sector) {
    return Furthest(sector, &Sector::ceilingHeight, Below, Greatest);
}

FixedPoint P_HighestNeighbourCeiling(const Sector& sector) {
    return Furthest(sector, &Sector::ceilingHeight, Above, Least);
}

FixedPoint P_ShortestLowerTexture(const Sector& sector) { return ShortestTexture(sector, &Side::lowerTexture); }

FixedPoint P_ShortestUpperTexture(const Sector& sector) { return ShortestTexture(sector, &Side::upperTexture); }

FixedPoint P_NextHigherNeighbourFloor(const Sector& sector, FixedPoint height) {
    return Nearest(sector, &Sector::floorHeight, Above, height);
}

FixedPoint P_NextLowerNeighbourFloor(const Sector& sector, FixedPoint height) {
    return Nearest(sector, &Sector::floorHeight, Below, height);
}

FixedPoint P_NextHigherNeighbourCeiling(const Sector& sector, FixedPoint height) {
    return Nearest(sector, &Sector::ceilingHeight, Above, height);
}

FixedPoint P_NextLowerNeighbourCeiling(const Sector& sector, FixedPoint height) {
    return Nearest(sector, &Sector::ceilingHeight, Below, height);
}

// The caller supplies the starting level, which is also the answer when no neighbour is darker.
int P_DimmestNeighbourLight(const Sector& sector, int light) {
    return Furthest(sector, &Sector::lightLevel, Below, light);
}

int P_BrightestNeighbourLight(const Sector& sector) { return Furthest(sector, &Sector::lightLevel, Above, 0); }

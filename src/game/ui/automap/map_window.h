// The part of the level that the automap shows: where it is, how large, and how it maps onto the screen.
#pragma once

#include <cstdint>

#include "core/math/angle.h"
#include "core/math/fixed.h"

// A 16.16 position, wide enough for a window that reaches far beyond the largest level.
struct MapPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const MapPoint&) const = default;
    MapPoint operator+(const MapPoint& other) const { return {x + other.x, y + other.y}; }
    MapPoint operator-(const MapPoint& other) const { return {x - other.x, y - other.y}; }

    // Anticlockwise, about the origin.
    MapPoint TurnedBy(BinaryAngle angle) const;
};

// Of a vertex or an actor.
template <class Place>
MapPoint PointOf(const Place& place) {
    return {place.x, place.y};
}

class MapWindow {
public:
    // Takes the running level's bounds, and a scale at which most of it shows.
    void FitLevel();

    MapPoint Center() const { return center; }
    void CenterOn(MapPoint point) { center = point; }
    // Moves by whole pixels only, so that the lines do not shimmer.
    void Follow(MapPoint point);
    // Keeps the centre within the level's bounds.
    void Pan(MapPoint step);

    // Both stop at the scale that fits the whole level on the screen, and at the one that fills it with a player.
    void Zoom(FixedPoint factor);
    void ShowWholeLevel();

    // Pixels are rounded down.
    std::int64_t ToPixels(std::int64_t distance) const { return distance * ScaleMapToFrame >> 2 * FractionBits; }
    std::int64_t ToDistance(std::int64_t pixels) const { return pixels * ScaleFrameToMap; }

private:
    std::int64_t SmallestScale() const;
    void SetScale(std::int64_t scale);

    MapPoint lowest;
    MapPoint highest;
    MapPoint center;
    std::int64_t ScaleMapToFrame = FixedOne;  // pixels a map unit, in 16.16
    std::int64_t ScaleFrameToMap = FixedOne;
};

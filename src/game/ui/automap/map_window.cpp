/*
 * Holds the automap's centre and two scales in 16.16, one from map to screen and one back.
 * FitLevel has to run before panning or zooming, since it gathers the bounds that limit both, and
 * it needs at least one vertex. Scale changes go through SetScale, which keeps the two directions
 * reciprocal.
 */
#include "game/ui/automap/map_window.h"

#include <algorithm>

#include "core/math/trig.h"
#include "render/canvas/screen.h"
#include "world/geometry.h"

namespace {

constexpr std::int64_t SmallestExtent = Units(32);
constexpr FixedPoint FirstShownShare = 45875;  // 0.7 of the level

// The shift by 32 bits leaves 16.16 after the division by a 16.16 extent: 320 pixels over 3200
// units give 6553, about 0.1. The floor on the extent also keeps a level without width or height
// from dividing by zero.
std::int64_t ScaleToFit(int pixels, std::int64_t extent) {
    return (std::int64_t{pixels} << 2 * FractionBits) / std::max(extent, SmallestExtent);
}

std::int64_t LargestScale() { return ScaleToFit(ScreenCanvas->Height, SmallestExtent); }

}  // namespace

MapPoint MapPoint::TurnedBy(BinaryAngle angle) const {
    const FixedPoint sine = Sine(angle);
    const FixedPoint cosine = Cosine(angle);
    return {(x * cosine >> FractionBits) - (y * sine >> FractionBits),
            (x * sine >> FractionBits) + (y * cosine >> FractionBits)};
}

std::int64_t MapWindow::SmallestScale() const {
    const MapPoint extent = highest - lowest;
    return std::min(ScaleToFit(ScreenCanvas->Width, extent.x), ScaleToFit(ScreenCanvas->Height, extent.y));
}

void MapWindow::SetScale(std::int64_t scale) {
    ScaleMapToFrame = scale;
    ScaleFrameToMap = (std::int64_t{FixedOne} << FractionBits) / scale;
}

void MapWindow::FitLevel() {
    lowest = highest = PointOf(Vertices.front());
    for (const Vertex& vertex : Vertices) {
        const MapPoint point = PointOf(vertex);
        lowest = {std::min(lowest.x, point.x), std::min(lowest.y, point.y)};
        highest = {std::max(highest.x, point.x), std::max(highest.y, point.y)};
    }
    // A smallest scale of 6553 becomes 9361 here, so about 70% of the tighter dimension shows.
    const std::int64_t scale = SmallestScale() * FixedOne / FirstShownShare;
    SetScale(scale <= LargestScale() ? scale : SmallestScale());
}

void MapWindow::Follow(MapPoint point) { center = {ToDistance(ToPixels(point.x)), ToDistance(ToPixels(point.y))}; }

void MapWindow::Pan(MapPoint step) {
    center = {std::clamp(center.x + step.x, lowest.x, highest.x), std::clamp(center.y + step.y, lowest.y, highest.y)};
}

void MapWindow::Zoom(FixedPoint factor) {
    // The floor in ScaleToFit keeps the lower limit from exceeding the upper one, as std::clamp
    // requires.
    SetScale(std::clamp(ScaleMapToFrame * factor >> FractionBits, SmallestScale(), LargestScale()));
}

void MapWindow::ShowWholeLevel() { SetScale(SmallestScale()); }

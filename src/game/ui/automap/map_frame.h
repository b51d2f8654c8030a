// The rectangle of the screen that the automap is drawn in, and smooth lines clipped to it.
#pragma once

#include "game/ui/automap/map_colors.h"
#include "game/ui/automap/map_window.h"
#include "platform/surface.h"

// In pixels from the frame's top-left corner, and maybe far outside it.
struct FramePoint {
    std::int64_t x;
    std::int64_t y;
};

// Lasts for one frame. The surface must be locked and indexed, and hold the whole area.
class MapFrame {
public:
    MapFrame(const Surface& target, const PixelRect& place, const MapWindow& shown);

    const PixelRect& Area() const { return area; }
    MapPoint BottomLeft() const { return bottomLeft; }
    MapPoint TopRight() const { return topRight; }
    FramePoint ToFrame(MapPoint point) const;

    void DrawLine(MapPoint from, MapPoint to, const MapPen& pen) const;

private:
    bool Clip(FramePoint& from, FramePoint& to) const;

    const Surface& surface;
    PixelRect area;
    const MapWindow& window;
    MapPoint bottomLeft;
    MapPoint topRight;
};

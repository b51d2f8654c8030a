/*
 * Converts level coordinates to pixels of a rectangle on a surface and draws lines there. DrawLine
 * converts both ends, clips them, orders them downward and describes the result as a Stroke, which
 * walks memory by pointer steps. Stroke checks no bounds itself, so it relies on Clip having
 * brought both ends inside.
 */
#include "game/ui/automap/map_frame.h"

#include <cstdlib>
#include <utility>

#include "render/palette/translucency.h"

namespace {

// One bit for each side that a point lies beyond; a corner region sets two. A bit shared by both
// ends means that the line misses the area.
enum Outcode : int { Left = 1, Right = 2, Below = 4, Above = 8 };

constexpr int LastShade = ShadeCount - 1;
constexpr int ShadeShift = FractionBits - 6;  // from a 16.16 fraction to one of the 64 shades

// A line that runs downward, as steps through the surface's memory.
struct Stroke {
    std::uint8_t* start;
    std::ptrdiff_t majorStep;
    std::ptrdiff_t minorStep;
    int major;  // lengths in pixels
    int minor;

    // Also true for a single point, so DrawLine calls Smooth only with 0 < minor < major, and its
    // division by major cannot fail.
    bool IsStraight() const { return minor == 0 || minor == major; }

    // For horizontal, vertical and diagonal lines, which need no smoothing.
    void Fill(int pixels, std::uint8_t color) const {
        const std::ptrdiff_t step = minor == 0 ? majorStep : majorStep + minorStep;
        for (int pixel = 0; pixel < pixels; ++pixel) start[pixel * step] = color;
    }

    // Shares each step between the two pixels beside the ideal line. Shade 0 is the full colour.
    void Smooth(auto paint) const {
        // With major 4 and minor 1 the slope is 16384; at step 1 that gives shade 16, and 63 - 16
        // = 47 for the neighbour. The offset's whole part stays below minor, so the neighbour too
        // lies within the clipped ends.
        const int slope = (minor << FractionBits) / major;
        paint(*start, 0);
        for (int step = 1; step < major; ++step) {
            const int offset = step * slope;
            const int shade = offset >> ShadeShift & LastShade;
            std::uint8_t* const near = start + step * majorStep + (offset >> FractionBits) * minorStep;
            paint(*near, shade);
            paint(near[minorStep], LastShade - shade);
        }
        paint(start[major * majorStep + minor * minorStep], 0);
    }
};

}  // namespace

MapFrame::MapFrame(const Surface& target, const PixelRect& place, const MapWindow& shown)
    : surface(target), area(place), window(shown) {
    const MapPoint size{window.ToDistance(area.width), window.ToDistance(area.height)};
    bottomLeft = window.Center() - MapPoint{size.x / 2, size.y / 2};
    topRight = bottomLeft + size;
}

FramePoint MapFrame::ToFrame(MapPoint point) const {
    // Level y grows upward and rows grow downward. A point on the bottom edge gets area.height,
    // which Clip counts as Below.
    return {window.ToPixels(point.x - bottomLeft.x), area.height - window.ToPixels(point.y - bottomLeft.y)};
}

// Cohen-Sutherland. False when nothing of the line is left.
bool MapFrame::Clip(FramePoint& from, FramePoint& to) const {
    const auto outcode = [&](FramePoint point) {
        return (point.y < 0 ? Above : 0) | (point.y >= area.height ? Below : 0) | (point.x < 0 ? Left : 0) |
               (point.x >= area.width ? Right : 0);
    };
    while ((outcode(from) | outcode(to)) != 0) {
        if ((outcode(from) & outcode(to)) != 0) return false;
        const FramePoint a = from;
        const FramePoint b = to;
        // Neither divisor can be zero where it is used: the end being moved lies beyond an edge
        // that the other end does not, or the test above would have returned. From (10, -50) to
        // (110, 150), xAt(0) is 10 + 100 * -50 / -200 = 35.
        const auto xAt = [&](std::int64_t y) { return a.x + (b.x - a.x) * (a.y - y) / (a.y - b.y); };
        const auto yAt = [&](std::int64_t x) { return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); };

        FramePoint& outside = outcode(from) != 0 ? from : to;
        const int code = outcode(outside);
        if (code & Above) {
            outside = {xAt(0), 0};
        } else if (code & Below) {
            outside = {xAt(area.height), area.height - 1};
        } else if (code & Right) {
            outside = {area.width - 1, yAt(area.width - 1)};
        } else {
            outside = {0, yAt(0)};
        }
    }
    return true;
}

void MapFrame::DrawLine(MapPoint from, MapPoint to, const MapPen& pen) const {
    FramePoint upper = ToFrame(from);
    FramePoint lower = ToFrame(to);
    if (!Clip(upper, lower)) return;
    // With the upper end first, dy cannot be negative, and across alone carries a direction.
    if (upper.y > lower.y) std::swap(upper, lower);

    const auto dx = static_cast<int>(std::abs(lower.x - upper.x));
    const auto dy = static_cast<int>(lower.y - upper.y);
    const std::ptrdiff_t across = lower.x < upper.x ? -1 : 1;
    std::uint8_t* const start = surface.Row(area.y + static_cast<int>(upper.y)) + area.x + upper.x;
    const Stroke stroke =
        dy > dx ? Stroke{start, surface.RowBytes, across, dy, dx} : Stroke{start, across, surface.RowBytes, dx, dy};

    if (stroke.IsStraight()) {
        // A vertical line with dy 10 fills 11 pixels with a ramp and 10 without. A horizontal one
        // includes its end either way, so a line clipped to one point still leaves a pixel.
        const bool withLastPixel = pen.ramp || dy == 0;
        stroke.Fill(stroke.major + (withLastPixel ? 1 : 0), pen.color);
    } else if (pen.ramp) {
        // The ramp takes the background to be beneath and overwrites what is there, while the
        // other branch reads the pixel and mixes with it.
        stroke.Smooth([&](std::uint8_t& pixel, int shade) { pixel = (*pen.ramp)[shade]; });
    } else {
        stroke.Smooth(
            [&](std::uint8_t& pixel, int shade) { pixel = V_BlendIndexes(pen.color, pixel, LastShade - shade); });
    }
}

// The eight crosshairs, in the order in which the display menu names them.
#include <algorithm>
#include <cmath>

#include "content/engine_data/engine_data.h"
#include "content/interface/painting.h"

namespace content {
namespace {

constexpr int Reach = 11;

// Each says whether a pixel belongs, given how far it is from the centre across and down.
using Pattern = bool (*)(int x, int y);

constexpr int Outer(int x, int y) { return std::max({x, -x, y, -y}); }

constexpr Pattern Patterns[] = {
    [](int x, int y) { return x * y == 0 && Outer(x, y) >= 3 && Outer(x, y) <= 6; },      // open cross
    [](int x, int y) { return x * y == 0 && Outer(x, y) <= 4; },                          // closed cross
    [](int x, int y) { return x * x == y * y && Outer(x, y) >= 2 && Outer(x, y) <= 5; },  // X
    [](int x, int y) { return std::abs(x) + std::abs(y) == 5 || Outer(x, y) == 0; },      // diamond
    [](int x, int y) { return x * x + y * y <= 1; },                                      // dot
    [](int x, int y) { return Outer(x, y) == 5 && std::abs(x * y) >= 10; },               // box
    [](int x, int y) { return y == std::abs(x) && y <= 5; },                              // angle
    [](int x, int y) { return std::lround(std::hypot(x, y)) == 8 || (x * y == 0 && Outer(x, y) >= 4); },  // ring sight
};

}  // namespace

void AddCrosshairs(WadFile& wad) {
    int number = 1;
    for (const Pattern pattern : Patterns) {
        Image image(2 * Reach + 1, 2 * Reach + 1);
        ForPixels(image.Whole(), [&](int x, int y) {
            if (pattern(x - Reach, y - Reach)) image.Paint(x, y, Shade(Ramp::Glow, 3));
        });
        AddPicture(wad, Numbered("XHAIR", number++), Shadowed(image), {Reach, Reach});
    }
}

}  // namespace content

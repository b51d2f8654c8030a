// The brass frame around a view that does not fill the screen, in the two sizes that editions use.
#include "content/interface/interface.h"
#include "content/interface/painting.h"

namespace content {
namespace {

constexpr int Thickness = 4;

// Corners are `depth` square; edges are `step` long.
void AddBorder(WadFile& wad, const std::string& prefix, int depth, int step) {
    const int far = depth + step;
    Image frame(far + depth, far + depth);
    const Area outside = frame.Whole().Inset(depth - Thickness);
    BrassFrame(frame, outside, Thickness);
    const std::pair<const char*, Area> pieces[] = {
        {"TL", {0, 0, depth, depth}},     {"T", {depth, 0, step, depth}},   {"TR", {far, 0, depth, depth}},
        {"L", {0, depth, depth, step}},   {"R", {far, depth, depth, step}}, {"BL", {0, far, depth, depth}},
        {"B", {depth, far, step, depth}}, {"BR", {far, far, depth, depth}},
    };
    for (const Point corner : Box(outside.left + 1, outside.top + 1, far, far)) Rivet(frame, corner.x, corner.y);
    for (const auto& [suffix, area] : pieces) AddPicture(wad, prefix + suffix, Cropped(frame, area));
}

}  // namespace

void AddViewBorders(WadFile& wad) {
    AddBorder(wad, "BRDR_", 8, 8);
    AddBorder(wad, "BORD", 4, 16);
}

}  // namespace content

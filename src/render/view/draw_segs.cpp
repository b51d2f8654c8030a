#include "render/view/draw_segs.h"

#include <algorithm>

#include "core/console/print.h"
#include "render/view/view_window.h"

ColumnValues CeilingClip;
ColumnValues FloorClip;
ColumnValues FullCeilingClip;
ColumnValues FullFloorClip;
std::vector<DrawSeg> DrawSegs;

namespace {

constexpr std::size_t FirstDrawSegs = 256;
constexpr std::size_t FirstOpenings = 16384;

// The pool behind the drawsegs' slices, and how much of it this frame has taken.
ColumnValues Openings;
int OpeningsEnd = 0;

void ReserveOpenings(std::size_t needed) {
    if (needed <= Openings.size()) return;
    std::size_t size = std::max(Openings.size(), FirstOpenings);
    while (size < needed) size *= 2;
    Openings.resize(size);
    C_DevPrint("MaxOpenings increased to %u\n", static_cast<unsigned>(size));
}

}  // namespace

void R_BuildFullClips() {
    FullCeilingClip.assign(ViewColumns, -1);
    FullFloorClip.assign(ViewColumns, static_cast<std::int16_t>(ViewRows));
}

void R_RewindDrawSegs() {
    DrawSegs.clear();
    DrawSegs.reserve(FirstDrawSegs);
    OpeningsEnd = 0;
    CeilingClip = FullCeilingClip;
    FloorClip = FullFloorClip;
}

DrawSeg& R_TakeDrawSeg(const Seg& seg, int start, int stop) {
    if (DrawSegs.size() == DrawSegs.capacity()) {
        DrawSegs.reserve(DrawSegs.size() * 2);
        C_DevPrint("MaxDrawSegs increased to %d\n", static_cast<int>(DrawSegs.capacity()));
    }
    DrawSegs.push_back({.seg = &seg, .X1 = start, .X2 = stop});
    // Room for the most that a wall keeps, so that the pool grows before the wall and not in the middle of it.
    constexpr int MostValuesPerColumn = 4;
    ReserveOpenings(OpeningsEnd + static_cast<std::size_t>(MostValuesPerColumn) * (stop + 1 - start));
    return DrawSegs.back();
}

ColumnSlice R_TakeOpenings(const DrawSeg& drawSeg) {
    const ColumnSlice slice{&Openings, OpeningsEnd - drawSeg.X1};
    OpeningsEnd += drawSeg.X2 + 1 - drawSeg.X1;
    ReserveOpenings(OpeningsEnd);
    return slice;
}

ColumnSlice R_SaveClip(const DrawSeg& drawSeg, const ColumnValues& clip) {
    const ColumnSlice slice = R_TakeOpenings(drawSeg);
    std::copy(clip.begin() + drawSeg.X1, clip.begin() + drawSeg.X2 + 1, &slice[drawSeg.X1]);
    return slice;
}

/*
 * Keeps the screen columns that solid walls have closed and calls the visitor for the parts of a
 * new wall that are still open. Solid walls then join the closed ranges; portals do not.
 */
#include "render/view/clip_ranges.h"

#include <algorithm>
#include <vector>

#include "render/view/view_window.h"

namespace {

struct ClipRange {
    int first;
    int last;
};

// Sorted, and never touching. The first and the last reach far outside the view, which ends every search.
std::vector<ClipRange> SolidRanges;

auto FirstRangeReaching(int column) {
    return std::find_if(SolidRanges.begin(), SolidRanges.end(), [=](ClipRange range) { return range.last >= column; });
}

}  // namespace

void R_ResetClipRanges() {
    constexpr int FarOutside = 32767;
    SolidRanges = {{-FarOutside, -1}, {ViewColumns, FarOutside}};
}

void R_ClipPortalRange(int first, int last, OpenRangeVisitor visit) {
    for (auto range = FirstRangeReaching(first); first <= last; ++range) {
        // With 10 to 19 closed, a wall over 5 to 25 is visited as 5 to 9 and 20 to 25.
        if (first < range->first) visit(first, std::min(last, range->first - 1));
        first = range->last + 1;
    }
}

void R_ClipSolidRange(int first, int last, OpenRangeVisitor visit) {
    // The wall must be visited before its range is added, or it would hide itself.
    R_ClipPortalRange(first, last, visit);
    // Searching from one column earlier also finds a range that merely touches: 10 to 19 and 20 to
    // 25 become one.
    const auto begin = FirstRangeReaching(first - 1);
    const auto end = std::find_if(begin, SolidRanges.end(), [=](ClipRange range) { return range.first > last + 1; });
    if (begin == end) {
        SolidRanges.insert(begin, {first, last});
        return;
    }
    *begin = {std::min(first, begin->first), std::max(last, (end - 1)->last)};
    SolidRanges.erase(begin + 1, end);
}

// One range must cover it all, which suffices because touching ranges are merged.
bool R_IsRangeClosed(int first, int last) { return FirstRangeReaching(last)->first <= first; }

/*
 * Keeps two flags that stay set until R_TakeBorderRepaint reads and clears both, so repeated
 * requests lead to one repaint.
 */
#include "render/view/border_repaint.h"

#include <utility>

namespace {

bool FullBorderDirty = false;
bool TopBorderDirty = false;

}  // namespace

void R_RepaintBorder() { FullBorderDirty = true; }

void R_RepaintBorderTop() { TopBorderDirty = true; }

BorderRepaint R_TakeBorderRepaint() {
    return {.full = std::exchange(FullBorderDirty, false), .top = std::exchange(TopBorderDirty, false)};
}

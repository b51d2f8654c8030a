#include "render/view/border_repaint.h"

#include <utility>

namespace {

BorderRepaint Requested;

}  // namespace

void R_RepaintBorder() { Requested.full = true; }

void R_RepaintBorderTop() { Requested.top = true; }

BorderRepaint R_TakeBorderRepaint() { return std::exchange(Requested, {}); }

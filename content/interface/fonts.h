// What the message font and the text colour tables must agree on.
#pragma once

#include "content/art/palette.h"

namespace content {

// The font is drawn in the brightest shades of this ramp, one for each row, over a black shadow.
constexpr Ramp MessageRamp = Ramp::Red;

}  // namespace content

// The large lettering of menus and titles: chamfered capitals with slab serifs, cast in metal at any size.
#pragma once

#include <string_view>

#include "content/interface/painting.h"

namespace content {

// All sizes are in pixels. Small letters are drawn as shorter capitals.
struct Lettering {
    int height;
    int smallHeight;
    int width;  // of an ordinary letter, without its serifs
    int stem;   // the thickness of upright strokes
    int bar;    // and of level ones
    int serif;  // how far serifs reach out
    int gap;
    Ramp ramp = Ramp::Brass;

    [[nodiscard]] constexpr Lettering In(Ramp other) const {
        Lettering changed = *this;
        changed.ramp = other;
        return changed;
    }
};

constexpr Lettering MenuLettering{
    .height = 12, .smallHeight = 10, .width = 8, .stem = 2, .bar = 2, .serif = 1, .gap = 1};
constexpr Lettering HeadingLettering{14, 11, 10, 3, 2, 1, 1, Ramp::Verdigris};

bool HasDisplayGlyph(char character);

// With a dark outline, so two rows higher than the letters.
Image DisplayText(std::string_view text, const Lettering& lettering);

}  // namespace content

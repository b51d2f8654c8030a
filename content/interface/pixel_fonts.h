// The small letter shapes, drawn pixel by pixel, from which the console, message and label fonts are made.
#pragma once

#include <string_view>

#include "content/interface/painting.h"

namespace content {

using Glyph = Drawing;

constexpr char Ink = '#';
constexpr int PlainGlyphHeight = 8;

// These three have the characters 32 to 127.
Glyph FixedGlyph(char character);  // always five wide
Glyph PlainGlyph(char character);  // as wide as it needs to be
Glyph BoldGlyph(char character);   // with its stems doubled

// Five rows high; digits, capitals, the blank and the slash only.
Glyph TinyGlyph(char character);

Image PixelText(std::string_view text, Glyph (*font)(char), Color color);

}  // namespace content

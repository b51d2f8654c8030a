/*
 * Draws one picture lump for each character and names it by a number taken from the character.
 * Message letters and automap digits come from pixel glyphs with a shadow, title letters from the
 * display face.
 */
#include "content/interface/fonts.h"

#include "content/interface/display_face.h"
#include "content/interface/interface.h"
#include "content/interface/pixel_fonts.h"

namespace content {
namespace {

constexpr char FirstGlyph = '!';
constexpr char LastGlyph = '_';
constexpr int MessageShades[PlainGlyphHeight] = {0, 1, 1, 2, 2, 3, 4, 4};

}  // namespace

void AddMessageFont(WadFile& wad) {
    for (char character = FirstGlyph; character <= LastGlyph; ++character) {
        Image glyph = Stencil(BoldGlyph(character), {{Ink, Black}});
        // A share of 1 replaces the black entirely, but Tint leaves alpha alone, so the letter
        // keeps its shape.
        for (int y = 0; y < glyph.height; ++y)
            Tint(glyph, {0, y, glyph.width, 1}, Shade(MessageRamp, MessageShades[y]), 1);
        // Keeps the shadow's extra column but drops its extra row, so the height stays that of the
        // glyph.
        AddPicture(wad, Numbered("STCFN", character, 3),
                   Cropped(Shadowed(glyph), {0, 0, glyph.width + 1, glyph.height}));
    }
}

// It stands in for the title pictures, and like them hangs low to clear the intermission's frame.
void AddTitleFont(WadFile& wad) {
    for (char character = FirstGlyph; character <= LastGlyph; ++character) {
        if (!HasDisplayGlyph(character)) continue;
        // Counted from the space, so '!' is number 1.
        AddPicture(wad, Numbered("FONTB", character - ' ', 2), DisplayText({&character, 1}, MenuLettering), {0, -6});
    }
}

void AddAutomapDigits(WadFile& wad) {
    for (int digit = 0; digit <= 9; ++digit) {
        AddPicture(wad, Numbered("AMMNUM", digit),
                   Shadowed(PixelText(Numbered("", digit), TinyGlyph, Shade(Ramp::Flame, 3))));
    }
}

}  // namespace content

/*
 * Checks how text is split into lines, coloured by escapes and placed on a canvas, for both the
 * message font and the console's fixed cells. The fixtures make a pixel's value tell which colour
 * or glyph was drawn, so counting and sampling pixels is enough to see what was kept, moved or
 * dropped.
 */
#include <gmock/gmock.h>

#include "content/kit/picture.h"
#include "render/palette/palette.h"
#include "render/palette/translations.h"
#include "support/test_screen.h"

namespace {

// Every glyph of the fixture's font is 4 wide, as a blank is.
TEST(Text, BreaksIntoLines) {
    StartTestScreen();
    const struct {
        // 28 is exactly seven glyphs. Blanks at a break or at the end are dropped, but those after
        // a line end stay. A width below one glyph still takes one per line, so splitting always
        // moves on. An escape and its letter take no room.
        int width;
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {100, "one two", {"one two"}},
        {28, "one two  three  ", {"one two", "three"}},
        {100, "one  \n\n  two\n", {"one", "", "  two"}},
        {12, "abcdefgh", {"abc", "def", "gh"}},
        {1, "ab c", {"a", "b", "c"}},
        {8,
         "a\x8A"
         "Cb c",
         {"a\x8A"
          "Cb",
          "c"}},
        {100, "   ", {}},
    };
    for (const auto& [width, text, expected] : cases) {
        std::vector<std::string> lines;
        for (const TextLine& line : V_SplitTextLines(width, text)) lines.push_back(line.Text);
        EXPECT_EQ(lines, expected) << text;
    }
    EXPECT_EQ(V_SplitTextLines(4, std::string(500, 'x')).size(), 500u);
    EXPECT_EQ(V_SplitTextLines(100, "a\x8A+ b\x8A")[0].Width, 12);
}

TEST(Text, EscapesChangeTheColour) {
    StartTestScreen();
    for (int color = 0; color < TextTranslationCount; ++color) {
        // With this filling, a drawn pixel minus 100 is its colour number.
        ColorTranslations[FirstTextTranslation + color].fill(static_cast<std::uint8_t>(100 + color));
    }
    const auto colorsOf = [](int color, const char* text) {
        DCanvas canvas(22, 7, 8);
        const CanvasLock lock(canvas);
        canvas.PutString(static_cast<TextColor>(color), 0, 0, text);
        std::vector<int> colors;
        for (int x = 0; x < 22 && PixelAt(canvas, x, 0) != 0; x += 4) colors.push_back(PixelAt(canvas, x, 0) - 100);
        return colors;
    };
    using testing::ElementsAre;
    // The letter i gives colour 8; Z names no colour and changes nothing; + gives 2 here, but 8
    // when the text starts in colour 0; - returns to the starting 3.
    EXPECT_THAT(colorsOf(3, "x\x8Aix\x8AZx\x8A+x\x8A-xx"), ElementsAre(3, 8, 8, 2, 3));  // the sixth does not fit
    EXPECT_THAT(colorsOf(0, "\x8A+x\x8A"), ElementsAre(8));
    // Numbers beyond either end of the range fall back to colour 6.
    EXPECT_THAT(colorsOf(10, "x"), ElementsAre(6));
    EXPECT_THAT(colorsOf(-1, "x"), ElementsAre(6));
}

TEST(Text, ALineEndStartsAgainAtTheLeftOneLineLower) {
    StartTestScreen();
    DCanvas canvas(22, 20, 8);
    const CanvasLock lock(canvas);
    canvas.PutString(TextColor::Red, 2, 1, "x\nxx");
    const auto inked = [&](int x, int y) { return PixelAt(canvas, x, y) != 0; };
    EXPECT_TRUE(inked(2, 1));
    EXPECT_FALSE(inked(6, 1));
    EXPECT_TRUE(inked(2, 1 + MessageLineHeight));
    EXPECT_TRUE(inked(6, 1 + MessageLineHeight));
}

TEST(Text, ConsoleGlyphsAreMaskedAndClippedByWholeCharacters) {
    content::Picture sheet(128, 128);
    // One pixel in each 8 x 8 cell holds the glyph's own code, which tells what was drawn and
    // where.
    for (int glyph = 0; glyph < 256; ++glyph) sheet.At(glyph % 16 * 8 + 1, glyph / 16 * 8 + 2) = glyph;
    content::WadFile extra;
    extra.Add("CONCHARS", sheet.PatchLump());
    StartTestScreen(320, 200, extra);

    for (const int bits : {8, 32}) {
        const auto value = [&](int index) { return bits == 8 ? index : PaletteRgb[index]; };
        DCanvas canvas(24, 16, bits);
        const CanvasLock lock(canvas);
        canvas.FillRect(0, 0, 24, 16, value(5));
        // The characters start at -20, -12, -4, 4, 12 and 20, so only d and e lie wholly within
        // 24. The row at 9 would end at 17, past 16. The glyph at 8 fits, but its pixel 247 leaves
        // the canvas as it was.
        canvas.PutConsoleChars(-20, 0, "abcdef");
        canvas.PutConsoleChars(0, 9, "low");
        canvas.PutConsoleChars(0, 8, "\xF7");
        EXPECT_EQ(PixelAt(canvas, 5, 2), value('d'));
        EXPECT_EQ(PixelAt(canvas, 13, 2), value('e'));
        EXPECT_EQ(CountPixels(canvas, value(5)), 24 * 16 - 2);
        // Doubled glyphs are 16 wide, so the second z is dropped and the first shows its pixel as
        // 2 x 2.
        canvas.PutConsoleCharsDouble(0, 0, "zz");
        EXPECT_EQ(CountPixels(canvas, value('z')), 4);
    }
}

}  // namespace

// The two fonts, text colours, and the measuring and breaking of text. `DCanvas` does the drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Picture;

// In the order of `TextColorTables`. The last one is loaded but, like any number outside the list, drawn as Red.
enum class TextColor { Brick, Tan, Gray, Green, Brown, Gold, Red, LightBlue, Orange, Yellow, Blue };

// Inside a text: followed by 'A' to 'I' it selects one of the first nine colours, by '+' the colour before the
// text's own, and by '-' the text's own again.
inline constexpr char ColorEscapeByte = '\x8A';
inline constexpr int EscapeColorCount = 9;

// The proportional font of menus and messages, which has capitals only.
inline constexpr int FirstMessageChar = '!';
inline constexpr int LastMessageChar = '_';
inline constexpr int MessageBlankWidth = 4;
inline constexpr int MessageLineHeight = 9;
inline std::array<const Picture*, LastMessageChar - FirstMessageChar + 1> MessageFont{};

// Loads `MessageFont`; every glyph is required.
void HUD_LoadFont();

// The glyph of a character of either case, or null when the font has none.
const Picture* V_MessageGlyph(char character);

// Side of the console font's square glyphs.
inline constexpr int ConsoleGlyphSize = 8;
// Toggled in a character, it selects the console font's highlighted glyphs.
inline constexpr std::uint8_t ConsoleHighlightBit = 0x80;

// Cuts the console font from "CONCHARS", in which `keyIndex` is transparent.
void V_BuildConsoleFont(std::uint8_t keyIndex);

// Unscaled width of a text in `MessageFont`.
int V_StringPixelWidth(std::string_view text);

struct TextLine {
    int Width = 0;
    std::string Text;
};

// Breaks a text at its newlines and, between words where it can, wherever a line would be wider than `maxWidth`.
std::vector<TextLine> V_SplitTextLines(int maxWidth, std::string_view text);

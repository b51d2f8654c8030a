/*
 * Loads the message font, and measures, breaks and draws text in it. Drawing and measuring walk
 * the text alike: an escape byte and its code take no width, and a character without a glyph
 * counts as a blank. V_SplitTextLines repeatedly asks FindBreak for the end of a line, trims and
 * stores that line, and lets SkipGap remove the white space before the next one. Colours work
 * through the shared PatchTranslation, which keeps the last colour chosen after a string is drawn.
 */
#include "render/canvas/text.h"

#include <algorithm>

#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "render/canvas/screen.h"
#include "render/palette/translations.h"

namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

bool IsWhiteSpace(char character) { return WhiteSpace.find(character) != std::string_view::npos; }

int CharacterWidth(char character) {
    const Picture* glyph = V_MessageGlyph(static_cast<char>(character & ~ConsoleHighlightBit));
    return glyph != nullptr ? glyph->width : MessageBlankWidth;
}

void SelectColor(int color) { PatchTranslation = TextColorTables[color].data(); }

void FollowEscape(char code, int ownColor) {
    const int letter = ToUpper(code) - 'A';
    if (code == '-') {
        SelectColor(ownColor);
    } else if (code == '+') {
        // The colour before the first one is the last that an escape can select, so a text in
        // Brick (0) goes to 8.
        SelectColor(ownColor > 0 ? ownColor - 1 : EscapeColorCount - 1);
    } else if (letter >= 0 && letter < EscapeColorCount) {
        SelectColor(letter);
    }
}

struct TextScale {
    int x;
    int y;
};

void DrawString(DCanvas& canvas, PatchDrawMode mode, TextColor color, int left, int y, std::string_view text,
                TextScale scale) {
    const bool known = color >= TextColor::Brick && color <= TextColor::Yellow;
    const int ownColor = static_cast<int>(known ? color : TextColor::Red);
    SelectColor(ownColor);
    int x = left;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ColorEscapeByte) {
            // An escape byte that ends the text has no code to follow and is dropped.
            if (++i < text.size()) FollowEscape(text[i], ownColor);
        } else if (text[i] == '\n') {
            x = left;
            y += MessageLineHeight * scale.y;
        } else if (const Picture* glyph = V_MessageGlyph(text[i])) {
            const int width = glyph->width * scale.x;
            // This leaves the function, so later lines of the text are not drawn either.
            if (x + width > canvas.Width) return;
            canvas.DrawSWrapper(mode, *glyph, x, y, width, glyph->height * scale.y);
            x += width;
        } else {
            x += MessageBlankWidth * scale.x;
        }
    }
}

// Where the line at the start of the text ends; the text's length when all of it fits.
std::size_t FindBreak(std::string_view text, int maxWidth) {
    // Start of the latest run of white space, not its end, so the line stops right after its last
    // word. With glyphs 8 wide and a limit of 30, "AB CD" reaches 36 at the D and breaks at 2, the
    // blank.
    std::size_t lastGap = std::string_view::npos;
    bool inGap = false;
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ColorEscapeByte) {
            ++i;
            continue;
        }
        if (IsWhiteSpace(text[i]) && !inGap) lastGap = i;
        inGap = IsWhiteSpace(text[i]);
        // Tested before the width is added. If even the first character is too wide, the break
        // comes after it, so V_SplitTextLines always gets shorter text and ends.
        const bool firstOfLine = width == 0;
        width += CharacterWidth(text[i]);
        if (width <= maxWidth && text[i] != '\n') continue;
        if (lastGap != std::string_view::npos) return lastGap;
        // A word wider than the line is cut, but never before its first character.
        return firstOfLine ? i + 1 : i;
    }
    return text.size();
}

// The white space after a break, up to and including one newline.
void SkipGap(std::string_view& text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        const bool newline = text.front() == '\n';
        text.remove_prefix(1);
        // Stopping at one newline keeps blank lines: in "AB\n\nCD" the second newline is left over
        // and yields an empty line.
        if (newline) return;
    }
}

}  // namespace

void HUD_LoadFont() {
    // The two naming schemes count differently: the glyph for '!' is FONTA01 in one and STCFN033
    // in the other.
    const bool numberedFromOne = W_TryNumForName("FONTA01") != NoLump;
    for (unsigned glyph = 0; glyph < MessageFont.size(); ++glyph) {
        MessageFont[glyph] = &V_Picture(numberedFromOne ? Format("FONTA%02u", glyph + 1)
                                                        : Format("STCFN%.3d", FirstMessageChar + glyph));
    }
}

const Picture* V_MessageGlyph(char character) {
    const int capital = static_cast<unsigned char>(ToUpper(character));
    return capital >= FirstMessageChar && capital <= LastMessageChar ? MessageFont[capital - FirstMessageChar]
                                                                     : nullptr;
}

int V_StringPixelWidth(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ColorEscapeByte) {
            ++i;
        } else {
            width += CharacterWidth(text[i]);
        }
    }
    return width;
}

std::vector<TextLine> V_SplitTextLines(int maxWidth, std::string_view text) {
    std::vector<TextLine> lines;
    while (!text.empty()) {
        const std::size_t end = FindBreak(text, maxWidth);
        std::string_view line = text.substr(0, end);
        // For a line of nothing but white space the search gives npos, and adding 1 wraps it to 0,
        // which leaves the line empty.
        line = line.substr(0, line.find_last_not_of(WhiteSpace) + 1);
        // White space at the very end of the text makes no line of its own.
        if (end == text.size() && line.empty()) break;
        lines.push_back({V_StringPixelWidth(line), std::string(line)});
        text.remove_prefix(end);
        SkipGap(text);
    }
    return lines;
}

void DCanvas::DrawStringWrapper(PatchDrawMode mode, TextColor color, int x, int y, std::string_view text) {
    DrawString(*this, mode, color, x, y, text, {1, 1});
}

void DCanvas::DrawStringUiWrapper(PatchDrawMode mode, TextColor color, int x, int y, std::string_view text) {
    // Only glyphs, blanks and line height are scaled; x and y are already screen pixels.
    DrawString(*this, mode, color, x, y, text, {UiScaleX, UiScaleY});
}

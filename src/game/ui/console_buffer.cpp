/*
 * Stores text in a fixed number of lines, where starting a line at the bottom drops the oldest at
 * the top. Since the deque is never empty, its last line can be written to without a test.
 */
#include "game/ui/console_buffer.h"

#include <algorithm>
#include <utility>

#include "render/canvas/text.h"

void ConsoleBuffer::Resize(int newColumns, int newLineCount) {
    columns = std::max(newColumns, 1);
    const std::deque<Line> old = std::exchange(lines, std::deque<Line>(std::max(newLineCount, 1)));
    for (const Line& line : old) {
        for (const char glyph : line.text) Put(glyph);
        // Lines broken for width get no line start here, so they join up and wrap anew. The last
        // old line stays open for further text.
        if (!line.continued && &line != &old.back()) StartLine();
    }
}

void ConsoleBuffer::Clear() { std::ranges::fill(lines, Line{}); }

bool ConsoleBuffer::Append(std::string_view text, bool highlighted, bool highlightedByDefault) {
    bool lineBegan = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (text[i] == ColorEscapeByte) {
            // The byte after the escape is consumed too. With plain text as the default, '+' turns
            // highlighting on and any other byte turns it off.
            if (++i < text.size()) highlighted = highlightedByDefault != (text[i] == '+');
        } else if (code == '\n') {
            StartLine();
            lineBegan = true;
        } else {
            const bool hasHighlightedGlyph = code >= ' ' && code < ConsoleHighlightBit;
            lineBegan |= Put(static_cast<char>(highlighted && hasHighlightedGlyph ? code ^ ConsoleHighlightBit : code));
        }
    }
    return lineBegan;
}

std::string_view ConsoleBuffer::LineFromBottom(int above) const {
    // An empty last line is passed over: with 250 lines and the last one empty, 0 above gives
    // index 248.
    const int index = LineCount() - 1 - SkippedLines() - above;
    return index >= 0 ? std::string_view(lines[index].text) : std::string_view();
}

int ConsoleBuffer::ScrollLimit(int rows) const { return std::max(LineCount() - SkippedLines() - rows - 1, 0); }

bool ConsoleBuffer::Put(char glyph) {
    // A full line is broken only when another glyph arrives, so text of exactly the full width
    // followed by a newline leaves no blank line.
    const bool full = std::ssize(lines.back().text) == columns;
    if (full) {
        lines.back().continued = true;
        StartLine();
    }
    lines.back().text += glyph;
    return full;
}

void ConsoleBuffer::StartLine() {
    lines.pop_front();
    lines.emplace_back();
}

// The console's scroll-back text, wrapped to its width.
#pragma once

#include <deque>
#include <string>
#include <string_view>

class ConsoleBuffer {
public:
    // Wraps the text held so far to the new width, and keeps as many of its last lines as now fit.
    void Resize(int newColumns, int newLineCount);
    void Clear();

    // Adds text in the highlighted glyphs or the plain ones. After a colour escape the text goes on in the glyphs
    // that `highlightedByDefault` names, or in the other ones when the escape is '+'. Returns whether a line began.
    bool Append(std::string_view text, bool highlighted, bool highlightedByDefault);

    int Columns() const { return columns; }
    int LineCount() const { return static_cast<int>(lines.size()); }

    // The line that lies so many above the newest finished or begun one; empty beyond the top.
    std::string_view LineFromBottom(int above) const;
    // How far a view of that many rows can be scrolled back.
    int ScrollLimit(int rows) const;

private:
    struct Line {
        std::string text;
        bool continued = false;  // it was broken for being full
    };

    bool Put(char glyph);
    void StartLine();
    int SkippedLines() const { return lines.back().text.empty() ? 1 : 0; }

    // Until the first resize.
    int columns = 78;
    std::deque<Line> lines = std::deque<Line>(250);
};

// The intermission's numbers and headers. Positions are in the 320 x 200 layout.
#pragma once

#include <string>
#include <string_view>

class Picture;

// A picture that begins, or ends, at column x.
void WI_DrawLabel(std::string_view lumpName, int x, int y);
void WI_DrawLabelUpTo(std::string_view lumpName, int x, int y);

// Ends at column x and returns the left edge. Without a count of digits it draws as many as the value has.
int WI_DrawNumber(int x, int y, int value, int digits = -1);

// A percentage whose sign begins at x or, without `wi_percents`, "count OF total". Negative counts and times are not
// drawn.
void WI_DrawPercent(int x, int y, int count, int total);
void WI_DrawTime(int x, int y, int seconds);

// A level's name: its title picture or, failing that, its title in the big font.
class LevelTitle {
public:
    LevelTitle(std::string_view mapName, std::string_view pictureName);

    // A level without either gets no header at all.
    void DrawFinished() const;
    void DrawEntering() const;

private:
    bool IsEmpty() const { return picture == nullptr && text.empty(); }

    // Returns the height of the line.
    int DrawName(int y) const;

    const Picture* picture = nullptr;
    std::string text;
};

// The fields of the classic bar. Each repaints only its own box, so the bar need not be drawn anew for every frame.
#pragma once

#include "game/ui/status_bar/pictures.h"
#include "render/canvas/canvas.h"

// As a number's value: leave the field empty.
inline constexpr int BlankNumber = 1994;

// Where the widgets of one frame go. Their positions are in pixels of the bar.
struct BarSurface {
    DCanvas& background;
    DCanvas& target;
    int originX;
    int originY;
    bool refresh;  // the background has just been laid, so nothing drawn earlier is left

    void Draw(const Picture& picture, int x, int y) const;

    // Restores the background under whatever part of the area lies on the bar.
    void Erase(const PixelRect& area) const;
    void Erase(const Picture& picture, int x, int y) const;
};

// Shows the last digits of a value, ending at column x.
struct BarNumber {
    int x;
    int y;
    int digits;

    void Draw(const BarSurface& surface, int value, const DigitPictures& font, const Picture& minus) const;
};

// One picture out of a set. Given none, it leaves the last one standing until the next refresh.
struct BarIconSet {
    int x;
    int y;
    const Picture* shown = nullptr;

    void Draw(const BarSurface& surface, const Picture* icon);
};

struct BarToggleIcon {
    int x;
    int y;
    bool shown = false;

    void Draw(const BarSurface& surface, const Picture& icon, bool on);
};

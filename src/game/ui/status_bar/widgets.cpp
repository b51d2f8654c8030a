/*
 * Draws the bar's fields in bar coordinates, which BarSurface shifts by its origin, and erases
 * them by copying the same place from the background. Icons remember what they last showed and
 * skip unchanged frames unless the surface was refreshed; numbers are erased and redrawn each
 * time.
 */
#include "game/ui/status_bar/widgets.h"

#include <algorithm>

namespace {

constexpr int MinusWidth = 8;

}  // namespace

void BarSurface::Draw(const Picture& picture, int x, int y) const {
    target.PutPatch(picture, originX + x, originY + y);
}

void BarSurface::Erase(const PixelRect& area) const {
    // Clipped to the background: an area at x = -3 that is 10 wide copies columns 0 to 6.
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, background.Width);
    const int bottom = std::min(area.y + area.height, background.Height);
    background.CopyRect({left, top, right - left, bottom - top}, originX + left, originY + top, target);
}

void BarSurface::Erase(const Picture& picture, int x, int y) const {
    Erase({x - picture.leftOffset, y - picture.topOffset, picture.width, picture.height});
}

void BarNumber::Draw(const BarSurface& surface, int value, const DigitPictures& font, const Picture& minus) const {
    const int width = font[0]->width;
    const int fieldLeft = x - digits * width;
    surface.Erase({fieldLeft, y, digits * width, font[0]->height});
    if (value == BlankNumber) return;

    // The sign takes the place of one digit.
    const int lowest = digits == 2 ? -9 : -99;
    // In a field of two digits -15 becomes -9, in one of three -123 becomes -99.
    int rest = Abs(std::max(value, lowest));
    int left = x;
    // Runs from the lowest digit and at least once, so 0 is drawn. It stops at the field's left
    // edge: 1234 in three digits shows 234.
    do {
        left -= width;
        surface.Draw(*font[rest % 10], left, y);
        rest /= 10;
    } while (rest != 0 && left > fieldLeft);
    if (value < 0) surface.Draw(minus, left - MinusWidth, y);
}

void BarIconSet::Draw(const BarSurface& surface, const Picture* icon) {
    // Forgetting the icon makes the test below let the same one be drawn again.
    if (surface.refresh) shown = nullptr;
    if (icon == nullptr || icon == shown) return;
    if (shown != nullptr) surface.Erase(*shown, x, y);
    surface.Draw(*icon, x, y);
    shown = icon;
}

void BarToggleIcon::Draw(const BarSurface& surface, const Picture& icon, bool on) {
    if (on == shown && !surface.refresh) return;
    if (on) {
        surface.Draw(icon, x, y);
    } else {
        surface.Erase(icon, x, y);
    }
    shown = on;
}

// The bar along the bottom of the screen: its layout, and what each field shows.
#pragma once

#include "game/ui/status_bar/widgets.h"

inline constexpr int BarWidth = 320;
inline constexpr int BarHeight = 32;

class ClassicBar {
public:
    explicit ClassicBar(const BarPictures& barPictures) : pictures(barPictures) {}

    // Stretches the bar over `place` on the screen. Without `refresh` the previous frame's bar must still be there.
    void Draw(const PlayerRecord& player, int faceIndex, const PixelRect& place, bool refresh);

private:
    void DrawBackground(const PlayerRecord& player, const PixelRect& place);
    void DrawAmmo(const BarSurface& surface, const PlayerRecord& player) const;
    void DrawPercent(const BarSurface& surface, const BarNumber& field, int value) const;
    void DrawArms(const BarSurface& surface, const PlayerRecord& player);
    void DrawKeys(const BarSurface& surface, const PlayerRecord& player);

    const BarPictures& pictures;
    DCanvas BarBackCanvas{BarWidth, BarHeight, 8};  // the empty bar
    DCanvas BarCanvas{BarWidth, BarHeight, 8};      // the whole bar, while it is stretched

    BarToggleIcon armsPanel{104, 0};
    std::array<BarIconSet, ArmsCount> arms{{{111, 4}, {123, 4}, {135, 4}, {111, 14}, {123, 14}, {135, 14}}};
    BarIconSet face{143, 0};
    std::array<BarIconSet, KeyColorCount> keys{{{239, 3}, {239, 13}, {239, 23}}};
};

/*
 * Both functions work out everything from the tic alone and keep no state, so sound and picture
 * agree as long as they get the same count.
 */
#include "game/ui/finale/end_scroll.h"

#include <algorithm>

#include "core/text/strings.h"
#include "render/canvas/screen.h"
#include "sound/sound.h"

namespace {

constexpr int PanStart = 230;
constexpr int TicsPerColumn = 2;

constexpr int WordsStart = 1130;
constexpr int ShotsStart = 1180;
constexpr int TicsPerShot = 5;
constexpr int ShotCount = 6;
constexpr int WordsX = 108;
constexpr int WordsY = 68;

// The first shot falls at tic 1185 and the sixth at 1210; the clamp holds the count at 0 before
// and at 6 after.
int ShotsFired(int tic) { return std::clamp((tic - ShotsStart) / TicsPerShot, 0, ShotCount); }

}  // namespace

void F_SoundEndScroll(int tic) {
    // Compares with the tic before, so each shot sounds once if this is called for every tic.
    if (ShotsFired(tic) > ShotsFired(tic - 1)) S_PlayLocal(EntityChannel::Weapon, "weapons/pistol");
}

void F_DrawEndScroll(int tic) {
    DCanvas& screen = *ScreenCanvas;
    const Picture& left = V_Picture("PFUB2");
    const Picture& right = V_Picture("PFUB1");
    // At tic 430 this is 320 - 100 = 220: screen columns 0 to 99 show PFUB2 from its column 220,
    // and the rest PFUB1 from its column 0. The pan ends at tic 870.
    const int scrolled = std::clamp(VirtualWidth - (tic - PanStart) / TicsPerColumn, 0, VirtualWidth);
    for (int x = 0; x < VirtualWidth; ++x) {
        const int column = x + scrolled;
        F_DrawScaledColumn(screen, x, column < VirtualWidth ? left : right, column % VirtualWidth);
    }
    V_AddDirtyRect(0, 0, screen.Width, screen.Height);
    if (tic >= WordsStart) screen.PutPatchVirtual(V_Picture(Format("END%i", ShotsFired(tic))), WordsX, WordsY);
}

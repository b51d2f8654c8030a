/*
 * Keeps one deadline, NameLineUntil, on the level's clock: ST_StartNameLine sets it, and
 * ST_DrawNameLine compares it with LevelTime in each call to choose between solid text,
 * translucent text and none. A consistency failure bypasses the deadline and takes the line's
 * place for as long as it lasts.
 */
#include "game/ui/status_bar/name_line.h"

#include "core/math/tics.h"
#include "core/text/strings.h"
#include "render/canvas/screen.h"
#include "render/view/border_repaint.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr int NameTics = Seconds(2);
constexpr int FadeTics = 5;
constexpr int QuietStart = Seconds(3);

int NameLineUntil = -1;

// One character for each failing player, counted from zero: players 1 and 3 give "13".
std::string InconsistentPlayers() {
    std::string digits;
    for (int player = 0; player < MaxPlayers; ++player) {
        if (PlayerInGame[player] && Players[player].inconsistency != 0) digits += static_cast<char>('0' + player);
    }
    return digits;
}

void DrawCentered(PatchDrawMode mode, TextColor color, int y, std::string_view text) {
    const int x = (ScreenCanvas->Width - V_StringPixelWidth(text) * UiScaleX) / 2;
    ScreenCanvas->DrawStringUiWrapper(mode, color, x, y, text);
    R_RepaintBorder();
}

}  // namespace

void ST_StartNameLine() {
    // Needed even if no new deadline follows, or the old one would keep the name up far into this
    // level.
    if (NameLineUntil > LevelTime + NameTics) NameLineUntil = -1;  // set by an earlier level's clock
    const bool liveDeathmatch = IsDeathmatch() && NetGame && !DemoPlayback;
    if (Multiplayer && LevelTime != 0 && !liveDeathmatch) NameLineUntil = LevelTime + NameTics;
}

void ST_DrawNameLine(const PlayerRecord& shown, int y) {
    if (const std::string failed = InconsistentPlayers(); !failed.empty()) {
        return DrawCentered(PDM_Translated, TextColor::Green, y, "Consistency failure: " + failed);
    }
    if (!NetGame || LevelTime > NameLineUntil + FadeTics || (LevelTime < QuietStart && !DemoPlayback)) return;
    // Compares addresses, so the caller must pass the player's own record; a copy of the local
    // player's would come out green.
    DrawCentered(LevelTime < NameLineUntil ? PDM_Translated : PDM_TranslatedTranslucent,
                 &shown == &LocalPlayer() ? TextColor::Gold : TextColor::Green, y, Printable(shown.userInfo.name));
}

/*
 * Writes up to two lines just above the status bar, placing text at the left edge and flush with
 * the right one. Deathmatch leaves out the line of counts.
 */
#include "game/ui/automap/map_captions.h"

#include "core/math/tics.h"
#include "core/text/strings.h"
#include "render/canvas/screen.h"
#include "render/view/status_bar_area.h"
#include "world/level_state.h"
#include "world/settings.h"

namespace {

FConsoleVariable am_showsecrets("am_showsecrets", "1", CVF_CONFIG);
FConsoleVariable am_showmonsters("am_showmonsters", "1", CVF_CONFIG);
FConsoleVariable am_showtime("am_showtime", "1", CVF_CONFIG);

// The label is red, and the value in the colour that the line is drawn in.
std::string Labelled(const std::string& label, const std::string& value) {
    return Format("%cG%s:%c- %s", ColorEscapeByte, label.c_str(), ColorEscapeByte, value.c_str());
}

void PutRight(TextColor color, int y, std::string_view text) {
    // The text width comes in unscaled font pixels, so it is scaled before it is taken from the
    // canvas width.
    ScreenCanvas->PutStringUi(color, ScreenCanvas->Width - V_StringPixelWidth(text) * UiScaleX, y, text);
}

void DrawCounts(int y) {
    if (am_showmonsters.IsOn()) {
        const std::string count = Format("%d / %d", KilledMonsters, TotalKills);
        ScreenCanvas->PutStringUi(TextColor::Gray, 0, y, Labelled("MONSTERS", count));
    }
    if (am_showsecrets.IsOn()) {
        PutRight(TextColor::Gray, y, Labelled("SECRETS", Format("%d / %d", FoundSecrets, TotalSecrets)));
    }
}

}  // namespace

void AM_DrawCaptions() {
    const int lineHeight = (MessageFont[0]->height + 1) * UiScaleY;
    // A font 7 pixels high at UI scale 2 gives lines of 16, and the text starts 15 rows above the
    // status bar.
    const int y = R_StatusBarRow() - lineHeight + 1;
    if (!IsDeathmatch()) DrawCounts(y - lineHeight);
    ScreenCanvas->PutStringUi(TextColor::Gray, 0, y, Labelled(Level.mapName, Level.title));
    if (am_showtime.IsOn()) {
        const int seconds = LevelTime / TicRate;
        // The minutes drop whole hours: 3725 seconds give 3725 / 60 % 60 = 2, so the time reads
        // 01:02:05.
        PutRight(TextColor::Red, y, Format(" %02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60));
    }
}

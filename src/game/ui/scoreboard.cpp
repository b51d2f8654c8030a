#include "game/ui/scoreboard.h"

#include <algorithm>

#include "core/config/command_line.h"
#include "core/math/tics.h"
#include "core/text/strings.h"
#include "game/ui/viewed_player.h"
#include "play/bots/bots.h"
#include "render/canvas/screen.h"
#include "render/palette/palette.h"
#include "render/view/border_repaint.h"
#include "render/view/status_bar_area.h"
#include "world/level_state.h"
#include "world/settings.h"

namespace {

// In pixels of the 320 x 200 layout.
constexpr int SwatchWidth = 24;
constexpr int FragsX = 40;
constexpr int NameX = 72;
constexpr int WidthBesideNames = 80;
constexpr int TeamPadding = 24;
constexpr int RowPitch = 10;
constexpr int CrowdedRowPitch = 9;
constexpr int Margin = 12;  // of the clock above the table, and of the status bar below it

// In screen pixels: how far the table begins above the middle of the view, but never nearer than this to the top.
constexpr int TableRise = 48;

// The name and the team come from the player's machine, so they are drawn with their control characters written out:
// a line break or a colour escape would otherwise draw a row of its own.
struct ScoreRow {
    Rgb swatch;
    int frags;
    std::string name;
    std::string team;
    TextColor fragsColor = TextColor::Brick;
    TextColor nameColor = TextColor::Gray;
};

ScoreRow RowOf(const PlayerRecord& player, const PlayerRecord& shown) {
    ScoreRow row{player.userInfo.color, player.fragCount, Printable(player.userInfo.name),
                 Printable(player.userInfo.team)};
    if (&player == &shown) {
        row.fragsColor = row.nameColor = TextColor::Green;
    } else if (DemoPlayback && &player == &LocalPlayer()) {
        row.nameColor = TextColor::Gold;
    }
    return row;
}

// The most frags first; among equals the shown player comes last.
std::vector<ScoreRow> PlayerRows(const PlayerRecord& shown) {
    std::vector<ScoreRow> rows;
    for (const PlayerRecord& player : Players) {
        if (PlayerInGame[IndexOf(player)] && &player != &shown) rows.push_back(RowOf(player, shown));
    }
    if (PlayerInGame[IndexOf(shown)]) rows.push_back(RowOf(shown, shown));
    std::ranges::stable_sort(rows, std::ranges::greater{}, &ScoreRow::frags);
    return rows;
}

ScoreRow RowOfBot(int number) {
    const FBotRecord& bot = Bots[number];
    return {V_ParseColorString(BotColorStrings[bot.colorIndex]), bot.frags, BotNames[number], bot.team};
}

int LeftEdge(const std::vector<ScoreRow>& rows) {
    int widest = 0;
    for (const ScoreRow& row : rows) {
        const int teamWidth = IsTeamplay() ? V_StringPixelWidth(row.team) + TeamPadding : 0;
        widest = std::max(widest, V_StringPixelWidth(row.name) + teamWidth);
    }
    return ScreenCanvas->Width / 2 - (widest + WidthBesideNames) * UiScaleX / 2;
}

struct RowPlaces {
    int top;
    int pitch;
};

// A table that would run off the screen closes its ranks and moves up, as far as its clock allows.
RowPlaces PlaceRows(int count) {
    const RowPlaces usual{std::max(R_StatusBarRow() / 2 - TableRise, TableRise), RowPitch * UiScaleY};
    if (usual.top + count * usual.pitch <= ScreenCanvas->Height) return usual;
    const int pitch = CrowdedRowPitch * UiScaleY;
    return {std::min(usual.top, std::max(ScreenCanvas->Height - count * pitch, Margin * UiScaleY)), pitch};
}

void DrawRow(const ScoreRow& row, int x, int y) {
    DCanvas& screen = *ScreenCanvas;
    const int bottom = y + MessageFont[0]->height * UiScaleY;
    screen.FillRect(x, y, x + SwatchWidth * UiScaleX, bottom,
                    V_NearestPaletteColor(GamePalette.BaseColors(), row.swatch));
    screen.PutStringUi(row.fragsColor, x + FragsX * UiScaleX, y, std::to_string(row.frags));
    std::string label(row.name);
    if (IsTeamplay() && !row.team.empty()) label.append(" (").append(row.team).append(")");
    screen.PutStringUi(row.nameColor, x + NameX * UiScaleX, y, label);
    if (bottom > R_StatusBarRow()) R_RepaintStatusBar();
}

void DrawTimeLeft(int y) {
    const int limit = FloatToInt(double{timelimit.Number()} * Seconds(60));
    const int seconds = limit > LevelTime ? (limit - LevelTime) / TicRate : 0;
    const int hours = seconds / 3600;
    const std::string text = hours != 0 ? Format("Level ends in %02d:%02d:%02d", hours, seconds / 60 % 60, seconds % 60)
                                        : Format("Level ends in %02d:%02d", seconds / 60, seconds % 60);
    const int x = (ScreenCanvas->Width - V_StringPixelWidth(text) * UiScaleX) / 2;
    ScreenCanvas->PutStringUi(TextColor::Gray, x, y, text);
}

}  // namespace

void HUD_DrawFragTable(const PlayerRecord& watcher) {
    if (CommandLine.HasSwitch("-noscores")) return;
    const std::vector<ScoreRow> rows = PlayerRows(ViewedPlayer(watcher));
    const int x = LeftEdge(rows);
    auto [y, pitch] = PlaceRows(static_cast<int>(rows.size()) + BotCount);
    if (timelimit.IsOn() && GamePhase == GP_Level) DrawTimeLeft(y - Margin * UiScaleY);

    for (const ScoreRow& row : rows) {
        if (y >= R_StatusBarRow() - Margin * UiScaleY) break;
        DrawRow(row, x, y);
        y += pitch;
    }
    for (int bot = 0; bot < BotCount; ++bot) DrawRow(RowOfBot(bot), x, y + bot * pitch);
    R_RepaintBorder();
}

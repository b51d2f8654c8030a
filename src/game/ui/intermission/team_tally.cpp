// The results of a cooperative game: a row for each player, with a column of frags if there were any.
#include <algorithm>
#include <vector>

#include "game/ui/intermission/lettering.h"
#include "game/ui/intermission/tally.h"
#include "render/canvas/screen.h"
#include "render/palette/translations.h"
#include "world/level_state.h"

namespace {

// The order is shared by Headings, `totals` and the arrays of a row. Frags must stay last, since
// its value, 3, also serves as the number of columns without it.
enum Column { Kills, Items, Secrets, Frags };
constexpr std::array Headings{"WIOSTK", "WIOSTI", "WIOSTS", "WIFRGS"};
constexpr int CountStep = 2;

constexpr int ListedPlayers = 4;
constexpr int TableMargin = 32;
constexpr int TableTop = 50;
constexpr int ColumnPitch = 64;
constexpr int RowPitch = 33;
constexpr int NumberDrop = 10;

// Kills of the others, less those of oneself.
int WI_FragSum(const LevelEndInfo& results, int player) {
    int sum = 0;
    for (int victim = 0; victim < MaxPlayers; ++victim) {
        const int frags = results.players[player].frags[victim];
        // With 3 and 2 kills of others and 1 of oneself the sum is 3 + 2 - 1 = 4. It can fall
        // below zero, and victims who are not in the game do not count.
        if (results.players[victim].inGame) sum += victim == player ? -frags : frags;
    }
    return sum;
}

class TeamTally final : public Tally {
public:
    explicit TeamTally(const LevelEndInfo& results)
        : totals{results.totalKills, results.totalItems, results.totalSecrets}, consolePlayer(results.consolePlayer) {
        for (int number = 0; number < MaxPlayers; ++number) {
            const LevelEndInfo::Player& player = results.players[number];
            if (!player.inGame) continue;
            rows.push_back({number, {player.kills, player.items, player.secrets, WI_FragSum(results, number)}});
            // One sum other than zero, even a negative one, gives the whole table its fourth
            // column.
            withFrags = withFrags || rows.back().final[Frags] != 0;
        }
    }

    void Draw() const override {
        // Without frags the table is one column narrower, so it moves right by half a column, 32,
        // to stay in the middle.
        const int left = TableMargin + V_Picture("STFST01").width / 2 + (withFrags ? 0 : ColumnPitch / 2);
        for (int column = 0; column < ColumnCount(); ++column) {
            WI_DrawLabelUpTo(Headings[column], RightEdge(left, column), TableTop);
        }
        for (int y = TableTop + V_Picture(Headings[Kills]).height; const Row& row : rows) {
            // Players from number 4 on are counted but not drawn. The rows are in order of number,
            // so leaving them out makes no gap.
            if (row.player < ListedPlayers) DrawRow(row, left, y);
            y += RowPitch;
        }
    }

private:
    struct Row {
        int player;
        std::array<int, Headings.size()> final;
        // Starts at 0 and not at -1, so the percentages are on show before their column is
        // counted.
        std::array<int, Headings.size()> shown{};
    };

    static int RightEdge(int left, int column) { return left + ColumnPitch * (column + 1); }

    void DrawRow(const Row& row, int left, int y) const {
        const Picture& badge = V_Picture("STPBANY");
        // The colour goes by the player's number, not by the place in `rows`, which differs when
        // an earlier player is absent.
        PatchTranslation = ColorTranslations[row.player].data();
        ScreenCanvas->PutPatchUiTranslated(badge, left - badge.width, y);
        if (row.player == consolePlayer) WI_DrawLabel("STFST01", left - badge.width, y);

        const int signWidth = V_Picture("WIPCNT").width;
        for (const Column column : {Kills, Items, Secrets}) {
            // WI_DrawPercent takes the place where the sign begins; stepping back by its width
            // makes the sign end at the column's right edge, under the heading.
            WI_DrawPercent(RightEdge(left, column) - signWidth, y + NumberDrop, row.shown[column], totals[column]);
        }
        if (withFrags) WI_DrawNumber(RightEdge(left, Frags), y + NumberDrop, row.shown[Frags]);
    }

    int ColumnCount() const override { return withFrags ? Frags + 1 : Frags; }

    // A count must pass its final value to end, whereas frags need only reach theirs.
    bool CountUp(int column) override {
        bool done = true;
        // No early exit: all the rows move in the same tic, and the column is done only when each
        // of them is.
        for (Row& row : rows) {
            const int next = row.shown[column] + (column == Frags ? 1 : CountStep);
            // Kills of 4 show 2, then 4, and end on the third tic, when 6 passes 4. A negative sum
            // of frags is reached on the first tic, as 1 is already above it.
            done = done && (column == Frags ? next >= row.final[column] : next > row.final[column]);
            row.shown[column] = std::min(next, row.final[column]);
        }
        return done;
    }

    void ShowFinalValues() override {
        for (Row& row : rows) row.shown = row.final;
    }

    const char* SoundAfter(int column) const override {
        return column == Frags ? "player/male/death1" : Tally::SoundAfter(column);
    }

    std::vector<Row> rows;
    std::array<int, Frags> totals;
    int consolePlayer;
    bool withFrags = false;
};

}  // namespace

std::unique_ptr<Tally> WI_NewTeamTally(const LevelEndInfo& results) { return std::make_unique<TeamTally>(results); }

// The results of a player who is alone: kills, items, secrets, and the time against the par.
#include <algorithm>

#include "game/ui/intermission/lettering.h"
#include "game/ui/intermission/tally.h"
#include "render/canvas/canvas.h"
#include "world/level_state.h"

namespace {

constexpr int CountStep = 2;
constexpr int TimeStep = 3;

constexpr int CountsMargin = 50;
constexpr int CountsTop = 50;
constexpr int TimesMargin = 16;
constexpr int TimesY = 168;

// A count that has not had its turn holds -1, which WI_DrawPercent and WI_DrawTime leave blank, so
// the rows appear one by one.
struct Counter {
    int final;
    int shown = -1;  // not yet

    // Stops at the final value: for 5 in steps of 2 it shows 1, 3 and 5, and returns true with the
    // 5. A final value of 0 is reached on the first tic.
    bool Advance(int step) {
        shown = std::min(shown + step, final);
        return shown == final;
    }
};

class SoloTally final : public Tally {
public:
    // Each count is given only its final value and keeps -1 as the one shown. Tics become whole
    // seconds by integer division, which drops the rest.
    SoloTally(const LevelEndInfo& results, const LevelEndInfo::Player& player)
        : rows{{{"WIOSTK", {player.kills}, results.totalKills},
                {"WIOSTI", {player.items}, results.totalItems},
                {"WISCRT2", {player.secrets}, results.totalSecrets}}},
          time{player.time / TicRate},
          par{results.parTime / TicRate} {}

    void Draw() const override {
        const int rowPitch = V_Picture("WINUM0").height * 3 / 2;
        for (int y = CountsTop; const Row& row : rows) {
            WI_DrawLabel(row.label, CountsMargin, y);
            WI_DrawPercent(VirtualWidth - CountsMargin, y, row.count.shown, row.total);
            y += rowPitch;
        }
        WI_DrawLabel("WITIME", TimesMargin, TimesY);
        WI_DrawTime(VirtualWidth / 2 - TimesMargin, TimesY, time.shown);
        // Without a par neither its label nor its time is drawn, yet CountUp still runs it: it
        // reaches 0 on the first tic and never holds up the time.
        if (par.final == 0) return;
        WI_DrawLabel("WIPAR", VirtualWidth / 2 + TimesMargin, TimesY);
        WI_DrawTime(VirtualWidth - TimesMargin, TimesY, par.shown);
    }

private:
    static constexpr int RowCount = 3;

    struct Row {
        const char* label;
        Counter count;
        int total;
    };

    // The time and the par share the last column.
    int ColumnCount() const override { return RowCount + 1; }

    bool CountUp(int column) override {
        if (column < RowCount) return rows[column].count.Advance(CountStep);
        // Both counters must move in the same tic. Joining the two calls with && would keep the
        // second still until the first was done.
        const bool timeDone = time.Advance(TimeStep);
        return par.Advance(TimeStep) && timeDone;
    }

    void ShowFinalValues() override {
        for (Row& row : rows) row.count.shown = row.count.final;
        time.shown = time.final;
        par.shown = par.final;
    }

    std::array<Row, RowCount> rows;
    Counter time;  // both in seconds
    Counter par;
};

}  // namespace

std::unique_ptr<Tally> WI_NewSoloTally(const LevelEndInfo& results) {
    return std::make_unique<SoloTally>(results, results.players[results.consolePlayer]);
}

// The results of a deathmatch. The scoreboard shows them at once; the counting is only heard.
#include <algorithm>

#include "game/ui/intermission/tally.h"
#include "game/ui/scoreboard.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

// The count stops here, so that a larger score keeps it ticking until somebody presses a button.
constexpr std::uint32_t HighestCount = 99;

class DeathmatchTally final : public Tally {
public:
    explicit DeathmatchTally(const LevelEndInfo& results) : consolePlayer(results.consolePlayer) {
        for (const LevelEndInfo::Player& killer : results.players) {
            for (int victim = 0; victim < MaxPlayers; ++victim) {
                if (!killer.inGame || !results.players[victim].inGame) continue;
                mostFrags = std::max(mostFrags, Magnitude(killer.frags[victim]));
            }
        }
    }

    void Draw() const override { HUD_DrawFragTable(Players[consolePlayer]); }

private:
    int ColumnCount() const override { return 1; }

    bool CountUp(int) override {
        if (count == mostFrags) return true;
        count = std::min(count + 1, HighestCount);
        return false;
    }

    void ShowFinalValues() override { count = mostFrags; }

    const char* LeavingSound() const override { return "players/male/gibbed"; }

    int consolePlayer;
    std::uint32_t mostFrags = 0;  // that one player has of another
    std::uint32_t count = 0;
};

}  // namespace

std::unique_ptr<Tally> WI_NewDeathmatchTally(const LevelEndInfo& results) {
    return std::make_unique<DeathmatchTally>(results);
}

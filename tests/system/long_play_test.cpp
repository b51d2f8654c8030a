// Sixteen bots play the sample game through map changes, saves and loads, and the program does not grow.
// ULMARIS_LONG_PLAY_MINUTES sets the game time; the full test is 60.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

#include "core/console/buttons.h"
#include "core/console/command.h"
#include "core/math/convert.h"
#include "core/math/random.h"
#include "core/math/tics.h"
#include "core/memory/zone.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "game/saves/savegame.h"
#include "play/bots/bots.h"
#include "support/running_game.h"
#include "world/game_state.h"
#include "world/level_state.h"
#include "world/player.h"

// Present under AddressSanitizer, whose heap the C library knows nothing of.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)

namespace {

constexpr int DefaultMinutes = 6;
constexpr int Laps = 6;  // through all maps, as a deathmatch and with monsters by turns
constexpr int TicsPerFrame = 7;

// Pictures and sounds are kept from their first use, and some are rare.
constexpr int WarmUpLaps = 2;
constexpr std::size_t AllowedGrowth = 1024 * 1024;

int Minutes() {
    const char* value = std::getenv("ULMARIS_LONG_PLAY_MINUTES");
    return value != nullptr ? TextToInt(value) : DefaultMinutes;
}

std::size_t HeapBytes() {
    if (__sanitizer_get_current_allocated_bytes != nullptr) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

class LongPlay : public testing::Test {
protected:
    LongPlay() : game({"-skill", "4", "+dmflags", "0"}) {
        for (int number = 1; W_TryNumForName(Format("MAP%02d", number)) != NoLump; ++number) {
            maps.push_back(Format("MAP%02d", number));
        }
    }

    // The player circles and fires, which also leafs through the screens between levels, and returns when he dies.
    void Play(int tics) {
        for (int tic = 0; tic < tics; ++tic) {
            ButtonStates[static_cast<int>(Button::Forward)] = true;
            ButtonStates[static_cast<int>(Button::Left)] = gametic % Seconds(3) < Seconds(1);
            ButtonStates[static_cast<int>(Button::Attack)] = gametic % 4 < 2;
            ButtonStates[static_cast<int>(Button::Use)] = gametic % 4 < 2 && LocalPlayer().health <= 0;
            NoDrawing = gametic % TicsPerFrame != 0;
            game.RunTics(1);
        }
    }

    void Type(const std::string& text) {
        C_ExecuteText(text);
        Play(2);
        AwaitLevel();
    }

    void AwaitLevel() {
        for (int tic = 0; GamePhase != GP_Level || PendingAction != PA_None; ++tic) {
            ASSERT_LT(tic, Seconds(120)) << game.Printed().Take();
            Play(1);
        }
    }

    // The game is saved after a third of the visit, and loaded again after two.
    void Visit(const std::string& map, int tics) {
        SCOPED_TRACE(map);
        Type("removebots; changemap " + map);
        ASSERT_EQ(Level.mapName, map);
        ASSERT_EQ(BotCount, 0);
        for (int bot = 0; bot < MaxBots; ++bot) Type("addbot");
        Play(tics / 3);

        AwaitLevel();
        G_RequestSaveGame(0, "long play");
        Play(2);
        const int savedAt = LevelTime;
        Play(tics / 3);
        G_RequestLoadGame(G_SavegamePath(0));
        Play(1);
        ASSERT_EQ(LevelTime, savedAt);
        ASSERT_EQ(BotCount, MaxBots);
        Play(tics / 3);
        AwaitLevel();
    }

    RunningGame game;
    std::vector<std::string> maps;
};

}  // namespace

TEST_F(LongPlay, LeavesNothingBehind) {
    const int ticsPerVisit = Minutes() * Seconds(60) / Laps / static_cast<int>(maps.size());
    GameSeed = 1;
    Type("map MAP01");

    std::size_t warm = 0;
    for (int lap = 1; lap <= Laps; ++lap) {
        for (const std::string& map : maps) ASSERT_NO_FATAL_FAILURE(Visit(map, ticsPerVisit));
        Type("removebots");
        Type(Format("deathmatch %d; map MAP01", lap % 2 == 0));
        Z_CheckHeap();

        const std::size_t heap = HeapBytes();
        const std::size_t zone = Z_GatherStats().locked.bytes;
        std::printf("lap %d ends at tic %d with %zu bytes of heap and %zu of zone\n", lap, gametic, heap, zone);
        if (lap <= WarmUpLaps) warm = heap + zone;
        EXPECT_LE(heap + zone, warm + AllowedGrowth);
    }
}

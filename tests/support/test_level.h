// A running level without a window or sound, driven tic by tic.
//
//     content::MapBuilder map;
//     map.Room(content::Box(0, 0, 256, 256));
//     map.PlayerStart(1, {64, 128});
//     TestLevel level(map);
//     level.Run(Seconds(1), {.forward = WalkMove});
//     EXPECT_GT(level.Player().x, Units(64));
//
// The engine has one level, so a new TestLevel replaces the one before it; tables that a test has patched stay as they
// are. What the game prints can be read with ConsoleText(), and commands can be typed with OutputOf().
#pragma once

#include <vector>

#include "content/kit/map_builder.h"
#include "core/function_ref.h"
#include "core/math/tics.h"
#include "support/test_screen.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

// As a command's forward or side move.
constexpr std::int16_t WalkMove = 25 * 256;
constexpr std::int16_t RunMove = 50 * 256;

struct TestRules {
    int players = 1;
    Skill skill = Skill::Normal;
    bool deathmatch = false;
    Flags<DmFlag> dmflags{};
    std::uint32_t seed = 1;
};

// The editor number under which a map places this type.
int EditorNumber(ActorType type);

// Mounts the fixture data and `extra` and starts the engine as far as the full console, with no level.
void StartTestEngine(const content::WadFile& extra = {}, const TestRules& rules = {});

class TestLevel {
public:
    // The fixture's own map: one empty room from (0, 0) to (512, 512), 128 high.
    explicit TestLevel(const TestRules& rules = {});
    explicit TestLevel(const content::MapBuilder& map, const TestRules& rules = {});

    // For further lumps, or further maps. The game starts on MAP01.
    explicit TestLevel(const content::WadFile& extra, const TestRules& rules = {});

    // A player's body, which must exist, and record.
    AActor& Player(int number = 0) const;
    PlayerRecord& Record(int number = 0) const { return Players[number]; }

    // Runs tics of play in which the first player gives the command. Dead players who ask for it are reborn; a pending
    // action, such as an exit, stays in PendingAction for the test to see.
    void Run(int tics = 1, const PlayerCommand& command = {});

    // Runs until the condition holds and returns the tics that took. Throws when `limit` tics were not enough.
    int RunUntil(FunctionRef<bool()> condition, const PlayerCommand& command = {}, int limit = Seconds(120));

    // What another player does in every tic from now on.
    void Hold(int number, const PlayerCommand& command) { held[number] = command; }

    // Presses the use button for one tic.
    void Use();

    // Positions are in whole map units. Placing tests nothing, crosses no line and leaves the actor at rest on the
    // floor.
    AActor& Spawn(ActorType type, content::Point at, int degrees = 0);
    void Place(AActor& actor, content::Point at);
    void PlacePlayer(content::Point at, int degrees = 0);
    void PlacePlayerIn(const Sector& sector);  // in the middle of its bounding box

    // The first that matches; each throws when there is none.
    Sector& SectorTagged(int tag) const;
    Line& LineWith(LineSpecial special) const;
    AActor& First(ActorType type) const;
    AActor& Thing(int tid) const;

    Sector& SectorAt(content::Point at) const { return SectorAtPoint(Units(at.x), Units(at.y)); }

    // The live actors of a type, oldest first.
    std::vector<AActor*> All(ActorType type) const;
    int Count(ActorType type) const { return static_cast<int>(All(type).size()); }

private:
    std::array<PlayerCommand, MaxPlayers> held{};
};

/*
 * Starts the engine for a test, drives a level tic by tic and finds things in it. StartTestEngine
 * does the first start once per process and later only swaps the data; each TestLevel then begins
 * MAP01. Time passes through Run alone, which gives each player the command in `held` before the
 * game's tic. The level, the players and the clock are globals, so an older TestLevel sees the
 * state of the newest.
 */
#include "support/test_level.h"

#include <cstdlib>
#include <stdexcept>

#include "core/math/random.h"
#include "core/text/strings.h"
#include "game/flow/level_entry.h"
#include "game/flow/map_info.h"
#include "play/actors/thing_ids.h"
#include "play/level/level_loader.h"
#include "play/level/play_tic.h"
#include "play/movement/linking.h"
#include "play/player/rebirth.h"
#include "render/view/frame.h"
#include "support/fixture_data.h"
#include "world/edition.h"
#include "world/front_end.h"

namespace {

void StartOnce(const content::WadFile& extra) {
    // The final 0 keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    StartTestScreen(320, 200, extra);
    GameMode = GM_MapNumbered;
    MapSet = MS_Varn2;
    G_LoadLevelTexts();
}

void ApplyRules(const TestRules& rules) {
    skill.SetAtOnce(std::to_string(static_cast<int>(rules.skill)));
    deathmatch.SetAtOnce(rules.deathmatch ? "1" : "0");
    dmflags.SetAtOnce(std::to_string(rules.dmflags.bits));
    // Set beside the cvar, so the flags hold even while cvar callbacks are not running.
    DmFlags = rules.dmflags;
    GameSeed = rules.seed;
    for (int number = 0; number < MaxPlayers; ++number) {
        // With 2 players, slots 0 and 1 are in the game and the rest are not. Every record is
        // cleared, so nothing carries over from an earlier test.
        PlayerInGame[number] = number < rules.players;
        Players[number] = {};
        Players[number].userInfo.name = Format("Player%d", number + 1);
    }
}

// Turns a failed lookup into an exception that says what was missing, before a null pointer can be
// followed.
template <class T>
T& Required(T* found, const std::string& what) {
    if (!found) throw std::runtime_error("The level has no " + what);
    return *found;
}

}  // namespace

int EditorNumber(ActorType type) { return ActorTypeInfoTable[type].editorNumber; }

void StartTestEngine(const content::WadFile& extra, const TestRules& rules) {
    // A canvas means that the engine has already started in this process.
    if (ScreenCanvas) {
        P_FreeLevel();
        MountFixtureData(extra);
        GamePhase = GP_FullConsole;
    } else {
        StartOnce(extra);
    }
    G_LoadMapInfo();
    R_Init();
    P_Init();
    PrecacheLevelGraphics = false;
    ApplyRules(rules);
}

TestLevel::TestLevel(const TestRules& rules) : TestLevel(content::WadFile{}, rules) {}

TestLevel::TestLevel(const content::MapBuilder& map, const TestRules& rules) : TestLevel(map.ToWad(), rules) {}

TestLevel::TestLevel(const content::WadFile& extra, const TestRules& rules) {
    StartTestEngine(extra, rules);
    G_StartGameOnMap("MAP01");
    ConsoleState = CS_HIDDEN;
}

AActor& TestLevel::Player(int number) const {
    return Required(Players[number].body.Get(), Format("body for player %d", number));
}

void TestLevel::Run(int tics, const PlayerCommand& command) {
    // Replaced on each call, so a plain Run() lets go of everything the first player held; the
    // others keep their commands from Hold.
    held[0] = command;
    for (int tic = 0; tic < tics; ++tic) {
        for (int number = 0; number < MaxPlayers; ++number) {
            if (!PlayerInGame[number]) continue;
            if (Players[number].playerState == PlayerState::Reborn) G_RespawnPlayer(number);
            Players[number].command = {held[number]};
        }
        P_RunGameTic();
        ++gametic;
    }
}

int TestLevel::RunUntil(FunctionRef<bool()> condition, const PlayerCommand& command, int limit) {
    int tics = 0;
    // Tested before each tic, so a condition that already holds gives 0, and one that comes true
    // in the last permitted tic still counts.
    for (; !condition(); ++tics) {
        if (tics == limit) throw std::runtime_error(Format("The condition still fails after %d tics", limit));
        Run(1, command);
    }
    return tics;
}

void TestLevel::Use() {
    // Makes the press count as a new one even if the button was down in the tic before.
    Record().useDown = false;
    Run(1, {.buttons = BT_Use});
}

AActor& TestLevel::Spawn(ActorType type, content::Point at, int degrees) {
    AActor& actor = *new AActor(Units(at.x), Units(at.y), SPAWNZ_FLOOR, type);
    actor.angle = Degrees(degrees);
    return actor;
}

void TestLevel::Place(AActor& actor, content::Point at) {
    const Sector& sector = SectorAt(at);
    P_SetThingPosition(actor, Units(at.x), Units(at.y), sector.floorHeight);
    // No movement check runs, so the limits come from the sector at this point alone, even if the
    // actor overlaps a higher floor.
    actor.floorZ = sector.floorHeight;
    actor.ceilingZ = sector.ceilingHeight;
    actor.velX = actor.velY = actor.velZ = 0;
}

void TestLevel::PlacePlayer(content::Point at, int degrees) {
    Place(Player(), at);
    Player().angle = Degrees(degrees);
}

void TestLevel::PlacePlayerIn(const Sector& sector) {
    Place(Player(), {WholeUnits(sector.soundOrigin.x), WholeUnits(sector.soundOrigin.y)});
}

Sector& TestLevel::SectorTagged(int tag) const {
    for (Sector& sector : Sectors) {
        if (sector.tag == tag) return sector;
    }
    // The type must be spelled out, as nullptr gives none to deduce; this call always throws.
    return Required<Sector>(nullptr, Format("sector tagged %d", tag));
}

Line& TestLevel::LineWith(LineSpecial special) const {
    for (Line& line : Lines) {
        if (line.special == special) return line;
    }
    return Required<Line>(nullptr, Format("line with special %d", static_cast<int>(special)));
}

AActor& TestLevel::First(ActorType type) const {
    const std::vector<AActor*> actors = All(type);
    return Required(actors.empty() ? nullptr : actors.front(), Format("actor of type %d", static_cast<int>(type)));
}

AActor& TestLevel::Thing(int tid) const {
    return Required(P_NextThingByTid(nullptr, tid), Format("thing with identifier %d", tid));
}

std::vector<AActor*> TestLevel::All(ActorType type) const {
    // The pointers are good only while the actors exist, so take a new list after tics that may
    // remove some.
    std::vector<AActor*> actors;
    for (AActor& actor : FActorScan()) {
        if (actor.type == type) actors.push_back(&actor);
    }
    return actors;
}

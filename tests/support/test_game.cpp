/*
 * Starts a game on the test engine, drives it by console text and whole tics, and builds plain
 * maps for it to play.
 */
#include "support/test_game.h"

#include "core/console/command.h"
#include "game/flow/level_entry.h"
#include "game/net/command_queue.h"
#include "game/net/net_game.h"
#include "game/net/tic_runner.h"
#include "game/saves/savegame.h"
#include "world/front_end.h"

TestGame::TestGame(const content::WadFile& extra, const TestRules& rules) {
    StartTestEngine(extra, rules);
    C_StartCVarCallbacks();
    folder.Enter();
    D_CheckNetGame();
    Net_AdvanceQueueTic();
    G_StartGameOnMap("MAP01");
    ConsoleState = CS_HIDDEN;
    // Drops what start-up printed, so that a test reads only what its own actions print.
    printed.Take();
}

void TestGame::Type(std::string_view text) {
    C_ExecuteText(text);
    Run();
}

void TestGame::Run(int tics) {
    for (int tic = 0; tic < tics; ++tic) RunSingleTic();
}

std::string TestGame::Save(int slot) {
    G_RequestSaveGame(slot, "test");
    Run(2);
    return G_SavegamePath(slot);
}

void TestGame::Load(const std::string& path) {
    G_RequestLoadGame(path);
    Run();
}

content::WadFile PlainMaps(const std::vector<std::string>& names, std::string_view mapInfo) {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 512, 512));
    map.PlayerStart(1, {64, 64});
    // A second start for the same player, in the opposite corner, marked by its argument.
    map.PlayerStart(1, {448, 448}).Args({1});
    map.DeathmatchStart({256, 256});

    content::WadFile wad;
    // The same map goes in under every name, so the maps differ in nothing else.
    for (const std::string& name : names) map.AddTo(wad, name);
    wad.AddText("MAPINFO", mapInfo);
    return wad;
}

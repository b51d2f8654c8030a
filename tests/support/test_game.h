// A game that runs as the program's does: input becomes commands, which reach the ticker through the network code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/printed.h"
#include "support/temp_folder.h"
#include "support/test_level.h"

// Starts the engine on MAP01 as a game of one node. Savegames and demos go to a folder of its own.
class TestGame {
public:
    explicit TestGame(const content::WadFile& extra = {}, const TestRules& rules = {});

    // Runs console text, and then the tic that carries whatever it queued.
    void Type(std::string_view text);

    // Runs whole tics, without waiting for the clock.
    static void Run(int tics = 1);

    // Returns when the file has been written, which is at the start of a tic that has then run too.
    std::string Save(int slot = 0);

    // Runs the tic in which the savegame is loaded.
    void Load(const std::string& path);

    TempFolder folder;
    PrintedText printed;
};

// Small rooms with a player start and a deathmatch start, under these names, and a MAPINFO lump.
content::WadFile PlainMaps(const std::vector<std::string>& names, std::string_view mapInfo = {});

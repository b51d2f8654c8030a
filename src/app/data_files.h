// Finds the data files, and tells from the main one which edition of the game is played.
#pragma once

#include <string>
#include <vector>

struct GameData {
    std::string path;  // of the main game data file; empty when there is none
    std::string title;
};

// Sets Edition, GameMode and MapSet.
GameData D_LocateGameData();

// For the user who has no main game data file: the names and the folders that were tried.
std::string D_DescribeGameDataSearch();

// All files in the order in which they are loaded, so that each overrides those before it.
std::vector<std::string> D_ListDataFiles(const GameData& game);

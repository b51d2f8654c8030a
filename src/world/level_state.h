// The values of the level being played, and the results it hands to the intermission.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/game_state.h"
#include "world/map_record.h"

constexpr std::size_t MaxLevelTitleLength = 63;

// Starts as a copy of the map's description; play may change the next map, the flags and the music.
struct LevelState : MapDescription {
    MapRecord* record = nullptr;  // null before the first level
    int startTic = 0;             // the tic clock at entry
};

inline LevelState Level;

inline std::int32_t LevelTime = 0;  // tics since the level, or the visit to its hub, began

inline std::int32_t TotalKills = 0;
inline std::int32_t TotalItems = 0;
inline std::int32_t TotalSecrets = 0;
inline std::int32_t KilledMonsters = 0;
inline std::int32_t FoundItems = 0;
inline std::int32_t FoundSecrets = 0;

inline std::array<std::int32_t, 32> MapVariables{};    // the scripts', cleared at every entry
inline std::array<std::int32_t, 64> WorldVariables{};  // the scripts', kept across a hub

inline bool PrecacheLevelGraphics = true;

struct LevelEndInfo {
    struct Player {
        bool inGame = false;
        int kills = 0;
        int items = 0;
        int secrets = 0;
        int time = 0;  // tics
        std::array<int, MaxPlayers> frags{};
        int fragCount = 0;
    };

    int episode = 0;  // the cluster number less one
    std::string finishedMap;
    std::string nextMap;  // empty: none
    std::string finishedPicture;
    std::string nextPicture;
    int totalKills = 0;
    int totalItems = 0;
    int totalSecrets = 0;
    int maxFrags = 0;
    int parTime = 0;  // tics
    int consolePlayer = 0;
    std::array<Player, MaxPlayers> players{};
};

inline LevelEndInfo LevelEnd;

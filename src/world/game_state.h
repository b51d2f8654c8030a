// What the running game is doing: its phase, tic counters, participants and modes.
#pragma once

#include <array>
#include <string>

constexpr int MaxPlayers = 8;

enum Phase : int {
    GP_ForceWipe = -1,  // equal to no real phase, so that the next frame sees a change
    GP_Level = 0,
    GP_Intermission = 1,
    GP_Finale = 2,
    GP_TitlePages = 3,
    GP_FullConsole = 4,
    GP_StartFromConsole = 5,  // a menu asked for a game while the full console was up
    GP_StartUp = 6,
};

// A change of the game that waits for the start of the next tic. A later request replaces an earlier one.
// Saves and screenshots are not among them: they must neither displace nor yield to a change of level.
enum GameAction : int {
    PA_None = 0,
    PA_LoadLevel = 1,
    PA_NewGame = 2,
    PA_LoadGame = 3,
    PA_PlayDemo = 5,
    PA_LevelCompleted = 6,
    PA_NextMap = 8,
    PA_FullConsole = 10,
};

inline Phase GamePhase = GP_StartUp;
inline Phase WipePhase = GP_TitlePages;  // the phase drawn last
inline GameAction PendingAction = PA_None;

inline int gametic = 0;         // tics run
inline int maketic = 0;         // the next tic to build a local command for, in units of TicDuplication
inline int TicDuplication = 1;  // game tics run for each command built

inline std::array<bool, MaxPlayers> PlayerInGame{};
inline int ConsolePlayer = 0;  // the player at this machine
inline int DisplayedPlayer = 0;
inline int Arbitrator = 0;  // the player who controls the shared settings, the map and the bots

inline bool NetGame = false;
inline bool Multiplayer = false;
inline bool UserGame = false;  // a game is being played, as opposed to watched or recorded
inline bool Paused = false;
inline bool RestoringSavegame = false;

inline bool DemoPlayback = false;
inline bool DemoRecording = false;
inline bool DemoStarting = false;  // a demo's first level is being loaded
inline bool NetDemo = false;       // the demo being played has several players
inline bool SingleTics = false;    // one tic per frame, without waiting for the clock
inline bool NoDrawing = false;     // "-nodraw" in a timed demo
inline bool NoBlit = false;        // "-noblit" in a timed demo

inline std::string StartMap;
inline bool DevParm = false;

inline bool MenuActive = false;
inline bool AutomapActive = false;
inline bool ViewActive = false;  // the 3-D view is drawn; false under the full-screen automap

// Starts games and enters levels.
#pragma once

#include <cstdint>
#include <string_view>

// As an entry position: the one the level was last entered at.
constexpr int PreviousEntryPosition = -1;

// Asks for a new single-player game at the next tic.
void G_RequestNewGame(std::string_view mapName);
void G_StartRequestedGame();

// Starts a game at once, with the players who are in the game.
void G_StartGameOnMap(std::string_view mapName);

// Loads the map named by Level.mapName. The position selects among its player starts.
void G_EnterLevel(int position);

// Fills the level state from the record of Level.mapName.
void G_ApplyMapRecord();

// Makes the light fade toward a colour 0x00RRGGBB.
void G_SetLevelFade(std::uint32_t color);

// The position of the last entry, at which a lone player starts again.
inline int EntryPosition = 0;

// The places where players enter a level, and the spawning of their bodies there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "world/game_state.h"
#include "world/map_thing.h"

// By player number. A start that the map lacks does not `Exist`.
extern std::array<MapThing, MaxPlayers> PlayerStarts;
extern std::vector<MapThing> DeathmatchStarts;

// In capture the flag, the first player starts are the blue team's.
constexpr int TeamStartCount = 3;

// Whose start a thing with this editor number is.
std::optional<int> PlayerOfStartNumber(int editorNumber);

// The player's own start, or else any that the map has. With none, the recoverable error "No player n start".
const MapThing& P_StartForPlayer(int player);

// Gives the player a new body at the spot, whatever its editor number, and kills what stands there. Does nothing for
// a player who is not in the game.
void P_SpawnPlayerAtStart(int player, const MapThing& start);

void P_SpawnPlayerAtTeamStart(int player);

// A little way in front of the start, where whoever arrives will see it.
void P_SpawnArrivalFog(const MapThing& start, bool audible);

// The numbers by which line specials and level scripts name actor types.
#pragma once

#include <optional>

#include "world/actor_type.h"

inline constexpr int SpawnNumberCount = 151;

// Spawn numbers 1 to 150 are the actor types of the same number; 0 and any other mean none.
std::optional<ActorType> P_TypeBySpawnNumber(int spawnNumber);

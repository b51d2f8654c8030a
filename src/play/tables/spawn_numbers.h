// The numbers by which line specials and level scripts name actor types.
#pragma once

#include <optional>

#include "world/actor_type.h"

inline constexpr int SpawnNumberCount = 151;

// None for 0 and for numbers outside the table.
std::optional<ActorType> P_TypeBySpawnNumber(int spawnNumber);

// Damage is rolled with dice.
#pragma once

#include "core/math/random.h"

// From 1 to `sides`.
inline int RollDie(RandomStream stream, int sides) { return M_NextRandom(stream) % sides + 1; }

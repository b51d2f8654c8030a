// Capture the flag: two teams, each with a flag that the other wants to carry home.
#pragma once

#include "world/geometry.h"

class AActor;

// Set when the level's flags are planted.
inline Vertex RedFlagBase;
inline Vertex BlueFlagBase;

// Every tic for a flag: sends it home once it has lain away from its base for too long, which removes the actor.
void CTF_ReturnIdleFlag(AActor& flag);

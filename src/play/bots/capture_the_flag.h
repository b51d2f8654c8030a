// Capture the flag: two teams, each with a flag that the other wants to carry home.
#pragma once

#include "world/geometry.h"

class AActor;
struct PlayerRecord;

// Set when the level's flags are planted.
inline Vertex RedFlagBase;
inline Vertex BlueFlagBase;

// Every tic for a flag: sends it home once it has lain away from its base for too long, which removes the actor.
void CTF_ReturnIdleFlag(AActor& flag);

// In place of the pickup of a blue or red card: takes, returns or captures a flag, and ignores anything else.
void CTF_PlayerTouchesFlag(PlayerRecord& player, AActor& flag);

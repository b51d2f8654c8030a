// Finds actors by their thing identifier.
#pragma once

#include <span>

#include "world/actor_type.h"

class AActor;

void P_ClearTidHash();

// The first actor of each hash chain.
std::span<AActor* const> P_TidChainHeads();

// Set `tid` first; an actor whose identifier is 0 is not entered.
void P_AddToTidHash(AActor& actor);
void P_RemoveFromTidHash(AActor& actor);

// Newest first. Pass null to begin; the actor passed may have been removed since it was found.
AActor* P_NextThingByTid(const AActor* from, int tid);
AActor* P_FindThingByTidAndType(const AActor* from, int tid, ActorType type);

// The use button: works the lines within arm's reach.
#pragma once

class AActor;
struct PlayerRecord;

void P_UseLinesInFront(PlayerRecord& player);
void P_UseLinesFromActor(AActor& user);

// The actors' state machine.
#pragma once

#include "world/actor_state.h"

class AActor;

// The table's row. A number outside the table, as a patch may write it, is a recoverable error.
const ActorState& P_StateRow(StateId id);

// Enters the state, runs its action and goes on through states of no duration; StateId::None removes the actor.
// Returns whether the actor is still live.
bool P_EnterActorState(AActor& actor, StateId id);

// Takes up to three tics, by the roll, off the current state, so that a volley does not animate in step.
void P_ShortenState(AActor& actor, int roll);

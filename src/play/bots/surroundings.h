// What bots look through for items and missiles, several times in every tic.
#pragma once

#include <span>

#include "world/actor_ref.h"

// All actors, oldest first, but for the bodies of bots, which pile up in a long match. Those removed since read as
// null. The list is good until the next call.
std::span<const ActorRef> BOT_Surroundings();

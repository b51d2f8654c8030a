// A weak reference to an actor: it reads as null from the moment the actor is removed.
#pragma once

#include "core/object/thinker_ref.h"

using ActorRef = ThinkerRef<AActor>;

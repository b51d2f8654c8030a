// Keeps actors in the lists of their sector, their blockmap cell and the sectors they touch.
#pragma once

#include "core/math/fixed.h"

class AActor;
struct Subsector;

// Unlink before changing x or y, and link afterwards. Linking sets `subsector`.
void P_UnlinkThing(AActor& actor);
void P_LinkThing(AActor& actor);

// For a caller that has just looked up the subsector at the actor's position.
void P_LinkThing(AActor& actor, Subsector& subsector);

// Puts the actor there without any test; floorZ and ceilingZ stay as they are.
void P_SetThingPosition(AActor& actor, FixedPoint x, FixedPoint y, FixedPoint z);

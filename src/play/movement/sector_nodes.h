// The lists that record which sectors each actor's box touches, and which actors touch each sector.
#pragma once

#include "core/math/fixed.h"

class AActor;
struct SectorTouchNode;

// Brings the actor's `touchingSectors` up to date for a box at (x, y), keeping the nodes that still hold.
// The actor's subsector must be set. Starts a search of its own, so it raises ValidCount.
void P_CreateSecNodeList(AActor& actor, FixedPoint x, FixedPoint y);

// Deletes an actor's whole list; the caller clears its own pointer.
void P_DelSeclist(SectorTouchNode* list);

// Forgets the spare nodes. They live in level memory, so call this when that is freed.
void P_ForgetFreeSecNodes();

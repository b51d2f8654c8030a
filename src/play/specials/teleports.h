// Moves actors to destination things or from line to line. Missiles and activations from the back are refused.
#pragma once

#include "core/math/fixed.h"

class AActor;
struct Line;

void P_SpawnTeleportFog(FixedPoint x, FixedPoint y, FixedPoint z);

// With fog and sound; the actor arrives at rest, facing the way the destination does.
bool P_TeleportToDest(int tid, int side, AActor* actor);

// Keeps the actor's speed, heading relative to the line and height above the floor.
bool P_TeleportSilently(int tid, const Line* line, int side, AActor* actor);

// Likewise, and keeps its position along the line too.
bool P_TeleportLineToLine(const Line* line, int side, AActor* actor, int targetId, bool reverse);

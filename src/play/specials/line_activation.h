// Decides whether a crossing, use, push or shot triggers a line, and whether an actor may pass a lock or an exit.
#pragma once

#include "world/line_specials.h"

class AActor;
struct Line;
struct PlayerRecord;

// Runs the line's special if it answers to `kind` and the actor may trigger it. True even if the special did nothing.
bool P_TryActivateLine(Line& line, AActor& actor, int side, LineActivation kind);

// Whether the player holds the keys for a `Lock`; if not, the player is told. A remote lock is not on the door itself.
bool P_TestKeyLock(const PlayerRecord* player, int lock, bool remote);

// Whether the actor may end the level. Where exits are forbidden the attempt kills it.
bool P_CanExitLevel(AActor* actor);

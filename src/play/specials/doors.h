// Doors: ceilings that open to just below their neighbours, wait, and close onto the floor.
#pragma once

#include "core/math/fixed.h"
#include "world/line_specials.h"

class AActor;
struct Line;
struct Sector;

// The numbers are archived.
enum class DoorKind : std::uint8_t {
    Close,
    Open,
    Raise,  // opens, waits and closes
    RaiseLater,
    CloseAWhile,  // closes, waits and opens
};

// Returns whether a door started or turned round. A delay of 0 never runs out. Bots need no keys.
bool EV_BeginDoor(DoorKind kind, const Line* line, const AActor* actor, int tag, FixedPoint speed, int delay = 0,
                  int lock = LOCK_None);

// For the sector specials; both clear the special.
void P_SpawnDoorClosing30s(Sector& sector);
void P_SpawnDoorRaising5Min(Sector& sector);

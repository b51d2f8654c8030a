// Polyobjects, groups of walls that move as one body: how they are built, moved and turned.
#pragma once

#include <vector>

#include "core/math/angle.h"
#include "core/math/fixed.h"

struct Polyobject;

// A map thing that places a polyobject. The walls are drawn around the anchor and move to the spawn spot.
struct PolyobjectSpot {
    enum class Kind { Anchor = 9300, Spawn = 9301, CrushingSpawn = 9302 };  // the editor numbers

    FixedPoint x;
    FixedPoint y;
    int number;
    Kind kind;
};

// The spawner appends the spots in map order; PO_Init uses them up.
extern std::vector<PolyobjectSpot> PolyobjectSpotList;

// Forgets the previous level's polyobjects, their blockmap and any spots left over from a failed load.
void PO_Clear();

// Builds and places every polyobject of the level, once its things are spawned.
void PO_Init();

Polyobject* PO_FindPolyobj(int number);

// The number of the polyobject that mirrors this one's actions, 0 for none.
int PO_GetMirror(int number);

bool PO_Busy(int number);

// Both return false, having pushed whatever was in the way and left the polyobject where it was, when it is blocked.
bool PO_MovePolyobj(int number, FixedPoint dx, FixedPoint dy);
bool PO_RotatePolyobj(int number, BinaryAngle angle);

// Puts a polyobject at an angle and position, whatever stands there: at first, and again when a level is restored.
void PO_RestorePolyobj(Polyobject& polyobject, BinaryAngle angle, FixedPoint x, FixedPoint y);

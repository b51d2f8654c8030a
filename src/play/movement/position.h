// Tests whether an actor fits somewhere, and moves it there.
#pragma once

#include "core/math/fixed.h"
#include "core/scratch_list.h"

class AActor;
struct Line;

// The highest step an actor climbs, and the deepest drop a careful one takes.
constexpr FixedPoint MaxStepHeight = Units(24);

// What a position test or a move found at the spot it tried. Tests that the first one sets off (a pickup's special,
// a line crossed) have results of their own and leave these alone.
struct PositionResult {
    bool succeeded = false;  // the actor fits there, or has moved there
    FixedPoint TestFloorZ = 0;
    FixedPoint TestCeilingZ = 0;
    FixedPoint TestDropoffZ = 0;          // the lowest floor under the actor
    Line* CeilingLine = nullptr;          // the line that set TestCeilingZ, if any
    Line* BlockingLine = nullptr;         // the last line that blocked or set a height, if any
    ScratchList<Line*> SpecialCrossList;  // the special lines touched, in the order found
    bool FloatOk = false;                 // of a move: there was room, though perhaps at another height

    explicit operator bool() const { return succeeded; }
};

// Whether walls and things leave room at (x, y); heights are reported, not judged. The test has effects: items are
// picked up, missiles and charges hit, bumped lines are activated. It fails when one of those removes the actor.
PositionResult P_ProbePosition(AActor& actor, FixedPoint x, FixedPoint y);

// Moves the actor if it fits, and activates the lines it crosses. Either way it may have been removed on return.
PositionResult P_AttemptMove(AActor& actor, FixedPoint x, FixedPoint y);

// Whether the actor fits where it stands, heights included. Takes no items.
bool P_TestActorPosition(AActor& actor);

// After a floor or ceiling has moved: carries the actor along and returns whether it still has room.
bool P_ThingHeightClip(AActor& actor);

// Places the actor regardless of walls. Shootable things in the way are killed by a player, on levels that allow it,
// or with `telefrag`; otherwise they make it fail.
bool P_RelocateThing(AActor& actor, FixedPoint x, FixedPoint y, FixedPoint z, bool telefrag);

// The solid actor that this one would run into at height z, or null.
AActor* P_FindThingAtHeight(const AActor& actor, FixedPoint z);

// Whether a wall or a blocking line lies between the actor and the point.
bool P_LineBlocksPath(const AActor& actor, FixedPoint x, FixedPoint y);

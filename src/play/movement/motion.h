// Moves actors by their velocity, under friction, gravity and water.
#pragma once

#include "core/math/fixed.h"

class AActor;

// How far a floating monster rises or sinks in a tic.
constexpr FixedPoint FloatSpeed = Units(4);

// One tic's motion. The actor may have been removed on return.
void P_MoveActorXY(AActor& actor);
void P_MoveActorVertically(AActor& actor);

// The factor by which the horizontal velocity shrinks each tic.
FixedPoint P_FrictionAt(const AActor& actor);

// The height offset of a floating item, a sine of amplitude 8 with a period of 64 phases.
FixedPoint FloatBobOffset(int phase);

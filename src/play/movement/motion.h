// Moves actors by their velocity, under friction, gravity and water.
#pragma once

#include "core/math/fixed.h"

class AActor;

// How far a floating monster rises or sinks in a tic.
constexpr FixedPoint FloatSpeed = Units(4);

constexpr FixedPoint FlyingFriction = 0xEB00;

// One tic's motion. The actor may have been removed on return.
void P_MoveActorXY(AActor& actor);
void P_MoveActorZ(AActor& actor);

// The solid actor that this one would rest on after this tic's vertical move, or null.
AActor* P_FindThingBelow(const AActor& actor);

// Brings a player's body to rest on top of another actor.
void P_LandOnThing(AActor& body, const AActor& below);

// The factor by which the horizontal velocity shrinks each tic.
FixedPoint P_FrictionAt(const AActor& actor);

// The height offset of a floating item, a sine of amplitude 8 with a period of 64 phases.
FixedPoint FloatBobOffset(int phase);

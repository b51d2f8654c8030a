// The building blocks of monster behaviour: finding a target, judging an attack and taking a step.
#pragma once

#include <array>

#include "core/math/fixed.h"

class AActor;

struct StepVector {
    FixedPoint x, y;
};

// The unit step for each `movedir`, from east anticlockwise.
inline constexpr std::array<StepVector, 8> StepVectors = {{
    {FixedOne, 0},
    {47000, 47000},
    {0, FixedOne},
    {-47000, 47000},
    {-FixedOne, 0},
    {-47000, -47000},
    {0, -FixedOne},
    {47000, -47000},
}};

bool P_TargetInReach(AActor& actor);
bool P_ShouldFireMissile(AActor& actor);

// One step along `movedir`; a blocked monster tries the lines in its way.
bool P_StepMonster(AActor& actor);
// A step that, when it succeeds, decides how many more are to follow in that direction.
bool P_TryStepMonster(AActor& actor);
void P_NewChaseDir(AActor& actor);

// Returns whether a target was chosen: a player in sight, or failing that the monster's path goal.
bool P_SeekPlayers(AActor& actor, bool allAround);

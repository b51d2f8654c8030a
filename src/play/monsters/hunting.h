// The building blocks of monster behaviour: finding a target, judging an attack and taking a step.
#pragma once

#include "world/geometry.h"

bool P_TargetInReach(AActor& actor);
bool P_ShouldFireMissile(AActor& actor);

// Where one step along `movedir`, which must be a direction, would lead.
Vertex P_StepAhead(const AActor& actor);

// One step along `movedir`; a blocked monster tries the lines in its way.
bool P_StepMonster(AActor& actor);
// A step that, when it succeeds, decides how many more are to follow in that direction.
bool P_TryStepMonster(AActor& actor);
void P_NewChaseDir(AActor& actor);

// Returns whether a target was chosen: a player in sight, or failing that the monster's path goal.
bool P_SeekPlayers(AActor& actor, bool allAround);

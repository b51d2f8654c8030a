// Decides whether one actor can see another.
#pragma once

class AActor;

bool P_TestLineOfSight(const AActor& looker, const AActor& target);

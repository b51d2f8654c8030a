// Decides whether one actor can see another.
#pragma once

class AActor;
struct Sector;

// Whether the map says that nothing in the one sector can be seen from the other.
bool IsRejected(const Sector& from, const Sector& to);

bool P_TestLineOfSight(const AActor& looker, const AActor& target);

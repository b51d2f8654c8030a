// When two actors touch, and what comes of it: charges end, missiles strike, items are picked up.
#pragma once

#include "world/actor.h"

// Whether the actor, were it at (x, y), would overlap the other as seen from above.
inline bool OverlapsAt(const AActor& actor, FixedPoint x, FixedPoint y, const AActor& other) {
    const FixedPoint reach = actor.radius + other.radius;
    return Abs(other.x - x) < reach && Abs(other.y - y) < reach && &other != &actor;
}

inline bool OverlapsInHeight(const AActor& actor, FixedPoint z, const AActor& other) {
    return z <= other.Top() && z + actor.height >= other.z;
}

// Carries out the meeting of two actors and returns whether the first may go on.
bool P_PassesThing(AActor& actor, AActor& other);

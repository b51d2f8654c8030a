// The puffs and blood that shots leave behind.
#pragma once

#include "core/math/angle.h"
#include "core/math/fixed.h"

class AActor;

// What was hit; it decides which way particles fly. A `Sprite` puff is never shown as particles.
enum class PuffKind { Floor, Ceiling, Wall, Sprite };

// An attack of exactly this range is a blow, and leaves a smaller puff.
constexpr FixedPoint MeleePuffRange = Units(64);

// The actors always spawn and always draw the same rolls. `cl_pufftype` and `cl_bloodtype` are local, so all they may
// do is hide the actor (DONTDRAW) and add particles.
void P_SpawnImpactPuff(FixedPoint x, FixedPoint y, FixedPoint z, BinaryAngle angle, PuffKind kind,
                       FixedPoint attackRange);
void P_SpawnBloodAt(FixedPoint x, FixedPoint y, FixedPoint z, BinaryAngle angle, int damage);

// Hides a new blood actor, and throws particles along the angle, as `cl_bloodtype` asks.
void P_PresentBlood(AActor& blood, BinaryAngle angle);

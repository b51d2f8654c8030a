// What a player's command does to the body each tic, and the player's view, powers and breath.
#pragma once

#include "core/math/angle.h"
#include "core/math/fixed.h"

class AActor;
struct PlayerRecord;

// How far a player can look: 32 degrees up and 56 down.
constexpr std::int32_t HighestLookPitch = -0x16C16C00;
constexpr std::int32_t LowestLookPitch = 0x27D27D00;

// Before the thinkers. A player without a body is a recoverable error.
void P_RunPlayerTic(PlayerRecord& player);

// After the thinkers.
void P_CheckFallingDamage(AActor& actor);

void P_ThrustPlayer(PlayerRecord& player, BinaryAngle angle, FixedPoint move);

// Works out the bob, the view height and viewZ.
void P_CalcPlayerView(PlayerRecord& player);

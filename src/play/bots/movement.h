// How a bot walks, fights on its feet, and tests whether it could walk somewhere.
#pragma once

#include "world/geometry.h"

// As a record's forward or side move.
inline constexpr int BotRun = 50;
inline constexpr int BotWalk = 25;
inline constexpr int BotCreep = 10;

// What the bot's moves add to its velocity in a tic.
Vertex BOT_Thrust(const AActor& body);

// Thrusts the body by its moves, hops onto steps and works doors. Returns false when the way ahead is blocked.
bool BOT_Move(AActor& body);

// In place of BOT_Move against a target: dodges, strafes, and keeps the distance that suits the weapon.
void BOT_CombatMove(AActor& body);

void BOT_FaceTarget(AActor& body);
void BOT_RandomDirection(AActor& body);

// Steers for the actor, and looks that way too unless there is a target to look at.
void BOT_HeadFor(AActor& body, const AActor& destination);

// Whether the probe could walk in a straight line between the two. Closed doors are no obstacle; other bodies are.
bool BOT_CanReach(AActor& probe, const AActor& from, const AActor& to);

// Whether the body both sees the actor and can walk to it.
bool BOT_SeesWayTo(AActor& body, const AActor& destination);

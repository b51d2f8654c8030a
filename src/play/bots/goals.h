// Which items and flags a bot wants, and which of them it goes for.
#pragma once

class AActor;

// Makes the most wanted thing that the bot can see and walk to its `goal`, and returns whether there is one.
bool BOT_FindItemGoal(AActor& body);

// Steers for the goal, unless it is gone, out of sight or out of reach.
bool BOT_CheckGoal(AActor& body);

// The most wanted thing that is worth a journey, wherever it lies, or null.
const AActor* BOT_FindRouteGoal(const AActor& body);

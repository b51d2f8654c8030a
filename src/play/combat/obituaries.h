// The line that announces a player's death.
#pragma once

#include <string>
#include <string_view>

#include "play/combat/damage.h"
#include "world/user_info.h"

// True while the rays of a blast ball strike. They strike from the body of whoever fired the ball, which for a bot
// tells its weapon only while it fires one: a bot that spent its last cells on the ball holds another by the time it
// bursts.
inline bool BlastRaysStriking = false;

// Also takes the frags from a player who killed a team mate.
void P_PrintObituary(const AActor& victim, const AActor* inflictor, const AActor* attacker, DeathCause cause);

// Replaces %g, %h and %p by he, him and his, or their like.
std::string P_SubstitutePronouns(std::string_view text, Gender gender);

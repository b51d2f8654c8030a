// The line that announces a player's death.
#pragma once

#include <string>
#include <string_view>

#include "play/combat/damage.h"
#include "world/user_info.h"

// Also takes the frags from a player who killed a team mate.
void P_PrintObituary(const AActor& victim, const AActor* inflictor, const AActor* attacker, DeathCause cause);

// Replaces %g, %h and %p by he, him and his, or their like.
std::string P_SubstitutePronouns(std::string_view text, Gender gender);

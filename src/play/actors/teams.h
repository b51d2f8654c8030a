// Tells who is on whose side.
#pragma once

#include <string_view>

class AActor;

constexpr std::string_view RedTeam = "red";
constexpr std::string_view BlueTeam = "blue";

// Only the bodies of players and bots have team mates: outside deathmatch all of them, in team play those whose teams
// bear the same name.
bool P_OnSameTeam(const AActor& a, const AActor* b);

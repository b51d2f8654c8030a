// Capture the flag: two teams, each with a flag that the other wants to carry home.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "world/actor_type.h"
#include "world/geometry.h"

class AActor;
struct PlayerRecord;

// Set when the level's flags are planted. A flag without a base never goes home.
inline std::optional<Vertex> RedFlagBase;
inline std::optional<Vertex> BlueFlagBase;

// Tics spent lying away from the base since the flag was last returned.
inline std::int32_t RedFlagAwayTics = 0;
inline std::int32_t BlueFlagAwayTics = 0;

// Before a map is loaded: no bases and no carriers.
void CTF_InitLevel();

// Nothing for a team that is neither red nor blue. Case is ignored.
std::optional<ActorType> CTF_FlagOfTeam(std::string_view team);

// Every tic for a flag: sends it home once it has lain away from its base for too long, which removes the actor.
void CTF_ReturnIdleFlag(AActor& flag);

// In place of the pickup of a blue or red card: takes, returns or captures a flag, and ignores anything else.
void CTF_PlayerTouchesFlag(PlayerRecord& player, AActor& flag);
void CTF_BotTouchesFlag(AActor& body, AActor& flag);

// Both do nothing unless `carriesFlag` is set, and clear it. The dead let the flag fall; a leaver's goes home.
void CTF_DropFlag(const AActor& body, std::string_view team, bool& carriesFlag);
void CTF_CarrierLeaves(std::string_view team, bool& carriesFlag);

// Before a player's team changes. The flag he carries goes home if he changes sides, since it is then his own.
void CTF_PlayerChangesTeam(PlayerRecord& player, std::string_view newTeam);

// Puts each flag that is neither in the level nor carried back on its base.
void CTF_RestoreMissingFlags();

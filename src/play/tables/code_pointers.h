// Binds the actions that states name to the functions that carry them out.
#pragma once

#include <optional>
#include <string_view>

#include "world/actor_state.h"

class AActor;
struct PlayerRecord;
struct WeaponSprite;

inline constexpr int CodePointerCount = 83;

// A patch may put any action on any state; one of the wrong kind does nothing.
void P_RunActorAction(Action action, AActor& actor);
void P_RunWeaponAction(Action action, PlayerRecord& player, WeaponSprite& sprite);

// Searches the code-pointer table ignoring case; "NULL" gives Action::None.
std::optional<Action> P_ActionByName(std::string_view name);

// What core/ asks of the layers above it.
#pragma once

#include <optional>
#include <string_view>

#include "core/console/print.h"

class AActor;
class FConsoleVariable;

// game/ui: takes a printed text into the console and the notify lines.
void C_OutputText(PrintLevel level, std::string_view text, bool highlighted);

// game/flow: whether changes to CVF_NEXTGAME cvars must wait, and whether those to CVF_SHAREDINFO ones must be sent.
bool G_IsLatchingCVars();
bool G_IsSharingCVars();

// game/flow: the player who alone may change shared cvars, unless that is the console player.
std::optional<int> G_RemoteSettingsController();

// game/flow: the console player's actor, or null.
AActor* G_CommandIssuer();

// game/net: queue the net command that announces a change.
void ServerInfo_BroadcastCvar(const FConsoleVariable& cvar, std::string_view text);
void UserInfo_BroadcastCvar(const FConsoleVariable& cvar);

// game/net: whether the net command that announces a CVF_PLAYERINFO cvar can carry this value of it.
bool UserInfo_CanCarry(const FConsoleVariable& cvar, std::string_view text);

// Carries user info and shared settings between nodes, and into demos, as backslash-separated keys and values.
#pragma once

#include <string_view>

#include "core/console/cvar.h"

class ByteReader;
struct ByteWriter;

// The local player's user info.
extern FConsoleVariable autoaim;
extern FConsoleVariable PlayerNameCvar;
extern FConsoleVariable PlayerColorCvar;
extern FConsoleVariable PlayerSkinCvar;
extern FConsoleVariable PlayerTeamCvar;
extern FConsoleVariable PlayerGenderCvar;

// Clears every player's user info and fills the console player's.
void UserInfo_FromCvars();

void UserInfo_Format(int player, ByteWriter& stream);
void UserInfo_Parse(int player, ByteReader& stream, bool announce);
void UserInfo_Parse(int player, std::string_view pairs, bool announce);

// Formats the user info for others to play by, and takes over what they will read: the text rounds the aim distance.
void UserInfo_Publish(int player, ByteWriter& stream);

// Sets a shared cvar on this node at once: neither latched nor sent. False when there is no such shared cvar.
bool ServerInfo_SetCvar(std::string_view name, std::string_view text);
void ServerInfo_Apply(std::string_view pairs);

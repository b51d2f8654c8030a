// Carries out cheats, which arrive as net commands.
#pragma once

#include <string_view>

struct PlayerRecord;

void Cheat_Apply(PlayerRecord& player, int code);
void Cheat_GiveItems(PlayerRecord& player, std::string_view items);
void Cheat_KillSelf(PlayerRecord& player);

// Carries out cheats, which arrive as net commands.
#pragma once

#include <string_view>

struct PlayerRecord;

// The code is a CheatCode; any other does nothing.
void Cheat_Apply(PlayerRecord& player, int code);

// Takes "all", "health" with or without an amount, "backpack", "weapons", "ammo", "armor", "keys" or an item's name.
void Cheat_GiveItems(PlayerRecord& player, std::string_view items);

void Cheat_KillSelf(PlayerRecord& player);

// What p-codes ask of the level and do to it, apart from running line specials.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "play/specials/line_handlers.h"

// A spawn number of 0 counts every type, the dead included; an identifier of 0 counts the whole level.
int P_CountThings(int spawnNumber, int tid);

int P_PlayersInGame();

// 0 single player, 1 cooperative, 2 deathmatch.
int ScriptGameType();

bool AnySectorMoving(int tag);

// `name` is an index into the script's strings; with a bad one these do nothing.
void P_ChangeFlatsByTag(int tag, int name, bool ceiling);
void P_ChangeLineTexture(int lineId, int side, int position, int name);

void SetLinesBlocking(int lineId, int mode);
void SetLinesBlockingMonsters(int lineId, bool blocking);
void SetLinesSpecial(int lineId, int special, const SpecialArgs& args);

enum class PrintItem : std::int32_t { String, Number, Character };

// The text of a print, from pairs of a value and its PrintItem.
std::string ComposePrint(std::span<const std::int32_t> items);

// Replaces the backslash escapes. The result ends at the first NUL, whether written or escaped.
std::string P_DecodeEscapes(std::string_view text);

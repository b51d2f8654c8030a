// The computer's players: who is in the game, and how they enter and leave it.
#pragma once

#include <array>
#include <span>

#include "world/actor.h"
#include "world/bot_record.h"

// By slot.
inline constexpr std::array<const char*, MaxBots> BotNames{
    "Ballast", "Capstan", "Davit",   "Ember",  "Fathom", "Gimbal", "Hawser", "Ingot",
    "Jetsam",  "Keel",    "Lanyard", "Marlin", "Nadir",  "Oakum",  "Plumb",  "Quoin",
};

// By a record's `colorIndex`, as V_ParseColorString reads them.
inline constexpr std::array<const char*, 11> BotColorStrings{
    "40 cf 00", "b0 b0 b0", "bf 8f 2f", "8f 00 00", "ff ff ff", "ff bf 4f",
    "bf 00 00", "00 00 ff", "00 00 7f", "ff ff 00", "cf df 90",
};
inline constexpr int RedBotColor = 6;
inline constexpr int BlueBotColor = 7;

// Every dead bot counts this down, and the one that brings it to 0 returns.
inline constexpr int BotRespawnDelay = 40;
inline std::int32_t BotRespawnTics = BotRespawnDelay;

inline std::span<FBotRecord> BotsInGame() { return std::span(Bots).first(BotCount); }
inline FBotRecord& BotOf(const AActor& body) { return Bots[body.botIndex]; }

// A game, loaded or new, starts without bots.
void BOT_InitGame();

// At every level entry: the first before the map is loaded, the second after.
void BOT_InitLevel();
void BOT_InitNodeSystem();

// Once a level has been restored in full: removes the bodies and node markers that nothing claims, and brings back the
// flags that left with a carrier.
void BOT_SettleLevel();

void BOT_AddOne();
void BOT_RemoveAll();

// Gives the bot a new body: at a team start if it plays for blue in capture the flag, else at a deathmatch start.
// Returns false on a map without any start.
bool BOT_Spawn(int slot);

// Every tic for the live body of a bot, or for its corpse until it respawns.
void BOT_Think(AActor& body);

/*
 * Defines the bot records, all zero bots in play at start.
 */
#include "world/bot_record.h"

std::array<FBotRecord, MaxBots> Bots;
int BotCount = 0;
bool CtfMode = false;

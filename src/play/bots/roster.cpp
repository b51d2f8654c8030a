// The list of bots: its presets, and bots joining and leaving.

#include <algorithm>
#include <span>

#include "core/config/command_line.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "play/bots/bots.h"
#include "play/bots/capture_the_flag.h"
#include "render/palette/translations.h"
#include "world/game_state.h"

namespace {

constexpr int ColorCount = BotColorStrings.size();
static_assert(ColorCount == BotTranslationCount);

// The slots past the bots in play, so a preset changes only bots yet to join.
std::span<FBotRecord> FreeSlots() { return std::span(Bots).subspan(BotCount); }

void PresetTeam(FConsoleVariable& team) {
    if (CtfMode && !CTF_FlagOfTeam(team.Text())) {
        C_Print("Choose red or blue team!\n");
        return;
    }
    for (FBotRecord& bot : FreeSlots()) bot.team = team.Text().substr(0, MaxBotTeamLength);
}

void PresetColor(FConsoleVariable& color) {
    if (CtfMode) {
        C_Print("You can't change bot color in ctf\n");
        return;
    }
    for (FBotRecord& bot : FreeSlots()) bot.colorIndex = std::clamp(color.Int(), 0, ColorCount - 1);
}

// True for a living bot body that is not active, and for a marker without a node number. Corpses
// are no strays and stay where they lie.
bool IsStray(const AActor& actor) {
    if (actor.type == ActorType::Bot) return actor.health > 0 && !actor.botActive;
    return actor.type == ActorType::BotNode && actor.botIndex == 0;
}

}  // namespace

FConsoleVariable botteam("botteam", "red", CVF_SHAREDINFO, PresetTeam);
FConsoleVariable botcolor("botcolor", "0", CVF_SHAREDINFO, PresetColor);

void BOT_InitGame() {
    CtfMode = CommandLine.HasSwitch("-ctf");
    Bots = {};
    BotCount = 0;
    BotRespawnTics = BotRespawnDelay;
    // Must come last: CtfMode decides which teams are allowed, and clearing the records would wipe
    // the team out. With BotCount at 0 it reaches every slot.
    PresetTeam(botteam);
}

void BOT_InitLevel() {
    Multiplayer = true;  // bots may join any game
    CTF_InitLevel();
    for (int color = 0; color < ColorCount; ++color) {
        R_BuildPlayerColorTable(FirstBotTranslation + color, V_ParseColorString(BotColorStrings[color]));
    }
    // Outside capture the flag the colours go round from 1: slot 0 gets colour 1, and slot
    // ColorCount - 1 gets colour 0.
    for (int slot = 0; slot < MaxBots; ++slot) Bots[slot].colorIndex = CtfMode ? RedBotColor : (slot + 1) % ColorCount;
}

void BOT_SettleLevel() {
    for (AActor& actor : FActorScan()) {
        if (IsStray(actor)) actor.Remove();
    }
    CTF_RestoreMissingFlags();
}

void BOT_AddOne() {
    // BotCount is both the number of bots and the next free slot, so it goes up only once the
    // spawn has worked.
    if (BotCount >= MaxBots) {
        C_Print("You can add only 16 bots\n");
    } else if (!BOT_Spawn(BotCount)) {
        C_Print("There is no start for a bot\n");
    } else {
        // Cleared on joining, not on spawning, so that a bot keeps its frags through death.
        Bots[BotCount].frags = 0;
        C_Print("%s has entered the game\n", BotNames[BotCount]);
        ++BotCount;
    }
}

void BOT_RemoveAll() {
    for (FBotRecord& bot : BotsInGame()) {
        if (bot.actor) bot.actor->Remove();
        CTF_CarrierLeaves(bot.team, bot.carriesFlag);
    }
    // The records stay behind; with the count at 0 their slots are free again.
    BotCount = 0;
    C_Print("Removed all bots\n");
}

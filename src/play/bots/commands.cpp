// The console commands that add, remove and give orders to bots.

#include "core/console/command.h"
#include "core/console/print.h"
#include "play/actors/teams.h"
#include "play/bots/bots.h"
#include "play/bots/routes.h"
#include "play/movement/sight.h"
#include "world/net_commands.h"
#include "world/player.h"

namespace {

template <class Command>
void RequestAsArbitrator(const char* verb) {
    if (ConsolePlayer == Arbitrator) {
        Net_Queue(Command{});
    } else {
        C_Print("Only player %d can %s bots\n", Arbitrator + 1, verb);
    }
}

// For the player's team mates in sight.
void OrderGuard(bool guarding) {
    if (NetGame || DemoRecording || DemoPlayback) {
        // The order would be obeyed on this machine only, and outside the demo.
        C_Print("Bots take no orders in a network game or a demo.\n");
        return;
    }
    const AActor* const commander = LocalPlayer().body;
    if (GamePhase != GP_Level || !commander) return;

    for (FBotRecord& bot : BotsInGame()) {
        if (!bot.actor || !P_TestLineOfSight(*commander, *bot.actor) || !P_OnSameTeam(*bot.actor, commander)) continue;
        bot.guarding = guarding;
        if (guarding) BOT_ResetRoute(*bot.actor);
    }
}

const ConsoleCommand addBotCommand("addbot", [] { RequestAsArbitrator<AddBotCommand>("add"); });
const ConsoleCommand removeBotsCommand("removebots", [] { RequestAsArbitrator<RemoveBotsCommand>("remove"); });
const ConsoleCommand guardCommand("botguard", [] { OrderGuard(true); });
const ConsoleCommand freeCommand("botfree", [] { OrderGuard(false); });

}  // namespace

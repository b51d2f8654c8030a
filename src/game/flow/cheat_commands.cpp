/*
 * Turns console commands into queued net commands instead of changing the player on the spot. The
 * cheats ask C_CheatsRefused first, which also prints the reason for a refusal, while
 * Cheat_CodeAllowed judges a bare code silently. The one direct change is the chase camera during
 * demo playback.
 */
#include "game/flow/cheat_commands.h"

#include "core/console/command.h"
#include "core/console/print.h"
#include "core/text/strings.h"
#include "game/ui/console.h"
#include "world/net_commands.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

template <CheatCode Code>
void QueueIfAllowed() {
    if (!C_CheatsRefused()) Cheat_Queue(Code);
}

const ConsoleCommand godCommand("god", QueueIfAllowed<CheatCode::God>);
const ConsoleCommand healthAndGodCommand("zqdqd", QueueIfAllowed<CheatCode::HealthAndGod>);
const ConsoleCommand noTargetCommand("notarget", QueueIfAllowed<CheatCode::NoTarget>);
const ConsoleCommand flyCommand("fly", QueueIfAllowed<CheatCode::LowGravity>);
const ConsoleCommand noClipCommand("noclip", QueueIfAllowed<CheatCode::NoClip>);

// In a playback the camera is switched at once for all players, and nothing is queued. Otherwise
// permission matters only in deathmatch, and the order of the test keeps the refusal from being
// printed elsewhere.
const ConsoleCommand chaseCommand("chase", [] {
    if (DemoPlayback) {
        chasedemo.SetInt(chasedemo.IsOn() ? 0 : 1);
        for (PlayerRecord& player : Players) player.cheats.Set(Cheat::ChaseCamera, chasedemo.IsOn());
    } else if (!IsDeathmatch() || !C_CheatsRefused()) {
        Cheat_Queue(CheatCode::ChaseCamera);
    }
});

const ConsoleCommand giveCommand("give", [](const CommandArgs& args) {
    // Permission comes first, so a bare `give` still prints the refusal where cheats are off.
    if (C_CheatsRefused() || args.Count() < 2) return;
    const std::string items = args.JoinFrom(1);
    Net_Queue(GiveCommand{items});
});

const ConsoleCommand killCommand("kill", [](const CommandArgs& args) {
    // Only the massacre needs permission; with another argument the player's own suicide is
    // queued.
    if (EqualsNoCase(args[1], "monsters")) {
        QueueIfAllowed<CheatCode::Massacre>();
    } else {
        Net_Queue(SuicideCommand{});
    }
    C_DismissConsole();
});

}  // namespace

// The cvar itself, not the skill a game would clamp it to: a value above the hardest is not the hardest until then.
bool C_CheatsAllowed() {
    return sv_cheats.IsOn() || (skill.Int() != static_cast<int>(Skill::Nightmare) && !NetGame && !IsDeathmatch());
}

bool C_CheatsRefused() {
    if (C_CheatsAllowed()) return false;
    C_Print("You must run the server with '+set sv_cheats 1' to enable this command.\n");
    return true;
}

void Cheat_Queue(CheatCode code) { Net_Queue(CheatCommand{static_cast<std::uint8_t>(code)}); }

bool Cheat_CodeAllowed(int code) {
    switch (static_cast<CheatCode>(code)) {
        // Its typed sequence asks for no permission in a game alone; a network game judges it as any other.
        case CheatCode::Chainsaw: return !NetGame || C_CheatsAllowed();
        case CheatCode::ChaseCamera: return !IsDeathmatch() || C_CheatsAllowed();
        default: return C_CheatsAllowed();
    }
}

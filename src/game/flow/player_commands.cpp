// The commands that act on, or on behalf of, the living body of the player who types them.
#include <cmath>

#include "core/console/command.h"
#include "core/console/print.h"
#include "play/scripts/scripts.h"
#include "world/actor.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

bool HasBody(const CommandArgs& args) {
    return GamePhase == GP_Level && args.Issuer != nullptr && args.Issuer->player != nullptr;
}

const ConsoleCommand fieldOfViewCommand("fov", [](const CommandArgs& args) {
    if (!HasBody(args)) return;
    float& fov = args.Issuer->player->fov;
    if (args.Count() == 2) {
        fov = std::isnan(args.Float(1)) ? DefaultFov : args.Float(1);
    } else {
        C_Print("fov is %g\n", fov);
    }
});

const ConsoleCommand startScriptCommand("puke", [](const CommandArgs& args) {
    if (args.Count() < 2 || args.Count() > 5) {
        C_Print(" puke <script> [arg1] [arg2] [arg3]\n");
    } else if (NetGame || DemoRecording || DemoPlayback) {
        // The script would start on this machine only, and outside the demo.
        C_Print("Scripts cannot be started by hand in a network game or a demo.\n");
    } else if (HasBody(args)) {
        P_StartScript(args.Issuer, nullptr, args.Int(1), Level.mapName, 0, {args.Int(2), args.Int(3), args.Int(4)},
                      false);
    }
});

}  // namespace

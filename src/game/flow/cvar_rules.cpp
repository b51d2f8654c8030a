// What the state of the game means for a change of a cvar.

#include "core/console/command.h"
#include "core/upcalls.h"
#include "render/textures/textures.h"
#include "render/view/sky.h"
#include "world/actor.h"
#include "world/player.h"
#include "world/settings.h"
#include "world/upcalls.h"

// Settings are latched in every phase except the full-screen console and start-up.
bool G_IsLatchingCVars() { return GamePhase != GP_FullConsole && GamePhase != GP_StartUp; }

bool G_IsSharingCVars() { return GamePhase != GP_StartUp && !DemoPlayback; }

// Empty when this machine settles matters itself: outside a network game, or when its own player
// is the arbitrator.
std::optional<int> G_RemoteSettingsController() {
    if (!NetGame || ConsolePlayer == Arbitrator) return std::nullopt;
    return Arbitrator;
}

AActor* G_CommandIssuer() { return LocalPlayer().body; }

void D_OnDmflagsChanged(FConsoleVariable& cvar) {
    DmFlags = Flags<DmFlag>::FromBits(cvar.Int());
    // Until textures are loaded there is nothing to build a sky from, so this step is skipped.
    if (TextureCount > 0) R_SetupSky();
    if (DmFlags.Has(DmFlag::NoFreeLook)) C_ExecuteText("centerview");
}

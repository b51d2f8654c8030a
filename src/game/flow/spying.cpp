// The commands that show the game through another player's eyes.

#include "core/console/command.h"
#include "game/ui/status_bar.h"
#include "sound/sound.h"
#include "world/actor.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

FConsoleVariable bot_allowspy("bot_allowspy", "0");

bool CanBeWatched(int player) { return player == ConsolePlayer || (PlayerInGame[player] && Players[player].body); }

void Spy(int direction) {
    if (GamePhase != GP_Level || (NetGame && IsDeathmatch() && !DemoPlayback)) return;
    do {
        // MaxPlayers is added before the remainder is taken, so that a step of -1 from player 0
        // gives MaxPlayers - 1 and not a negative index. The search ends at ConsolePlayer at the
        // latest, whom CanBeWatched accepts even without a body.
        DisplayedPlayer = (DisplayedPlayer + MaxPlayers + direction) % MaxPlayers;
    } while (!CanBeWatched(DisplayedPlayer));

    LocalPlayer().camera = Players[DisplayedPlayer].body;
    S_RefreshSound(LocalPlayer().Camera());
    ST_AttachPlayer();
}

const ConsoleCommand spyNextCommand("spynext", [] { Spy(1); });
const ConsoleCommand spyPreviousCommand("spyprev", [] { Spy(-1); });

}  // namespace

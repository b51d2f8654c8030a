/*
 * Runs one tic of play in a fixed order: particles, players, thinkers, specials and item respawns
 * first, then a closing pass that checks falls and records velocities once the bodies have moved.
 * LevelTime goes up last.
 */
#include "play/level/play_tic.h"

#include "play/actors/respawn.h"
#include "play/effects/particles.h"
#include "play/player/player_think.h"
#include "play/specials/level_specials.h"
#include "world/front_end.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

// A level's first tic always runs, so that there is a view to draw behind the menu.
bool WaitsForLonePlayer() {
    // Net games and demos keep ticking behind an open menu, for their tics must stay in step with
    // the other machines or with the recording.
    if (NetGame || DemoPlayback || DemoRecording) return false;
    return (MenuActive || ConsoleIsOpen()) && LocalPlayer().viewZ != ViewNeverRan && GamePhase == WipePhase;
}

void FinishPlayerTic(PlayerRecord& player) {
    if (!player.body) return;
    AActor& body = *player.body;
    P_CheckFallingDamage(body);
    player.lastVelocity = {body.velX, body.velY, body.velZ};
}

void ForPlayersInGame(void (&step)(PlayerRecord&)) {
    for (int number = 0; number < MaxPlayers; ++number) {
        if (PlayerInGame[number]) step(Players[number]);
    }
}

}  // namespace

void P_RunGameTic() {
    if (Paused || WaitsForLonePlayer()) return;

    P_TickParticles();
    ForPlayersInGame(P_RunPlayerTic);
    DThinker::RunAll();
    P_TickLevelSpecials();
    P_RespawnQueuedItem();
    ForPlayersInGame(FinishPlayerTic);
    P_TickActorEffects();
    ++LevelTime;
}

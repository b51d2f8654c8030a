/*
 * Repeats the passes of the game until an exception or an exit ends them. A CRecoverableError
 * skips the rest of its pass and ends the game but not the loop; other errors travel on to
 * I_RunProgram.
 */
#include "app/main_loop.h"

#include "app/frame.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "game/flow/ticker.h"
#include "game/net/tic_runner.h"
#include "sound/sound.h"
#include "world/game_state.h"
#include "world/player.h"

void D_RunMainLoopPass() {
    try {
        if (SingleTics) {
            RunSingleTic();
        } else {
            TryRunTics();
        }
        S_RefreshSound(LocalPlayer().body);
        D_DrawFrame();
    } catch (const CRecoverableError& error) {
        if (error.MessageText() != nullptr) C_Print("%s\n", error.MessageText());
        G_AbandonGame();
    }
}

void D_RunMainLoop() {
    for (;;) D_RunMainLoopPass();
}

/*
 * Runs the program's real start-up and main loop within a test. The temporary folder serves as
 * HOME and as the current folder. The environment must be set before Start, because SDL reads the
 * driver names when it opens video and audio.
 */
#include "support/running_game.h"

#include <cstdlib>

#include "app/frame.h"
#include "app/main_loop.h"
#include "app/process.h"
#include "app/start_up.h"
#include "core/exit_functions.h"
#include "core/input_event.h"
#include "world/game_state.h"

RunningGame::RunningGame() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("HOME", Folder().Path().c_str(), 1);
    unsetenv("VARNWADDIR");
    Folder().Enter();
}

RunningGame::~RunningGame() { I_RunExitFunctions(); }

void RunningGame::Start(std::vector<std::string> arguments) {
    // Stands where a command line has the program's name, so callers pass only what follows it.
    arguments.insert(arguments.begin(), "ulmaris");
    I_PrepareProcess(std::move(arguments), Folder().Path());
    D_StartUp();
}

void RunningGame::RunTics(int count) {
    for (int tic = 0; tic < count; ++tic) {
        SingleTics = true;
        D_HoldOffWipes(1);
        D_RunMainLoopPass();
    }
}

void RunningGame::Press(int key, char character) { D_QueueEvent({IE_KeyDown, key, character, character}); }

void RunningGame::Release(int key) { D_QueueEvent({IE_KeyUp, key}); }

void RunningGame::Tap(int key, char character) {
    Press(key, character);
    Release(key);
}

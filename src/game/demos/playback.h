// Plays demos back through the game ticker.
#pragma once

#include <string_view>

#include "game/demos/demo_format.h"
#include "world/tic_command.h"

// The version of the demo being played.
inline int DemoVersion = 0;

// Decides what follows the demo: the title cycle's next page, the console, or the end of the program with the time
// taken.
enum class DemoPurpose { Attract, Watch, Time };

// The name is a lump's or a file's.
void G_RequestDemoPlayback(std::string_view name, DemoPurpose purpose);
void G_RequestTimedDemo(std::string_view name);
void G_StartDemoPlayback();

// Replaces the command by the demo's, and runs the demo's net commands.
void G_PlaybackTic(PlayerCommand& command, int player);

// Ends the recording or the playback as if it had run out. True when the title cycle goes on.
bool G_FinishDemo();

// Breaks off a playback, if there is one, and gives the viewer's settings back. The caller decides what follows.
void G_StopDemoPlayback();

// Starts the clock of a timed demo at its first level.
void G_StartDemoTimer();

// Records a game's input as a demo.
#pragma once

#include <string_view>

#include "world/tic_command.h"

void G_OpenDemoRecording(std::string_view name);

// Once the first level has been entered.
void G_WriteDemoHeader();

void G_RecordTic(const PlayerCommand& command, int player, int slot);

// Writes the file. Does nothing unless a demo is being recorded.
void G_FinishRecording();

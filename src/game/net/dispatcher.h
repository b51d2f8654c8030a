// Carries out net commands.
#pragma once

#include "core/files/bytes.h"
#include "world/net_commands.h"

// The code has been read; the arguments come from the stream. An unknown code is a recoverable error.
void Net_DispatchCommand(NetCommandCode code, ByteReader& stream, int player);

// Runs the commands that came with a player's tic, once. For a recording, those that ran are left in the ring.
void Proto_RunTicNetCommands(int player, int slot);

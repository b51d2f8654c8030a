// The local net commands, collected tic by tic.
#pragma once

#include "core/files/bytes.h"

// Closes the tic just built and starts collecting for tic maketic. Nothing is queued before the first call.
// Commands that would make the tic too long for a packet wait for the next.
void Net_AdvanceQueueTic();

// The commands of one of the last BACKUPTICS tics built.
ByteSpan Net_QueuedCommands(int tic);

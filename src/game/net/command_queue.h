// The local net commands, collected tic by tic.
#pragma once

// Closes the tic just built and starts collecting for tic maketic. Nothing is queued before the first call.
void Net_AdvanceQueueTic();

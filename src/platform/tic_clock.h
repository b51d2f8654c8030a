// The clock that paces the game.
#pragma once

#include <cstdint>

// The timer ticks every 28 ms. Until it is started, the clock is polled and ticks exactly 35 times a second.
void I_StartTicTimer();

int I_TicCount();

// Sleeps until the clock has passed this tic, and returns the count.
int I_AwaitTic(int tic);

// Milliseconds since the clock was first read.
std::int64_t I_ElapsedMs();

void I_WaitSeventieths(int count);
void I_SleepMs(int milliseconds);

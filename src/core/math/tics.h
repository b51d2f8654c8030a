// The tic, in which all durations of the game are counted.
#pragma once

inline constexpr int TicRate = 35;

constexpr int Seconds(int seconds) { return seconds * TicRate; }

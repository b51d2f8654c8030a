// The processor's cycle counter, for the timing statistics.
#pragma once

#include <cstdint>

// Measured during start-up; 0 before that, and on a processor without a counter.
extern double SecondsPerCycle;

// Always 0 on a processor without a counter.
std::uint64_t D_CycleCount();

// The cycles since an earlier D_CycleCount, less the cost of reading the counter.
std::uint64_t CyclesSince(std::uint64_t start);

inline double CyclesToMilliseconds(std::uint64_t cycles) {
    return static_cast<double>(cycles) * SecondsPerCycle * 1000;
}

/*
 * Reads the processor's cycle counter and measures spans with it.
 */
#include "core/cycle_count.h"

#include "host/machine.h"

double SecondsPerCycle = 0;

std::uint64_t D_CycleCount() { return host::ReadCycleCounter(); }

std::uint64_t CyclesSince(std::uint64_t start) {
    constexpr std::uint64_t CostOfReading = 41;
    const std::uint64_t now = D_CycleCount();
    // The values are unsigned, so short spans must give 0 instead of wrapping: 100 to 130 gives 0,
    // 100 to 200 gives 59.
    return now > start + CostOfReading ? now - start - CostOfReading : 0;
}

#include "platform/tic_clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// A busy machine can only make these waits longer, so only the lower bounds are tested.
void ExpectSleepingWait(int leastMilliseconds) {
    const std::clock_t processorTime = std::clock();
    EXPECT_GT(I_AwaitTic(9), 9);
    EXPECT_GE(I_ElapsedMs(), leastMilliseconds);
    EXPECT_LT(std::clock() - processorTime, CLOCKS_PER_SEC / 10) << "it spun instead of sleeping";
    EXPECT_GT(I_AwaitTic(-5), 9);
}

TEST(TicClock, ThePolledFormSleepsUntilTheTicHasPassed) { ExpectSleepingWait(10 * 1000 / 35); }

TEST(TicClock, TheTimerFormSleepsUntilTheTicHasPassed) {
    I_ElapsedMs();
    I_StartTicTimer();
    ExpectSleepingWait(10 * 28);
}

}  // namespace

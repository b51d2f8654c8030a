/*
 * Counts tics and sleeps until a wanted one, by the timer once it is started and by the polled
 * clock before that.
 */
#include "platform/tic_clock.h"

#include <optional>

#include "core/math/tics.h"
#include "host/clock.h"

namespace {

constexpr std::int64_t Millisecond = 1000;
constexpr std::int64_t Second = 1000 * Millisecond;

// A little short of a 35th of a second, so the game runs at 35.7 tics a second.
constexpr std::int64_t TimerPeriod = 28 * Millisecond;

std::optional<host::PeriodicTimer> TicTimer;

std::int64_t ClockBase() {
    static const std::int64_t base = host::Microseconds();
    return base;
}

std::int64_t ElapsedMicroseconds() {
    // Read in a statement of its own: on the first call the base must be taken before the current
    // time, or the difference could be negative.
    const std::int64_t base = ClockBase();
    return host::Microseconds() - base;
}

std::int64_t I_PolledTicCount() { return ElapsedMicroseconds() * TicRate / Second; }

void SleepUntilTic(std::int64_t tic) {
    if (TicTimer) {
        TicTimer->SleepUntilCount(tic);
    } else {
        // Rounds up, since waking a microsecond early would still count the old tic: tic 1 starts
        // at 28572, while 28571 * 35 falls short of a second.
        host::SleepUntil(ClockBase() + (tic * Second + TicRate - 1) / TicRate);
    }
}

}  // namespace

void I_StartTicTimer() { TicTimer.emplace(TimerPeriod); }

int I_TicCount() { return static_cast<int>(TicTimer ? TicTimer->Count() : I_PolledTicCount()); }

// Tests the count again after each sleep, and may return more than tic + 1 if it woke late.
int I_AwaitTic(int tic) {
    while (I_TicCount() <= tic) SleepUntilTic(std::int64_t{tic} + 1);
    return I_TicCount();
}

std::int64_t I_ElapsedMs() { return ElapsedMicroseconds() / Millisecond; }

void I_WaitSeventieths(int count) { host::SleepMilliseconds(std::int64_t{count} * 1000 / 70); }

void I_SleepMs(int milliseconds) { host::SleepMilliseconds(milliseconds); }

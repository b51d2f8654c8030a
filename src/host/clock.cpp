/*
 * Reads and sleeps by one steady clock, so a moment taken from Microseconds() can be passed to
 * SleepUntil(), and setting the system's time disturbs neither.
 */
#include "host/clock.h"

#include <chrono>
#include <thread>

namespace host {

using Clock = std::chrono::steady_clock;

std::int64_t Microseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

void SleepUntil(std::int64_t microseconds) {
    std::this_thread::sleep_until(Clock::time_point(std::chrono::microseconds(microseconds)));
}

void SleepMilliseconds(std::int64_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace host

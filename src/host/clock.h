// The machine's monotonic clock, and a timer built on it.
#pragma once

#include <cstdint>

namespace host {

// Counts from an arbitrary moment, and never goes back.
std::int64_t Microseconds();

void SleepUntil(std::int64_t microseconds);
void SleepMilliseconds(std::int64_t milliseconds);

// Counts the periods since it was made. It needs no thread and does not drift.
class PeriodicTimer {
public:
    explicit PeriodicTimer(std::int64_t periodMicroseconds) : start(Microseconds()), period(periodMicroseconds) {}

    std::int64_t Count() const { return (Microseconds() - start) / period; }
    void SleepUntilCount(std::int64_t count) const { SleepUntil(start + count * period); }

private:
    std::int64_t start;
    std::int64_t period;
};

}  // namespace host

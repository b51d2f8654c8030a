// Counts what the benchmarks' program takes from the system's heap.
#pragma once

#include <cstdint>

// The calls of operator new so far.
std::int64_t AllocationCount();

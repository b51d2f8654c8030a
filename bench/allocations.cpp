/*
 * Replaces the global operator new and delete with malloc and free, counting every call of this
 * new. Frees are not subtracted, so callers compare two readings.
 */
#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> Allocations = 0;

}  // namespace

std::int64_t AllocationCount() { return Allocations; }

[[gnu::noinline]] void* operator new(std::size_t size) {
    // Relaxed order is enough, since the count guards no other data.
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

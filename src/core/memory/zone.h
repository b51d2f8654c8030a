// The zone: the engine's own heap, in which a block's tag says how long it lives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <type_traits>

enum ZoneTag : std::int32_t {
    ZT_Static = 1,  // until it is freed
    ZT_Level = 50,  // tags from here to ZT_LastLevel are freed when the next level is set up
    ZT_LevelThinker = 51,
    ZT_LevelScript = 52,
    ZT_LastLevel = 99,
    ZT_PurgeLevel = 100,  // from here up, any allocation may free the block and clear its owner's pointer
    ZT_Cache = 101,
};

inline constexpr std::size_t ZoneAlignment = 16;

// The size of the zone, which "-heapsize" changes.
extern float HeapSizeMegabytes;

// The first allocation starts the zone if nothing else has.
void Z_StartUp();
void Z_ReleaseZone();

// The memory is not cleared. An owner receives the block's address, and null when the block is freed.
void* Z_Malloc(std::int64_t size, ZoneTag tag, void** owner = nullptr);
void Z_Free(const void* data);
void Z_ChangeTag(const void* data, ZoneTag tag);
ZoneTag Z_TagOf(const void* data);

// Frees every block whose tag lies from low to high, both included.
void Z_FreeTagRange(ZoneTag low, ZoneTag high);

// A broken block list is a fatal error.
void Z_CheckHeap();
void Z_PrintBlocks(int lowTag, int highTag);

// Sizes include the blocks' headers.
struct ZoneStats {
    struct Blocks {
        unsigned count = 0;
        unsigned bytes = 0;
        unsigned largest = 0;
    };
    Blocks locked;
    Blocks purgable;  // `largest` is the run value that "mem" shows, not the largest block
    Blocks free;
};

ZoneStats Z_GatherStats();

// A value-initialised array. No destructor runs when a tag is freed, so the elements must own nothing.
template <class T>
std::span<T> Z_NewArray(std::size_t count, ZoneTag tag = ZT_Level) {
    static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= ZoneAlignment);
    const std::size_t bytes = count <= INT32_MAX ? count * sizeof(T) : INT64_MAX;
    T* first = static_cast<T*>(Z_Malloc(static_cast<std::int64_t>(bytes), tag));
    for (std::size_t i = 0; i < count; ++i) ::new (static_cast<void*>(first + i)) T();
    return {first, count};
}

template <class T>
T* Z_New(ZoneTag tag = ZT_Level) {
    return Z_NewArray<T>(1, tag).data();
}

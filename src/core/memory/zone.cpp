#include "core/memory/zone.h"

#include <algorithm>
#include <cstdlib>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/exit_functions.h"
#include "core/math/convert.h"

// Under the address sanitizer everything but the bytes that were asked for is poisoned, so that it finds overruns and
// stale pointers inside the zone. The functions that touch block headers are exempt from its checks.
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size)
#define ASAN_UNPOISON_MEMORY_REGION(address, size)
#endif
#define TOUCHES_HEADERS [[gnu::no_sanitize_address]]

float HeapSizeMegabytes = 8;

namespace {

constexpr std::int32_t ZoneId = 0x1D4A11;
constexpr ZoneTag FreeTag{0};
constexpr int Megabyte = 1 << 20;

// A remainder up to this size stays inside the block that it was cut from.
constexpr std::int32_t LargestSpare = 64;

// Stands before each block's data. The blocks form a ring in address order, in which no two free ones are neighbours.
struct alignas(ZoneAlignment) ZoneBlock {
    std::int32_t size;  // with this header
    ZoneTag tag;
    std::int32_t mark;  // ZoneId while in use
    void** owner;
    ZoneBlock* next;
    ZoneBlock* prev;
};

struct ZoneHeader {
    std::int32_t size;
    ZoneBlock sentinel;  // closes the ring, and is always in use
    ZoneBlock* rover;    // where the next search starts
};

constexpr std::int32_t BlockHeaderSize = sizeof(ZoneBlock);
constexpr std::int32_t ZoneHeaderSize = sizeof(ZoneHeader);

ZoneHeader* Zone = nullptr;

TOUCHES_HEADERS bool IsFree(const ZoneBlock* block) { return block->mark != ZoneId; }
TOUCHES_HEADERS bool IsPurgable(const ZoneBlock* block) { return block->tag >= ZT_PurgeLevel; }

ZoneBlock* BlockAt(void* base, std::int32_t offset) {
    return reinterpret_cast<ZoneBlock*>(static_cast<std::byte*>(base) + offset);
}

ZoneBlock* BlockOf(const void* data, const char* caller) {
    ZoneBlock* block = data != nullptr ? BlockAt(const_cast<void*>(data), -BlockHeaderSize) : nullptr;
    if (block == nullptr || IsFree(block)) I_ThrowFatal("%s: freed a pointer without ZONEID", caller);
    return block;
}

TOUCHES_HEADERS void LinkFreeBlock(ZoneBlock* block, std::int32_t size, ZoneBlock* after) {
    block->size = size;
    block->tag = FreeTag;
    block->mark = 0;
    block->owner = nullptr;
    block->prev = after;
    block->next = after->next;
    after->next->prev = block;
    after->next = block;
}

TOUCHES_HEADERS void AbsorbNext(ZoneBlock* block) {
    const ZoneBlock* absorbed = block->next;
    block->size += absorbed->size;
    block->next = absorbed->next;
    block->next->prev = block;
    if (Zone->rover == absorbed) Zone->rover = block;
}

// Returns the free block of which it has become a part.
TOUCHES_HEADERS ZoneBlock* Release(ZoneBlock* block) {
    if (block->owner != nullptr) *block->owner = nullptr;
    block->owner = nullptr;
    block->tag = FreeTag;
    block->mark = 0;
    ASAN_POISON_MEMORY_REGION(block, block->size);
    if (IsFree(block->prev)) {
        block = block->prev;
        AbsorbNext(block);
    }
    if (IsFree(block->next)) AbsorbNext(block);
    return block;
}

// First fit from the rover, purging what lies in the way. The search ends at the second passing of the sentinel, so
// that room on both sides of the rover counts as one piece.
TOUCHES_HEADERS ZoneBlock* FindRoom(std::int64_t need) {
    ZoneBlock* block = IsFree(Zone->rover->prev) ? Zone->rover->prev : Zone->rover;
    for (int passings = 0; passings < 2;) {
        if (IsPurgable(block)) block = Release(block);
        while (IsFree(block) && block->size < need && IsPurgable(block->next)) Release(block->next);
        if (IsFree(block) && block->size >= need) return block;
        if (block == &Zone->sentinel) ++passings;
        block = block->next;
    }
    return nullptr;
}

// The three ways in which a block and the next can disagree, in the order in which they are tested.
enum class Flaw { Gap, BackLink, FreePair };
constexpr Flaw Flaws[] = {Flaw::Gap, Flaw::BackLink, Flaw::FreePair};

// The last block before the sentinel is not tested, since the sentinel lies elsewhere.
TOUCHES_HEADERS bool HasFlaw(ZoneBlock* block, Flaw flaw) {
    if (block->next == &Zone->sentinel) return false;
    switch (flaw) {
        case Flaw::Gap: return BlockAt(block, block->size) != block->next;
        case Flaw::BackLink: return block->next->prev != block;
        case Flaw::FreePair: return IsFree(block) && IsFree(block->next);
    }
    return false;
}

const char* Describe(Flaw flaw) {
    if (flaw == Flaw::Gap) return "block size does not touch the next block";
    return flaw == Flaw::BackLink ? "next block doesn't have proper back link" : "two consecutive free blocks";
}

TOUCHES_HEADERS ZoneBlock* FirstBlock() {
    Z_StartUp();
    return Zone->sentinel.next;
}

std::span<std::byte> I_AllocZoneMemory() {
    if (const auto value = CommandLine.SwitchValue("-heapsize"))
        HeapSizeMegabytes = static_cast<float>(TextToFloat(*value));
    const double wanted = static_cast<double>(HeapSizeMegabytes) * Megabyte;
    const bool possible = wanted >= ZoneHeaderSize + BlockHeaderSize && wanted <= INT32_MAX;
    const std::size_t size = FloatToInt(wanted) / ZoneAlignment * ZoneAlignment;
    void* memory = possible ? std::aligned_alloc(ZoneAlignment, size) : nullptr;
    if (memory == nullptr) I_ThrowFatal("Could not get a heap of %g megabytes (see -heapsize)", HeapSizeMegabytes);
    return {static_cast<std::byte*>(memory), size};
}

void Count(ZoneStats::Blocks& blocks, unsigned size) {
    ++blocks.count;
    blocks.bytes += size;
    blocks.largest = std::max(blocks.largest, size);
}

// A rough measure of the room that purging could make. A run of purgable neighbours counts whole only when its first
// block alone beats the record so far; otherwise the run is passed over, even if together its blocks would beat it.
class PurgableRun {
public:
    void Add(unsigned size) {
        if (adding) {
            value += size;
        } else if (size > value) {
            value = size;
            adding = true;
        }
    }
    void Break() { adding = false; }
    unsigned Value() const { return value; }

private:
    unsigned value = 0;
    bool adding = false;
};

const ConsoleCommand memCommand("mem", [] {
    const auto [locked, purgable, free] = Z_GatherStats();
    C_Print("%u blocks:\n", locked.count + purgable.count + free.count);
    C_Print("%5u used      (%u, %u)\n", purgable.count + locked.count, purgable.bytes + locked.bytes,
            std::max(purgable.largest, locked.largest));
    C_Print(" %5u purgable (%u, %u)\n", purgable.count, purgable.bytes, purgable.largest);
    C_Print(" %5u locked   (%u, %u)\n", locked.count, locked.bytes, locked.largest);
    C_Print("%5u unused    (%u, %u)\n", free.count, free.bytes, free.largest);
    C_Print("%5u p-free    (%u, %u)\n", free.count + purgable.count, free.bytes + purgable.bytes,
            std::max(purgable.largest, free.largest));
});

}  // namespace

TOUCHES_HEADERS void Z_StartUp() {
    if (Zone != nullptr) return;
    const std::span<std::byte> memory = I_AllocZoneMemory();
    Zone = ::new (memory.data()) ZoneHeader{.size = static_cast<std::int32_t>(memory.size())};
    Zone->sentinel = {.tag = ZT_Static, .mark = ZoneId, .next = &Zone->sentinel, .prev = &Zone->sentinel};
    Zone->rover = BlockAt(Zone, ZoneHeaderSize);
    LinkFreeBlock(Zone->rover, Zone->size - ZoneHeaderSize, &Zone->sentinel);
    ASAN_POISON_MEMORY_REGION(Zone->rover, Zone->rover->size);
    I_AddExitFunction(Z_ReleaseZone);
}

void Z_ReleaseZone() {
    std::free(Zone);
    Zone = nullptr;
}

TOUCHES_HEADERS void* Z_Malloc(std::int64_t size, ZoneTag tag, void** owner) {
    Z_StartUp();
    if (size < 0 || size > INT32_MAX) I_ThrowFatal("Z_Malloc: bad size of %lld bytes", static_cast<long long>(size));
    if (tag >= ZT_PurgeLevel && owner == nullptr) I_ThrowFatal("Z_Malloc: an owner is required for purgable blocks");

    constexpr auto Rounding = static_cast<std::int64_t>(ZoneAlignment) - 1;
    const std::int64_t need = ((size + Rounding) & ~Rounding) + BlockHeaderSize;
    ZoneBlock* block = FindRoom(need);
    if (block == nullptr) I_ThrowFatal("Z_Malloc: failed on allocation of %i bytes", SaturateToInt(need));

    if (const auto spare = static_cast<std::int32_t>(block->size - need); spare > LargestSpare) {
        block->size -= spare;
        LinkFreeBlock(BlockAt(block, block->size), spare, block);
    }
    block->tag = tag;
    block->mark = ZoneId;
    block->owner = owner;
    Zone->rover = block->next;

    void* data = block + 1;
    ASAN_UNPOISON_MEMORY_REGION(data, size);
    if (owner != nullptr) *owner = data;
    return data;
}

void Z_Free(const void* data) {
    // Static objects are destroyed after the zone has gone, and with it their blocks.
    if (Zone != nullptr) Release(BlockOf(data, "Z_Free"));
}

TOUCHES_HEADERS void Z_ChangeTag(const void* data, ZoneTag tag) {
    ZoneBlock* block = BlockOf(data, "Z_ChangeTag");
    if (tag >= ZT_PurgeLevel && block->owner == nullptr) {
        I_ThrowFatal("Z_ChangeTag: an owner is required for purgable blocks");
    }
    block->tag = tag;
}

TOUCHES_HEADERS ZoneTag Z_TagOf(const void* data) { return BlockOf(data, "Z_TagOf")->tag; }

TOUCHES_HEADERS void Z_FreeTagRange(ZoneTag low, ZoneTag high) {
    for (ZoneBlock* block = FirstBlock(); block != &Zone->sentinel; block = block->next) {
        if (!IsFree(block) && block->tag >= low && block->tag <= high) block = Release(block);
    }
}

TOUCHES_HEADERS void Z_CheckHeap() {
    for (ZoneBlock* block = FirstBlock(); block != &Zone->sentinel; block = block->next) {
        for (const Flaw flaw : Flaws) {
            if (!HasFlaw(block, flaw)) continue;
            if (flaw == Flaw::BackLink) {
                I_ThrowFatal("Z_CheckHeap: %s\n(Next is %p, Back is %p, This is %p", Describe(flaw),
                             static_cast<void*>(block->next), static_cast<void*>(block->next->prev),
                             static_cast<void*>(block));
            }
            I_ThrowFatal("Z_CheckHeap: %s\n", Describe(flaw));
        }
    }
}

// Reports every flaw it finds, and goes on.
TOUCHES_HEADERS void Z_PrintBlocks(int lowTag, int highTag) {
    ZoneBlock* block = FirstBlock();
    C_Print("zone size: %i  location: %p\n", Zone->size, static_cast<void*>(Zone));
    C_Print("tag range: %i to %i\n", lowTag, highTag);
    for (; block != &Zone->sentinel; block = block->next) {
        if (block->tag >= lowTag && block->tag <= highTag) {
            C_Print("block:%p    size:%7i    user:%p    tag:%3i\n", static_cast<void*>(block), block->size,
                    static_cast<void*>(block->owner), block->tag);
        }
        for (const Flaw flaw : Flaws) {
            if (HasFlaw(block, flaw)) C_Print("ERROR: %s\n", Describe(flaw));
        }
    }
}

TOUCHES_HEADERS ZoneStats Z_GatherStats() {
    ZoneStats stats;
    PurgableRun run;
    for (const ZoneBlock* block = FirstBlock(); block != &Zone->sentinel; block = block->next) {
        const auto size = static_cast<unsigned>(block->size);
        if (IsPurgable(block)) {
            Count(stats.purgable, size);
            run.Add(size);
        } else {
            Count(IsFree(block) ? stats.free : stats.locked, size);
            run.Break();
        }
    }
    stats.purgable.largest = run.Value();
    return stats;
}

/*
 * Checks the zone allocator: block sizes, purging, merging, its heap checks and its reports.
 * StartZone passes a heap size through the command line and sets the zone up with it, after which
 * the tests allocate and compare the counts from Z_GatherStats or the console output. A purgable
 * block needs an owner, a pointer that the zone sets to null when it frees the block. Some tests
 * damage block headers on purpose to see that the checks notice.
 */
#include "core/memory/zone.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "core/config/command_line.h"
#include "support/errors.h"
#include "support/printed.h"

namespace {

using testing::HasSubstr;

constexpr int Kilobyte = 1024;
// The fields end at byte 40, and 48 is the next multiple of 16. Block sizes in the statistics
// include this header.
constexpr unsigned HeaderSize = 48;

void StartZone(const std::string& megabytes) {
    CommandLine.Replace({"ulmaris", "-heapsize", megabytes});
    Z_StartUp();
}

TEST(Zone, AlignsBlocksAndKeepsSmallRemaindersInside) {
    StartZone("1");
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Z_Malloc(1, ZT_Static)) % ZoneAlignment, 0u);
    // One byte is rounded up to 16, so the block takes 64.
    EXPECT_EQ(Z_GatherStats().locked.bytes, HeaderSize + 16);

    // A request for exactly room bytes would use up the free block. Asking for 80 less leaves 80
    // bytes, enough for a block of its own; asking for 64 less leaves 64, which stay inside the
    // allocated block.
    const unsigned room = Z_GatherStats().free.bytes - HeaderSize;
    const void* block = Z_Malloc(room - 80, ZT_Static);
    EXPECT_EQ(Z_GatherStats().free.bytes, 80u);
    Z_Free(block);
    Z_Malloc(room - 64, ZT_Static);
    EXPECT_EQ(Z_GatherStats().free.count, 0u);
}

TEST(Zone, PurgesForRoomEvenJustBehindTheRover) {
    StartZone("1");
    void* cached = nullptr;
    Z_Malloc(700 * Kilobyte, ZT_Cache, &cached);
    // Only 324 of the 1024 kilobytes lie outside the cached block, so 900 fit only if it is purged
    // and merged with the space behind it.
    Z_Malloc(900 * Kilobyte, ZT_Static);
    EXPECT_EQ(cached, nullptr);
}

TEST(Zone, FreesATagRangeAcrossMergingNeighbours) {
    std::array<void*, 6> owners{};
    const ZoneTag tags[] = {ZT_Level, ZT_Static, ZT_LevelThinker, ZT_LevelScript, ZT_Cache, ZT_Level};
    for (std::size_t i = 0; i < owners.size(); ++i) Z_Malloc(100, tags[i], &owners[i]);
    Z_Free(owners[1]);

    Z_FreeTagRange(ZT_Level, ZT_LastLevel);
    Z_CheckHeap();
    EXPECT_EQ(std::count(owners.begin(), owners.end(), nullptr), 5);
    EXPECT_NE(owners[4], nullptr);
    // Blocks 0 to 3 merge into one free block. The cached block 4 keeps that apart from block 5,
    // which merges with the free space behind it.
    EXPECT_EQ(Z_GatherStats().free.count, 2u);
}

TEST(Zone, KeepsContentsThroughRandomUse) {
    StartZone("0.25");
    struct Block {
        void* data = nullptr;
        std::size_t size = 0;
    };
    std::array<Block, 200> blocks;
    // The default seed makes every run take the same steps.
    std::minstd_rand random;
    for (int step = 0; step < 20000; ++step) {
        const std::size_t index = random() % blocks.size();
        // The zone keeps the address of data as the owner, so the array must stay where it is.
        // When a block is purged its slot turns null by itself and is simply filled again later.
        auto& [data, size] = blocks[index];
        if (data != nullptr) {
            const std::string_view contents(static_cast<char*>(data), size);
            // Each block is filled with its own index, so a byte written by a neighbour shows up
            // here.
            ASSERT_EQ(contents.find_first_not_of(static_cast<char>(index)), std::string_view::npos);
            Z_Free(data);
        } else {
            size = random() % 8000;
            // The 13 slots whose index divides by 16 are not purgable. At 8048 bytes each at most,
            // they take 104624 of the 262144 bytes, so purging the others can make room.
            Z_Malloc(static_cast<std::int64_t>(size), index % 16 == 0 ? ZT_Level : ZT_Cache, &data);
            std::memset(data, static_cast<int>(index), size);
        }
        Z_CheckHeap();
    }
    Z_FreeTagRange(ZT_Static, ZT_Cache);
    EXPECT_EQ(Z_GatherStats().free.count, 1u);
}

TEST(Zone, MisuseIsFatal) {
    StartZone("1");
    // 2000010 and the 48 of the header make 2000058, which is rounded up to a multiple of 16.
    EXPECT_EQ(FatalErrorOf([] { Z_Malloc(2000010, ZT_Static); }), "Z_Malloc: failed on allocation of 2000064 bytes");
    EXPECT_THAT(FatalErrorOf([] { Z_Malloc(-1, ZT_Static); }), HasSubstr("bad size"));
    EXPECT_THAT(FatalErrorOf([] { Z_Malloc(INT32_MAX, ZT_Static); }), HasSubstr("failed on allocation"));
    // SIZE_MAX / 4 + 2 elements of four bytes come to 2^64 + 4, which would wrap to a
    // harmless-looking 4.
    EXPECT_THAT(FatalErrorOf([] { Z_NewArray<int>(SIZE_MAX / 4 + 2); }), HasSubstr("bad size"));
    EXPECT_EQ(FatalErrorOf([] { Z_Malloc(1, ZT_Cache); }), "Z_Malloc: an owner is required for purgable blocks");

    const void* block = Z_Malloc(1, ZT_Static);
    EXPECT_EQ(FatalErrorOf([&] { Z_ChangeTag(block, ZT_Cache); }),
              "Z_ChangeTag: an owner is required for purgable blocks");
    Z_Free(block);
    EXPECT_EQ(FatalErrorOf([&] { Z_Free(block); }), "Z_Free: freed a pointer without ZONEID");
}

// The sanitizer would stop the overrun before the zone could notice it.
[[gnu::no_sanitize_address]] void AddToNextHeader(void* data, std::size_t dataSize, std::int32_t amount) {
    // With a dataSize that is a multiple of 16 there is no padding, so the first integer after the
    // data is the next block's size.
    static_cast<std::int32_t*>(data)[dataSize / sizeof(std::int32_t)] += amount;
}

// The back link is the last field of a block header, after size, tag, mark, padding, owner and forward link.
[[gnu::no_sanitize_address]] void PointBackLinkAtItself(void* data) {
    constexpr std::size_t BackLinkOffset = 32;
    std::byte* header = static_cast<std::byte*>(data) - HeaderSize;
    *reinterpret_cast<void**>(header + BackLinkOffset) = header;
}

TEST(Zone, AnOverrunIntoTheNextHeaderIsFound) {
    StartZone("1");
    void* first = Z_Malloc(Kilobyte, ZT_Static);
    void* second = Z_Malloc(Kilobyte, ZT_Static);
    // The second block now claims 16 bytes more than it has and seems to end inside the block
    // after it.
    AddToNextHeader(first, Kilobyte, 16);
    EXPECT_THAT(OutputOf("dumpheap"), HasSubstr("ERROR: block size does not touch the next block\n"));
    EXPECT_EQ(FatalErrorOf(Z_CheckHeap), "Z_CheckHeap: block size does not touch the next block\n");

    // Both of the second block's flaws are reported; the check stops at the first.
    PointBackLinkAtItself(static_cast<std::byte*>(second) + Kilobyte + HeaderSize);
    EXPECT_THAT(OutputOf("dumpheap"), HasSubstr("ERROR: block size does not touch the next block\n"
                                                "ERROR: next block doesn't have proper back link\n"));
    EXPECT_EQ(FatalErrorOf(Z_CheckHeap), "Z_CheckHeap: block size does not touch the next block\n");
}

TEST(Zone, ImpossibleHeapSizesAreFatal) {
    // 0.00001 megabytes are about 10 bytes, less than one header. A nan is neither below nor above
    // any limit, so a check that only looks for values out of range would let it through.
    for (const char* megabytes : {"0", "-4", "0.00001", "1e9", "nan"}) {
        EXPECT_THAT(FatalErrorOf([&] { StartZone(megabytes); }), HasSubstr("-heapsize")) << megabytes;
    }
}

// The purgable run of 160 + 160 sets the record; after the locked block, 160 cannot beat it and so its run, although
// 160 + 400 together would, is passed over; 400 alone then beats it.
TEST(Zone, MemCountsEachKindOfBlock) {
    StartZone("1");
    std::array<void*, 4> owners{};
    // Taking the header off each request makes the block sizes come out as the round numbers. The
    // purgable ones add up to 880, and p-free counts them together with the unused block: 880 +
    // 1046608 = 1047488.
    Z_Malloc(160 - HeaderSize, ZT_Cache, &owners[0]);
    Z_Malloc(160 - HeaderSize, ZT_Cache, &owners[1]);
    Z_Malloc(1008 - HeaderSize, ZT_Static);
    Z_Malloc(160 - HeaderSize, ZT_Cache, &owners[2]);
    Z_Malloc(400 - HeaderSize, ZT_Cache, &owners[3]);
    EXPECT_EQ(OutputOf("mem"),
              "6 blocks:\n"
              "    5 used      (1888, 1008)\n"
              "     4 purgable (880, 400)\n"
              "     1 locked   (1008, 1008)\n"
              "    1 unused    (1046608, 1046608)\n"
              "    5 p-free    (1047488, 1046608)\n");
}

#ifdef __SANITIZE_ADDRESS__
TEST(Zone, TheSanitizerSeesOverrunsAndStalePointers) {
    volatile char* bytes = Z_NewArray<char>(10).data();
    // Byte 10 still lies within the 16 bytes the block was rounded up to, so the poison must start
    // at the requested size. The write happens in a child process, which leaves the zone here
    // intact.
    EXPECT_DEATH(bytes[10] = 1, "use-after-poison");
    Z_FreeTagRange(ZT_Level, ZT_LastLevel);
    EXPECT_DEATH(bytes[0] = 1, "use-after-poison");
}
#endif

}  // namespace

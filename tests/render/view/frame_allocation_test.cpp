// Replaces the allocator of this test program with one that counts.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/console/command.h"
#include "core/memory/zone.h"
#include "render/textures/flats.h"
#include "support/view_stage.h"
#include "world/particles.h"

namespace {

// Constant initialization makes the counter ready before any static constructor can allocate.
std::atomic<long> Allocations = 0;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++Allocations;
    return std::malloc(size);
}

// Forwards to the form above, so each request is counted once.
void* operator new(std::size_t size) {
    void* const memory = operator new(size, std::nothrow);
    if (!memory) throw std::bad_alloc();
    return memory;
}

// Memory from malloc must go back through free, so the matching deletes are replaced too.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

TEST(Frame, AllocatesNothingOnceItsListsHaveGrown) {
    ViewStage stage(CourtyardMap());
    C_ExecuteText("crosshair 1; r_drawplayersprites 1");
    FlatWarpFlags[R_FlatNumForName("FLOOR2")] = 1;
    for (int i = 0; i < 20; ++i) stage.Put({300 + i * 20, 400 + i * 10});
    ActiveParticles = 0;
    Particles.at(0) = {.x = Units(300), .y = Units(500), .z = Units(40), .trans = 255, .size = 8};
    // Turns through 18 views with changing pitch, advancing the time so that animation moves on.
    const auto turnAround = [&] {
        for (int degrees = 0; degrees < 360; degrees += 20) {
            stage.Look({380, 480}, degrees, degrees % 30);
            ++LevelTime;
            stage.Render();
        }
    };
    // The first turn lets the lists grow; the second repeats its views, so any allocation then is
    // a per-frame one. The zone is watched through its free bytes.
    turnAround();
    const long before = Allocations;
    const unsigned zoneBefore = Z_GatherStats().free.bytes;
    turnAround();
    EXPECT_EQ(Allocations - before, 0);
    EXPECT_EQ(Z_GatherStats().free.bytes, zoneBefore);
}

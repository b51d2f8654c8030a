/*
 * Steps linear congruential generators, one seed to a stream. M_SeedRandom derives the
 * simulation's seeds from GameSeed, which must be set before; M_PersistRandom transfers their
 * current state, so that sequences can continue.
 */
#include "core/math/random.h"

#include "core/archive/object_archive.h"

std::uint32_t GameSeed = 0;
std::array<std::uint32_t, RandomStreamCount> RandomSeeds{};
std::uint32_t PresentationSeed = 1;

namespace {

// Each stream has an increment of its own. The byte comes from the seed before the step.
int Draw(std::uint32_t& seed, std::uint32_t stream) {
    constexpr std::uint32_t Multiplier = 1664525;
    constexpr std::uint32_t Increment = 221297;
    const std::uint32_t before = seed;
    // Wraps modulo 2^32. The increment is odd for every stream, and with this multiplier a seed
    // then repeats only after 2^32 steps.
    seed = before * Multiplier + 2 * stream + Increment;
    // Uses bits 20 to 27, as the lowest bits of such a generator repeat after short periods.
    return static_cast<int>(before >> 20 & 0xFF);
}

}  // namespace

int M_NextRandom(RandomStream stream) {
    const auto index = static_cast<std::uint32_t>(stream);
    return Draw(RandomSeeds[index], index);
}

int M_RandomSpread(RandomStream stream) {
    const int first = M_NextRandom(stream);
    return first - M_NextRandom(stream);
}

void M_SeedRandom() {
    constexpr std::uint32_t Multiplier = 69069;
    // An odd start times an odd multiplier stays odd, so no stream is seeded with 0.
    std::uint32_t next = GameSeed * 2 + 1;
    for (std::uint32_t& seed : RandomSeeds) {
        next *= Multiplier;
        seed = next;
    }
}

void M_PersistRandom(FObjectArchive& archive) { archive.Transfer(RandomSeeds); }

// Index 65 gives an increment that no simulation stream has.
int M_PresentationRandom() { return Draw(PresentationSeed, RandomStreamCount); }

/*
 * Checks how many particles each effect makes, how long they live, what they look like and which
 * random rolls they use. Particles sit in one fixed pool, threaded by index into an active and an
 * inactive list, and the helpers here copy the active one out for inspection. Colours and motion
 * are checked by drawing the presentation generator's next rolls in advance, putting its seed back
 * and then running the effect. That works only if nothing else draws from the generator in
 * between.
 */
#include "play/effects/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/math/random.h"
#include "play/combat/attacks.h"
#include "play/effects/particle_colors.h"
#include "support/arena.h"

namespace {

// The default argument is evaluated at each call, so it is the head of the list at that moment.
// New particles go in at the head, which puts the newest first.
std::vector<Particle> Listed(std::int32_t head = ActiveParticles) {
    std::vector<Particle> listed;
    for (; head != NoParticle; head = Particles[head].next) listed.push_back(Particles[head]);
    return listed;
}

void Splash(int count) {
    P_SplashParticles(count, Units(500), Units(500), 0, 0, SplashSpread::Floor, SplashKind::Blood);
}

TEST(Particles, LiveTheirTimeAndReturnToThePool) {
    TestLevel level(Arena());
    Splash(32);
    for (const Particle& drop : Listed()) {
        EXPECT_NEAR(drop.x, Units(500), Units(32));
        EXPECT_TRUE(drop.color == P_PaletteIndexOf(ParticleColor::Red) ||
                    drop.color == P_PaletteIndexOf(ParticleColor::DarkRed));
    }
    // The pool now holds 32 + 5 + 64 + 1 = 102 particles, the burst making 64. Sparks lie in the
    // middle of the list and blood at both its ends, so particles are unlinked from every
    // position.
    P_SparkParticles(5, 0, 0, 0, 0);
    P_ActorParticleBurst(level.Player());
    Splash(1);

    // The five sparks go after 10 tics. The 33 drops of blood follow at 12, leaving the burst,
    // which ends at 12 + 58 = 70.
    EXPECT_EQ(level.RunUntil([] { return Listed().size() < 102; }), 10);
    EXPECT_EQ(level.RunUntil([] { return Listed().size() == 64; }), 2);
    EXPECT_EQ(level.RunUntil([] { return Listed().empty(); }), 58);
    EXPECT_EQ(Listed(InactiveParticles).size(), Particles.size());
}

TEST(Particles, StopQuietlyAtAnEmptyPoolAndLeaveTheSimulationsRollsAlone) {
    TestLevel level(Arena());
    const AActor& rocket = level.Spawn(ActorType::Rocket, {500, 500});
    // Taken after the rocket is spawned, because a spawn itself draws from the simulation's
    // streams.
    const auto seeds = RandomSeeds;
    // No tic runs, so nothing expires: the first round fills the pool, and the second starts every
    // effect with none left.
    for (int round = 0; round < 2; ++round) {
        P_SpawnActorEffect(rocket);
        P_SparkParticles(5, 0, 0, 0, 0);
        P_RailTrail({0, 0, 0}, {100, 0, 0});
        P_ActorParticleBurst(rocket);
        Splash(static_cast<int>(Particles.size()));
        EXPECT_EQ(Listed().size(), Particles.size());
    }
    EXPECT_EQ(RandomSeeds, seeds);
}

TEST(Particles, TrailsFollowTheCvarAndFountainsSpoutOnOddTics) {
    // A rocket trail adds 7 particles a tic and a grenade trail 6, so two tics give 14 and 12.
    // With the cvar at 0 both bits give none, while a fountain still spouts, once in two tics.
    const struct {
        std::uint32_t effects;
        const char* trails;
        std::size_t afterTwoTics;
    } cases[] = {{FX_RocketTrail, "1", 14},
                 {FX_GrenadeTrail, "1", 12},
                 {FX_RocketTrail | FX_GrenadeTrail, "0", 0},
                 {7 << FountainColorShift, "0", 1}};
    for (const auto& each : cases) {
        TestLevel level(Arena());
        C_LookupCVar("cl_rockettrails")->SetAtOnce(each.trails);
        level.Spawn(ActorType::MapSpot, {500, 500}).effects = each.effects;
        level.Run(2);
        EXPECT_EQ(Listed().size(), each.afterTwoTics) << each.effects;
    }
}

TEST(Particles, ActorsThatTheCameraCannotSeeMakeNone) {
    TestLevel level(Arena());
    // Set bits mean that one sector cannot see another, so this byte rules out the first eight
    // pairs, beginning with sector 0 and itself.
    constexpr std::uint8_t NothingSeesAnything[] = {0xFF};
    RejectTable = NothingSeesAnything;
    level.Spawn(ActorType::Rocket, {500, 500});
    level.Run(2);
    EXPECT_TRUE(Listed().empty());
}

TEST(Particles, ARailLeavesASpiralRoundACoreAsFarAsItFlew) {
    // The shot starts at x 128 and height 36. Level, it flies 896 units to x 1024; tilted down by
    // 45 degrees, it meets the floor after 36.
    for (const auto& [pitch, reach] : {std::pair{0, 896}, {45, 36}}) {
        TestLevel level(Arena());
        level.Player().pitch = static_cast<std::int32_t>(Degrees(pitch));
        P_FireRail(level.Player(), 1, 0);
        FixedPoint farthest = 0;
        for (const Particle& particle : Listed()) {
            farthest = std::max(farthest, particle.x);
            // The distance from the axis below assumes a level shot, so the tilted one is checked
            // only for its reach.
            if (pitch != 0) continue;
            const double offAxis = std::hypot(FixedToFloat(particle.y) - 512, FixedToFloat(particle.z) - 36);
            // Particles of size 3 form the spiral, 3 units from the axis; the rest are the core
            // and lie on it, give or take some scatter.
            EXPECT_NEAR(offAxis, particle.size == 3 ? 3 : 0, 0.7);
        }
        EXPECT_NEAR(FixedToFloat(farthest), 128 + reach, 7);
    }
}

// The rolls that the presentation generator gives from where it stands now, drawn on a copy of it.
std::vector<int> RollsAhead(int count) {
    // Restoring the seed is what makes the prediction hold: the effect called next draws these
    // same numbers.
    const std::uint32_t saved = PresentationSeed;
    std::vector<int> rolls;
    for (int i = 0; i < count; ++i) rolls.push_back(M_PresentationRandom());
    PresentationSeed = saved;
    return rolls;
}

// Oldest first.
std::vector<Particle> InOrderMade() {
    std::vector<Particle> made = Listed();
    std::reverse(made.begin(), made.end());
    return made;
}

TEST(Particles, SplashesAndSparksTakeTheirColourFromTheTopBitOfTheirRoll) {
    TestLevel level(Arena());
    constexpr int Drops = 24;
    const std::vector<int> splashRolls = RollsAhead(Drops * 6);
    Splash(Drops);
    const std::vector<Particle> drops = InOrderMade();
    ASSERT_EQ(drops.size(), std::size_t{Drops});
    for (int i = 0; i < Drops; ++i) {
        // A first roll of 200 has bit 0x80 set and gives Red, while 100 gives DarkRed. A second
        // roll of 100 gives a speed of -12800, so the drops fall.
        const int* const rolls = &splashRolls[6 * i];  // colour, rise, height, then the scatter
        const auto colour = (rolls[0] & 0x80) != 0 ? ParticleColor::Red : ParticleColor::DarkRed;
        EXPECT_EQ(drops[i].color, P_PaletteIndexOf(colour)) << i;
        EXPECT_EQ(drops[i].velZ, rolls[1] * -128) << i;
        EXPECT_EQ(drops[i].z, rolls[2] * 6000) << i;
    }

    // Blood lasts 12 tics, so 20 empty the active list and the sparks are then alone in it.
    level.Run(20);
    constexpr int Sparks = 24;
    const std::vector<int> sparkRolls = RollsAhead(Sparks * 14);
    P_SparkParticles(Sparks, 0, 0, 0, 0);
    const std::vector<Particle> sparks = InOrderMade();
    ASSERT_EQ(sparks.size(), std::size_t{Sparks});
    for (int i = 0; i < Sparks; ++i) {
        const int* const rolls = &sparkRolls[14 * i];  // six of jitter, then the colour
        const auto colour = (rolls[6] & 0x80) != 0 ? ParticleColor::Orange : ParticleColor::Amber;
        EXPECT_EQ(sparks[i].color, P_PaletteIndexOf(colour)) << i;
        // The third roll is the vertical jitter, centred on 128, and the eighth pulls down. Rolls
        // of 130 and 3 give 2 * 16 - 3 * 512 = -1504.
        EXPECT_EQ(sparks[i].velZ, (rolls[2] - 128) * 16 - (rolls[7] << 9)) << i;
    }
}

// Each core particle takes one roll more than its jitter needs; the smoke of a rocket is raised before it drifts.
TEST(Particles, TrailsDrawTheirRollsInTheirOrder) {
    TestLevel level(Arena());
    const std::vector<int> railRolls = RollsAhead(400);
    P_RailTrail({0, 0, 0}, {60, 0, 0});
    std::vector<Particle> core;
    for (const Particle& particle : InOrderMade()) {
        if (particle.size == 2) core.push_back(particle);
    }
    ASSERT_EQ(core.size(), 19u);
    const auto jitterAt = [&](std::size_t at) {
        return std::array{(railRolls[at] - 128) * 16, (railRolls[at + 1] - 128) * 16, (railRolls[at + 2] - 128) * 16};
    };
    // The spiral draws first, and the test does not assume how many rolls it takes. It searches
    // for the three speeds of the first core particle instead; from there each further one starts
    // 7 rolls on, so the third is at first + 14.
    std::size_t first = 0;
    while (first + 3 < railRolls.size() && jitterAt(first) != std::array{core[0].velX, core[0].velY, core[0].velZ}) {
        ++first;
    }
    // Tells a real match from a search that ran out of rolls.
    ASSERT_LT(first + 3, railRolls.size());
    for (std::size_t i = 1; i < core.size(); ++i) {
        EXPECT_EQ(jitterAt(first + 7 * i), (std::array{core[i].velX, core[i].velY, core[i].velZ})) << i;
    }

    // The rail's particles must be gone, as the trail is counted from the whole active list.
    level.Run(80);
    C_LookupCVar("cl_rockettrails")->SetAtOnce("1");
    AActor& rocket = level.Spawn(ActorType::Rocket, {500, 500});
    const std::vector<int> rocketRolls = RollsAhead(200);
    P_SpawnActorEffect(rocket);
    const std::vector<Particle> trail = InOrderMade();
    ASSERT_EQ(trail.size(), 7u);
    // A spark takes 9 rolls: its life, six of jitter, where behind, the drift. Smoke rises before it drifts.
    const std::vector<Particle> smoke(trail.begin() + 1, trail.end());
    // Undoes the spark's own step back along the flight, which leaves the height of the rocket's
    // tail that the smoke starts from.
    const FixedPoint tailZ = trail[0].z + FixedProduct(rocket.velZ, rocketRolls[7] << 8);
    for (std::size_t i = 0; i < smoke.size(); ++i) {
        // The spark takes the first 9 rolls and each puff of smoke 11, so the third puff starts at
        // 9 + 22 = 31.
        const int* const rolls = &rocketRolls[9 + 11 * i];
        EXPECT_EQ(smoke[i].z, tailZ - FixedProduct(rocket.velZ, rolls[7] << 8) + (rolls[8] << 10)) << i;
    }
}

}  // namespace

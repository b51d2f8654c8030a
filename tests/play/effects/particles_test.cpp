#include "play/effects/particles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/math/random.h"
#include "play/combat/attacks.h"
#include "play/effects/particle_colors.h"
#include "support/arena.h"

namespace {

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
    P_SparkParticles(5, 0, 0, 0, 0);
    P_ActorParticleBurst(level.Player());
    Splash(1);

    EXPECT_EQ(level.RunUntil([] { return Listed().size() < 102; }), 10);
    EXPECT_EQ(level.RunUntil([] { return Listed().size() == 64; }), 2);
    EXPECT_EQ(level.RunUntil([] { return Listed().empty(); }), 58);
    EXPECT_EQ(Listed(InactiveParticles).size(), Particles.size());
}

TEST(Particles, StopQuietlyAtAnEmptyPoolAndLeaveTheSimulationsRollsAlone) {
    TestLevel level(Arena());
    const AActor& rocket = level.Spawn(ActorType::Rocket, {500, 500});
    const auto seeds = RandomSeeds;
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
    constexpr std::uint8_t NothingSeesAnything[] = {0xFF};
    RejectTable = NothingSeesAnything;
    level.Spawn(ActorType::Rocket, {500, 500});
    level.Run(2);
    EXPECT_TRUE(Listed().empty());
}

TEST(Particles, ARailLeavesASpiralRoundACoreAsFarAsItFlew) {
    for (const auto& [pitch, reach] : {std::pair{0, 896}, {45, 36}}) {
        TestLevel level(Arena());
        level.Player().pitch = static_cast<std::int32_t>(Degrees(pitch));
        P_FireRail(level.Player(), 1, 0);
        FixedPoint farthest = 0;
        for (const Particle& particle : Listed()) {
            farthest = std::max(farthest, particle.x);
            if (pitch != 0) continue;
            const double offAxis = std::hypot(FixedToFloat(particle.y) - 512, FixedToFloat(particle.z) - 36);
            EXPECT_NEAR(offAxis, particle.size == 3 ? 3 : 0, 0.7);
        }
        EXPECT_NEAR(FixedToFloat(farthest), 128 + reach, 7);
    }
}

}  // namespace

/*
 * Checks the launch values of missiles and the choice of puffs and blood, in a small level built
 * afresh for each test or run. The missile tests launch directly and read the new actor before the
 * level has run a tic, so they see the launch and nothing of the flight. The impact tests spawn
 * their effects by hand, and the last one plays the same scene under two local settings and
 * compares descriptions of the simulation.
 */
#include <gtest/gtest.h>

#include "core/console/cvar.h"
#include "play/actors/impacts.h"
#include "play/actors/missiles.h"
#include "support/simulation_state.h"
#include "support/test_level.h"

namespace {

TEST(MissileLaunch, AimsAtTheDestinationAtTheTypesSpeed) {
    TestLevel level;
    AActor& shooter = level.Spawn(ActorType::Brinekin, {100, 100});
    AActor& victim = level.Spawn(ActorType::Barrel, {220, 260});
    const FixedPoint speed = ActorTypeInfoTable[ActorType::BrinekinBall].speed;

    const AActor& missile = P_LaunchMissile(shooter, victim, ActorType::BrinekinBall);
    // The way to the victim is (120, 160), which is 200 long, so the speed splits into 0.6 along x
    // and 0.8 along y.
    EXPECT_NEAR(missile.velX, speed * 0.6, 2);
    EXPECT_NEAR(missile.velY, speed * 0.8, 2);
    // The missile starts half a step along its course, not at the shooter's own x.
    EXPECT_EQ(missile.x, Units(100) + missile.velX / 2);
    EXPECT_EQ(missile.z, Units(32));
    EXPECT_EQ(missile.target, &shooter);

    victim.flags.Set(ActorFlag::SHADOW);
    EXPECT_NE(P_LaunchMissile(shooter, victim, ActorType::BrinekinBall).angle, missile.angle);
}

TEST(MissileLaunch, BurstsAtOnceAgainstAWall) {
    TestLevel level;
    level.PlacePlayer({495, 256});
    EXPECT_FALSE(P_LaunchPlayerMissile(level.Player(), ActorType::PlasmaBall));
    // The actor outlives the burst, and the loss of MISSILE tells it from one still in flight.
    EXPECT_FALSE(level.First(ActorType::PlasmaBall).Has(ActorFlag::MISSILE));
}

TEST(MissileLaunch, HelpsAPlayersAimAsFarAsTheSettingAllows) {
    const struct {
        int aimDistance;
        Flags<DmFlag> dmflags;
        bool aimed;
    } cases[] = {{0, {}, false}, {FixedOne / 16, {}, false}, {FixedOne, {}, true}, {0, DmFlag::NoFreeLook, true}};
    for (const auto& c : cases) {
        TestLevel level({.dmflags = c.dmflags});
        level.PlacePlayer({100, 256});
        level.Record().userInfo.aimDistance = c.aimDistance;
        // The target is 200 units ahead and raised to 70, so a climb of more than one unit a tic
        // shows that the rocket was aimed.
        level.Spawn(ActorType::Drifter, {300, 256}).z = Units(70);

        EXPECT_TRUE(P_LaunchPlayerMissile(level.Player(), ActorType::Rocket));
        EXPECT_EQ(level.First(ActorType::Rocket).velZ > Units(1), c.aimed) << "case " << &c - cases;
    }
}

TEST(Impacts, ShowTheKindOfBlowAndTheSizeOfTheWound) {
    TestLevel level;
    P_SpawnImpactPuff(Units(99), Units(99), Units(40), 0, PuffKind::Wall, MeleePuffRange);
    EXPECT_EQ(IdOf(*level.First(ActorType::Puff).state), StateId::MeleePuff);

    const StateId heavy = ActorTypeInfoTable[ActorType::Blood].initialState;
    // 9 and 12 are the two ends of the medium wound. From 13 on, the blood keeps its type's
    // initial state.
    for (const auto& [damage, state] :
         {std::pair{8, StateId::BloodSmall}, {9, StateId::BloodMedium}, {12, StateId::BloodMedium}, {13, heavy}}) {
        P_SpawnBloodAt(Units(99), Units(99), Units(40), 0, damage);
        EXPECT_EQ(IdOf(*level.All(ActorType::Blood).back()->state), state) << damage;
    }
}

TEST(Impacts, LocalSettingsChangeOnlyWhatIsSeen) {
    const auto play = [](const char* setting, bool hidden) {
        C_SetCVarByName("cl_pufftype", setting);
        C_SetCVarByName("cl_bloodtype", setting);
        TestLevel level;
        P_SpawnImpactPuff(Units(99), Units(99), Units(40), 0, PuffKind::Wall, Units(2048));
        P_SpawnBloodAt(Units(99), Units(99), Units(40), 0, 20);
        level.Run(3);
        // Hidden sprites must still be spawned, since both runs look them up here.
        EXPECT_EQ(level.First(ActorType::Puff).Has(ActorFlag2::DONTDRAW), hidden);
        EXPECT_EQ(level.First(ActorType::Blood).Has(ActorFlag2::DONTDRAW), hidden);
        return DescribeSimulation();
    };
    const std::string withSprites = play("0", false);
    EXPECT_EQ(FirstDifference(withSprites, play("2", true)), "");
}

}  // namespace

/*
 * Runs the specials that act on things found by id or on whoever sets them off, and checks what
 * becomes of the things and of two players. Add spawns a thing and files it under its id, after
 * which a special can reach it by that number. Several things may share an id and form a chain;
 * the newest is visited first, and some expected results depend on that order.
 */
#include <gtest/gtest.h>

#include "play/actors/thing_ids.h"
#include "support/printed.h"
#include "support/special_calls.h"

namespace {

using enum LineSpecial;

class ThingSpecials : public testing::Test {
protected:
    ThingSpecials() {
        level.PlacePlayer({32, 32});
        level.Place(level.Player(1), {480, 32});
    }

    AActor& Add(ActorType type, int tid, content::Point at = {256, 256}) {
        AActor& thing = level.Spawn(type, at);
        thing.tid = tid;
        P_AddToTidHash(thing);
        return thing;
    }

    // A type's spawn number is its own.
    static constexpr int Sentry = int(ActorType::Sentry);
    static constexpr int Rocket = int(ActorType::Rocket);

    TestLevel level{{.players = 2}};
};

TEST_F(ThingSpecials, SpawnWhereThereIsRoomAndReportTheLastSpot) {
    Add(ActorType::MapSpot, 1, {200, 200});  // the oldest comes last
    Add(ActorType::MapSpot, 1, {32, 32});
    // The player stands on the newer spot, so only the older one has room. The result is that of
    // the last spot tried, hence true. The angle of 64 is a quarter of 256, so 90 degrees.
    EXPECT_TRUE(RunSpecial(SpawnInFog, {1, Sentry, 64}));
    ASSERT_EQ(level.Count(ActorType::Sentry), 1);
    EXPECT_EQ(level.First(ActorType::Sentry).angle, Angle90);
    EXPECT_TRUE(level.First(ActorType::Sentry).Has(ActorFlag::DROPPED));

    Add(ActorType::MapSpot, 1, {400, 400});
    // The new spot gets its monster, but the last one tried is now taken by the first monster, so
    // the result is false although one was spawned.
    EXPECT_FALSE(RunSpecial(Spawn, {1, Sentry}));
    EXPECT_EQ(level.Count(ActorType::Sentry), 2);
    EXPECT_EQ(level.Count(ActorType::TeleportFog), 1);
}

TEST_F(ThingSpecials, SpawnNothingForABadNumberOrABannedMonster) {
    Add(ActorType::MapSpot, 1);
    DmFlags.Set(DmFlag::NoMonsters);
    // The sentry has a valid number and is refused only because of the flag; the barrel is no
    // monster and passes.
    for (const int number : {0, -1, 151, Sentry}) EXPECT_FALSE(RunSpecial(Spawn, {1, number})) << number;
    EXPECT_TRUE(RunSpecial(Spawn, {1, int(ActorType::Barrel)}));
}

TEST_F(ThingSpecials, LaunchOnlyFromMapSpots) {
    AActor& spot = Add(ActorType::MapSpot, 1);
    Add(ActorType::Camera, 1, {100, 400});
    // Speeds are in eighths of a unit per tic: 80 gives 10 and 8 gives 1. The camera shares the id
    // but launches nothing, so there is one rocket.
    EXPECT_TRUE(RunSpecial(Launch, {1, Rocket, 64, 80, 8}));
    ASSERT_EQ(level.Count(ActorType::Rocket), 1);
    AActor& rocket = level.First(ActorType::Rocket);
    EXPECT_NEAR(rocket.velY, Units(10), 10 * TrigSlack);
    EXPECT_EQ(rocket.velZ, Units(1));
    EXPECT_EQ(rocket.target, &spot);
    spot.Remove();
    EXPECT_EQ(rocket.target, nullptr);

    Add(ActorType::MapSpotGravity, 2, {400, 400});
    EXPECT_FALSE(RunSpecial(Lob, {2, int(ActorType::Barrel), 0, 8, 8}));  // it flies, but is no missile
    EXPECT_TRUE(level.First(ActorType::Barrel).Has(ActorFlag2::LOGRAV));
}

TEST_F(ThingSpecials, ReachEveryThingEvenAsOthersLeaveTheChain) {
    for (int x = 100; x <= 400; x += 100) Add(ActorType::SecretTrigger, 1, {x, 100});
    PrintedText printed;
    // Each trigger is gone once roused, so the walk must not depend on the current thing to find
    // the next.
    RunSpecial(RouseThings, {1}, &level.Player());
    EXPECT_EQ(FoundSecrets, 4);
    EXPECT_EQ(level.Count(ActorType::SecretTrigger), 0);
    EXPECT_TRUE(printed.Contains("A secret is revealed!"));

    for (int x = 100; x <= 400; x += 100) Add(ActorType::Colossus, 2, {x, 300});
    RunSpecial(KillThings, {2}, &level.Player());
    for (const AActor* colossus : level.All(ActorType::Colossus)) EXPECT_LE(colossus->health, 0);

    for (int x = 100; x <= 400; x += 100) Add(ActorType::Golem, 3, {x, 400});
    // The death of this golem removes the whole chain, itself included, while the walk that killed
    // it is still under way.
    level.Thing(3).special = RemoveThings;
    level.Thing(3).args = {3};
    RunSpecial(KillThings, {3});
    EXPECT_EQ(level.Count(ActorType::Golem), 0);
}

TEST_F(ThingSpecials, LullAndRouseMonstersAndFountains) {
    AActor& monster = Add(ActorType::Sentry, 1);
    AActor& fountain = Add(ActorType::ParticleFountain, 1);
    fountain.args[0] = 5;
    const ActorFlags2 awake = monster.flags2;
    RunSpecial(LullThings, {1});
    EXPECT_TRUE(monster.flags2.HasAll(ActorFlag2::DORMANT | ActorFlag2::INVULNERABLE));
    RunSpecial(RouseThings, {1});
    EXPECT_EQ(monster.flags2, awake);
    EXPECT_EQ(fountain.effects, 5u << FountainColorShift);
    RunSpecial(LullThings, {1});
    EXPECT_EQ(fountain.effects, 0u);
}

TEST_F(ThingSpecials, GoalDelayCountsFromNow) {
    // With the clock still at 0, a plain delay and a point in time would look the same.
    level.Run(100);
    AActor& monster = Add(ActorType::Sentry, 1);
    AActor& node = Add(ActorType::PathNode, 2, {400, 400});
    RunSpecial(SendToGoal, {1, 2, 3});
    EXPECT_EQ(monster.goal, &node);
    EXPECT_EQ(monster.reactionTime, 100 + Seconds(3));
}

TEST_F(ThingSpecials, FlingHurtAndHealTheActivator) {
    AActor& player = level.Player();
    // The angle wraps at 256: 384 becomes 128, half a turn, so the player flies west.
    RunSpecial(FlingActivator, {256 + 128, 10}, &player);
    EXPECT_NEAR(player.velX, -Units(10), 10 * TrigSlack);
    RunSpecial(HurtActivator, {30}, &player);
    RunSpecial(HealActivator, {10}, &player);
    EXPECT_EQ(level.Record().health, 80);
    // An amount of 0 stands for a deadly one.
    RunSpecial(HurtActivator, {0}, &player);
    EXPECT_LE(player.health, 0);

    AActor& monster = Add(ActorType::Golem, 1);
    monster.health = 20;
    // Added to 20 as it is, this amount would overflow an int; the result must stop at the full
    // health of the type.
    RunSpecial(HealActivator, {INT32_MAX}, &monster);
    EXPECT_EQ(monster.health, monster.info->hitPoints);
}

TEST_F(ThingSpecials, CameraServesOneOrAllAndEndsWithItsThing) {
    AActor& camera = Add(ActorType::Camera, 1);
    RunSpecial(SwitchCamera, {1, 0, 1}, &level.Player());
    EXPECT_EQ(level.Record().Camera(), &camera);
    EXPECT_TRUE(level.Record().cheats.Has(Cheat::ResetCamera));
    EXPECT_EQ(level.Record(1).Camera(), &level.Player(1));

    // No thing has the id 9, so the view goes back to the player himself. The call without an
    // activator further down serves both players.
    RunSpecial(SwitchCamera, {9}, &level.Player());
    EXPECT_EQ(level.Record().Camera(), &level.Player());
    EXPECT_FALSE(level.Record().cheats.Has(Cheat::ResetCamera));

    RunSpecial(SwitchCamera, {1});
    EXPECT_EQ(level.Record(1).Camera(), &camera);
    RunSpecial(RemoveThings, {1});
    EXPECT_EQ(level.Record(1).Camera(), &level.Player(1));
}

TEST_F(ThingSpecials, PlayerPropertiesForOneOrAll) {
    EXPECT_FALSE(RunSpecial(PlayerProperty, {0, 1, 0}));
    EXPECT_FALSE(RunSpecial(PlayerProperty, {1, 1, 2}));
    // The first argument picks all players or just the activator, the second sets or clears, the
    // third chooses the property. Both players get property 1 here; the second one then gains 0
    // and loses 1.
    EXPECT_TRUE(RunSpecial(PlayerProperty, {1, 1, 1}));
    EXPECT_TRUE(RunSpecial(PlayerProperty, {0, 1, 0}, &level.Player(1)));
    EXPECT_TRUE(RunSpecial(PlayerProperty, {0, 0, 1}, &level.Player(1)));
    EXPECT_EQ(level.Record(0).cheats, Cheat::NoTarget);
    EXPECT_EQ(level.Record(1).cheats, Cheat::Frozen);
}

TEST_F(ThingSpecials, EarthquakeHurtsNearAndShakesFarAndOutlivesItsSpot) {
    EXPECT_FALSE(RunSpecial(Earthquake, {12, 9, 1, 7, 1}));
    Add(ActorType::MapSpot, 1, {64, 32});
    // Intensity 12 is cut to 9. Radii count in steps of 64 units: the first player, 32 away, is
    // within the damage radius of 64; the second, 416 away, is only within the 448 of the tremor.
    ASSERT_TRUE(RunSpecial(Earthquake, {12, 9, 1, 7, 1}));
    RunSpecial(RemoveThings, {1});
    level.Run();
    EXPECT_NE(level.Player().velX, 0);
    level.PlacePlayer({32, 32});
    // One tic has run already, so eight more make up the duration of 9.
    EXPECT_EQ(Watch(level, 9, [&] { return level.Record(1).quakeIntensity; }),
              (std::vector{9, 9, 9, 9, 9, 9, 9, 9, 0}));
    EXPECT_EQ(level.Record(0).health, 100 - 2 * 4);
    EXPECT_EQ(level.Record(1).health, 100);
}

TEST_F(ThingSpecials, EarthquakeWithoutDurationLastsOneTicAndSparesNoClip) {
    Add(ActorType::MapSpot, 1);
    level.Record(1).cheats.Set(Cheat::NoClip);
    // An intensity and a duration of 0 each count as 1.
    RunSpecial(Earthquake, {0, 0, 0, 1000, 1});
    level.Run();
    EXPECT_EQ(std::pair(level.Record(0).quakeIntensity, level.Record(1).quakeIntensity), std::pair(1, 0));
    level.Run();
    EXPECT_EQ(level.Record(0).quakeIntensity, 0);
}

}  // namespace

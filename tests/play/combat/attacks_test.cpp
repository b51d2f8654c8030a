/*
 * Fires, splashes, uses and crushes in small purpose-built maps and checks where the effect ends
 * and what it costs. A typical test builds a map, makes a TestLevel of it, sets targets out around
 * the player, calls an attack function directly and reads health, speed, puffs or floor heights.
 * Floors serve as witnesses for triggered lines: the line carries a special for a tagged side
 * room, whose floor rises once tics are run. Several cases sit near coordinate 32767, the limit of
 * 16.16 fixed point, where position plus range no longer fits.
 */
#include "play/combat/attacks.h"

#include <gtest/gtest.h>

#include "play/movement/sector_change.h"
#include "render/upcalls.h"
#include "support/arena.h"

namespace {

using content::Box;

TEST(Aiming, GoesForTheMiddleOfWhatShowsThroughAnOpening) {
    content::MapBuilder map = Arena();
    map.Room(Box(228, 0, 244, 1024), {.floor = 40, .tag = 1});
    TestLevel level(map);
    AActor& dummy = SpawnDummy(level, {328, 512});

    // From a height of 36: over the sill at 4 / 100, to the dummy's top at 20 / 200.
    const AimTarget target = P_AimHitscan(level.Player(), 0, AutoaimRange);
    EXPECT_EQ(target.actor, &dummy);
    EXPECT_NEAR(FixedToFloat(target.slope), 0.07, 0.001);

    // At 47 the sill is 11 above the shot's height at 100 units, a slope of 0.11, steeper than the
    // 0.10 to the dummy's top, so nothing of it shows.
    level.SectorTagged(1).floorHeight = Units(47);
    EXPECT_EQ(P_AimHitscan(level.Player(), 0, AutoaimRange).actor, nullptr);
}

TEST(Hitscan, PuffsShortOfTheWallButNotInTheSky) {
    TestLevel level(Arena({.ceilingFlat = content::SkyFlat}));
    P_FireHitscan(level.Player(), 0, HitscanRange, FixedOne / 2, 10);
    EXPECT_EQ(level.Count(ActorType::Puff), 0);
    // The level shot meets the wall at 1024 and its puff sits 4 units in front, while the rising
    // shot before it ended in the sky.
    P_FireHitscan(level.Player(), 0, HitscanRange, 0, 10);
    EXPECT_NEAR(FixedToFloat(level.First(ActorType::Puff).x), 1020, 0.1);
}

TEST(Hitscan, StopsAtTheFirstActorAndWorksImpactLinesOnTheWay) {
    content::MapBuilder map = Arena();
    map.Room(Box(900, 900, 960, 960), {.tag = 1});
    map.Line({200, 400}, {200, 600}).Shoot(LineSpecial::FloorUpBy, {1, 64, 16});
    TestLevel level(map);
    const AActor& barrel = level.Spawn(ActorType::Barrel, {300, 512});
    const AActor& behind = SpawnDummy(level, {400, 512});

    P_FireHitscan(level.Player(), 0, HitscanRange, 0, 7);
    EXPECT_EQ(barrel.health, barrel.info->hitPoints - 7);
    EXPECT_EQ(DamageTo(behind), 0);
    EXPECT_EQ(level.Count(ActorType::Puff), 1);
    EXPECT_EQ(level.Count(ActorType::Blood), 0);
    // The hit only sets the floor moving; tics must run before its height changes.
    level.Run(5);
    EXPECT_EQ(level.SectorTagged(1).floorHeight, Units(16));
}

TEST(Rail, PiercesEverythingUpToTheFirstInvulnerableActor) {
    TestLevel level(Arena());
    std::vector<AActor*> row;
    for (const int x : {300, 400, 500, 600}) row.push_back(&SpawnDummy(level, {x, 512}));
    row[2]->flags2.Set(ActorFlag2::INVULNERABLE);
    P_FireRail(level.Player(), 50, 0);
    // The damage comes out as 50, 50, 0, 0: the third dummy is unhurt and also shields the fourth.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DamageTo(*row[i]), i < 2 ? 50 : 0);
    EXPECT_EQ(level.Count(ActorType::Blood), 2);
}

TEST(Rail, WorksTheLinesItPassesAndEndsAtATooHighSill) {
    // The line at x = 200 lies before the sill at 228 and works in both rounds. The one at 300
    // lies behind it and works only when the sill is 0 and lets the rail through.
    for (const int sill : {0, 40}) {
        content::MapBuilder map = Arena();
        map.Room(Box(900, 900, 960, 960), {.tag = 1});
        map.Room(Box(900, 0, 960, 60), {.tag = 2});
        map.Room(Box(228, 0, 244, 1024), {.floor = sill});  // the rail flies at a height of 36
        map.Line({200, 400}, {200, 600}).On(LineActivation::ProjectileCross, LineSpecial::FloorUpBy, {1, 64, 16});
        map.Line({300, 400}, {300, 600}).On(LineActivation::ProjectileCross, LineSpecial::FloorUpBy, {2, 64, 16});
        TestLevel level(map);
        const AActor& dummy = SpawnDummy(level, {400, 512});
        P_FireRail(level.Player(), 50, 0);
        level.Run(5);
        EXPECT_EQ(level.SectorTagged(1).floorHeight, Units(16)) << sill;
        EXPECT_EQ(level.SectorTagged(2).floorHeight, Units(sill == 0 ? 16 : 0)) << sill;
        EXPECT_EQ(DamageTo(dummy), sill == 0 ? 50 : 0) << sill;
    }
}

// Near the far edge of a map 30000 units wide, where the full reach of a shot lies past the largest coordinate.
TEST(Rail, HitsWhatAHitscanHitsNearTheFarEdgeOfAVastMap) {
    struct Case {
        content::Outline room;
        content::Point shooter, target;
        int degrees;
    };
    // The targets stand 60 units ahead, or about 64 on the diagonal (45 by 45), so the hit itself
    // is easy and what is put to the test is the far end of the shot.
    const Case cases[] = {
        {Box(0, 0, 30000, 512), {29000, 256}, {29060, 256}, 0},
        {Box(-30000, 0, 0, 512), {-28970, 256}, {-29030, 256}, 180},
        {Box(0, 0, 512, 30000), {256, 29000}, {256, 29060}, 90},
        {Box(0, 0, 32000, 512), {31470, 256}, {31530, 256}, 0},
        {Box(0, 0, 30000, 30000), {29040, 29040}, {29085, 29085}, 45},
        {Box(0, -32000, 512, 0), {256, -30970}, {256, -31030}, 270},
    };
    for (const auto& [room, shooter, target, degrees] : cases) {
        content::MapBuilder map;
        map.Room(room);
        map.PlayerStart(1, shooter, degrees);
        TestLevel level(map);
        const AActor& dummy = SpawnDummy(level, target);

        P_FireHitscan(level.Player(), level.Player().angle, HitscanRange, 0, 7);
        EXPECT_EQ(DamageTo(dummy), 7) << degrees;
        // The rail goes by the shooter's own facing, so its 0 is not a direction as the hitscan's
        // angle is. Damage adds up on the same dummy: 7 + 50 = 57.
        P_FireRail(level.Player(), 50, 0);
        EXPECT_EQ(DamageTo(dummy), 57) << degrees;
    }
}

// The length of the wall times the length of the shot passes what the products of a 32-bit intercept hold.
TEST(Hitscan, StopsAtALongWallAndSoDoesTheRail) {
    for (const int length : {1000, 6000, 30000}) {
        content::MapBuilder map;
        map.Room(Box(0, 0, length + 200, length + 200));
        map.Pillar(Box(1000, 100, 1100, 100 + length));
        map.PlayerStart(1, {100, 100 + length / 2});
        TestLevel level(map);
        const AActor& dummy = SpawnDummy(level, {1200, 100 + length / 2});

        P_FireHitscan(level.Player(), 0, HitscanRange, 0, 7);
        ASSERT_EQ(level.Count(ActorType::Puff), 1) << length;
        EXPECT_NEAR(FixedToFloat(level.First(ActorType::Puff).x), 996, 1) << length;
        P_FireRail(level.Player(), 50, 0);
        EXPECT_EQ(DamageTo(dummy), 0) << length;
    }
}

TEST(Splash, FallsOffWithDistanceAndPushesAway) {
    TestLevel level(Arena());
    AActor& spot = level.Spawn(ActorType::Puff, {98, 512});
    spot.z = Units(-12);  // 30 aside of the player's middle and 40 below it

    P_SplashDamage(spot, nullptr, 70);
    // The blast is 50 units away, the long side of a 30 by 40 triangle, so 70 - 50 = 20 points get
    // through. The push is offset times points times 350, with the upward part halved here: 210000
    // aside and 140000 up.
    EXPECT_EQ(level.Player().health, 80);
    EXPECT_EQ(level.Player().velX, 30 * 20 * 350);
    EXPECT_EQ(level.Player().velZ, 40 * 20 * 350 / 2);

    C_LookupCVar("splashfactor")->SetAtOnce("2");
    level.PlacePlayer({128, 512});
    P_SplashDamage(spot, &level.Player(), 70);
    // With the factor at 2 the same blast costs 40, taking 80 down to 40, and the upward push is
    // 280000, twice the first.
    EXPECT_EQ(level.Player().health, 40);
    EXPECT_EQ(level.Player().velZ, 40 * 20 * 350);
}

TEST(Splash, SparesBossesAndWhatIsBehindAWall) {
    content::MapBuilder map = Arena();
    // Both dummies are 70 units from the blast, so the pillar is what sets them apart; the boss is
    // nearer still, at 40.
    map.Pillar(Box(530, 400, 540, 600));
    TestLevel level(map);
    const AActor& boss = level.Spawn(ActorType::Juggernaut, {460, 500});
    const AActor& sheltered = SpawnDummy(level, {570, 500});
    const AActor& exposed = SpawnDummy(level, {500, 570});
    P_SplashDamage(level.Spawn(ActorType::Puff, {500, 500}), nullptr, 128);
    EXPECT_EQ(boss.health, boss.info->hitPoints);
    EXPECT_EQ(DamageTo(sheltered), 0);
    EXPECT_GT(DamageTo(exposed), 0);
    EXPECT_EQ(exposed.velY, 0) << "it has no mass to push";
}

TEST(Splash, BarrelsGoByAxisDistanceAndSetOneAnotherOff) {
    TestLevel level(Arena());
    AActor& first = level.Spawn(ActorType::Barrel, {400, 500});
    level.Spawn(ActorType::Barrel, {500, 500});
    const AActor& dummy = SpawnDummy(level, {330, 440});
    P_InflictDamage(first, nullptr, nullptr, 100);
    level.Run(Seconds(3));
    // The dummy is 70 and 60 away along the axes; the larger, less 20 for the radius, leaves 50
    // and so 78 points, where the straight distance of 92 would give fewer. The second barrel, 170
    // away, is too far to add to it.
    EXPECT_EQ(DamageTo(dummy), 128 - (70 - 20));
    EXPECT_EQ(level.Count(ActorType::Barrel), 0);
}

TEST(Use, WorksALineFromItsFrontOnlyAndWithinReach) {
    content::MapBuilder map = Arena();
    map.Room(Box(900, 900, 960, 960), {.tag = 1});
    map.Line({500, 600}, {500, 400}).Use(LineSpecial::FloorUpBy, {1, 64, 16});
    // The line runs south, so its front faces west. From 440 it is 60 units away and works, from
    // 430 it is 70 and out of reach, and from 540 it is only 40 but approached from behind.
    const struct {
        int x, facing;
        bool works;
    } cases[] = {{440, 0, true}, {430, 0, false}, {540, 180, false}};
    for (const auto& each : cases) {
        TestLevel level(map);
        level.PlacePlayer({each.x, 500}, each.facing);
        level.Use();
        EXPECT_EQ(level.SectorTagged(1).floorHeight > 0, each.works) << each.x;
    }
}

// Near the largest coordinates, where the whole reach of a use would pass them.
TEST(Use, WorksALineByTheFarEdgeOfTheCoordinates) {
    content::MapBuilder map;
    map.Room(Box(32000, 0, 32767, 512));
    map.Room(Box(32100, 1000, 32160, 1060), {.tag = 1});
    map.Line({32766, 300}, {32766, 200}).Use(LineSpecial::FloorUpBy, {1, 64, 16});
    map.PlayerStart(1, {32100, 256});
    // From 32710 the line is 56 units away, yet a reach of 60 would already end at 32770, past
    // 32767.
    for (const int x : {32710, 32740}) {
        TestLevel level(map);
        level.PlacePlayer({x, 250}, 0);
        level.Use();
        EXPECT_GT(level.SectorTagged(1).floorHeight, 0) << x;
    }
}

TEST(Crushing, HurtsTheLivingGrindsTheDeadAndDestroysWhatWasDropped) {
    content::MapBuilder map = Arena();
    map.Room(Box(400, 400, 600, 600), {.tag = 1});
    TestLevel level(map);
    AActor& corpse = level.Spawn(ActorType::Sentry, {450, 450});
    P_InflictDamage(corpse, nullptr, nullptr, corpse.health);
    const AActor& straddling = SpawnDummy(level, {390, 500});
    AActor& departed = SpawnDummy(level, {550, 550});
    // Moved out after standing inside, which would show up a sector that still counts it among
    // what it touches.
    level.Place(departed, {370, 560});
    ASSERT_EQ(level.Count(ActorType::Clip), 1);

    Sector& press = level.SectorTagged(1);
    press.ceilingHeight = Units(8);
    // The clock is set by hand because the damage goes by it: eight tics bring two blows of 10,
    // and blood twice.
    for (LevelTime = 1; LevelTime <= 8; ++LevelTime) EXPECT_TRUE(P_SectorHeightChanged(press, 10));
    EXPECT_EQ(DamageTo(straddling), 20);
    EXPECT_EQ(DamageTo(departed), 0);
    EXPECT_EQ(level.Count(ActorType::Blood), 2);
    EXPECT_EQ(IdOf(*corpse.state), StateId::Gibs);
    EXPECT_EQ(corpse.radius, 0);
    EXPECT_EQ(level.Count(ActorType::Clip), 0);

    // 56 is a dummy's full height, so nothing is squeezed any more.
    press.ceilingHeight = Units(56);
    EXPECT_FALSE(P_SectorHeightChanged(press, 10));
}

TEST(ChaseCamera, StandsBehindThePlayerAndKeepsOutOfWallsAndCeilings) {
    TestLevel level(Arena({.ceiling = 64}));
    CameraPosition camera = P_PlaceChaseCamera(level.Player());
    EXPECT_NEAR(FixedToFloat(camera.x), 128 - 90, 0.1);
    EXPECT_NEAR(FixedToFloat(camera.z), 48, 0.1);

    level.Player().pitch = Degrees(45);
    camera = P_PlaceChaseCamera(level.Player());
    // At 45 degrees the camera rises as much as it goes back. From 48 up to the ceiling at 64 is
    // 16, so it also stops 16 behind the player.
    EXPECT_NEAR(FixedToFloat(camera.x), 128 - 16, 0.2);
    EXPECT_LT(camera.z, Units(64));

    level.Player().pitch = 0;
    level.PlacePlayer({40, 512});
    // The wall is 40 behind, less than the 90 wanted, and the camera stays a sixteenth of 90,
    // about 5.6 units, clear of it.
    EXPECT_NEAR(FixedToFloat(P_PlaceChaseCamera(level.Player()).x), 90.0 / 16, 0.1);
}

TEST(ChaseCamera, StaysInTheRoomByTheFarEdgeOfTheCoordinates) {
    content::MapBuilder map;
    map.Room(Box(32000, 32000, 32767, 32767));
    map.PlayerStart(1, {32500, 32500});
    // The camera backs away from the facing, here towards the edge: 32740 + 90 = 32830 would pass
    // 32767.
    for (const auto& [x, y, facing] : {std::tuple{32740, 32500, 180}, {32500, 32740, 270}, {32740, 32740, 225}}) {
        TestLevel vast(map);
        vast.PlacePlayer({x, y}, facing);
        const CameraPosition camera = P_PlaceChaseCamera(vast.Player());
        EXPECT_GE(camera.x, Units(32000)) << x << ", " << y;
        EXPECT_GE(camera.y, Units(32000)) << x << ", " << y;
        EXPECT_GT(camera.x, vast.Player().x - FixedOne) << x << ", " << y;
        EXPECT_GT(camera.y, vast.Player().y - FixedOne) << x << ", " << y;
        EXPECT_LT(camera.x, Units(32767)) << x << ", " << y;
        EXPECT_LT(camera.y, Units(32767)) << x << ", " << y;
    }
}

}  // namespace

/*
 * Checks how actors move through a level: thrust and friction, steps and blocking lines, sliding,
 * falling, water and missiles. Many tests take the two-room map from Threshold and change one room
 * or the line between them. Actors are spawned through the level, or through Hurl when they need a
 * height and a speed. A test then probes or moves an actor directly with calls such as
 * P_ProbePosition and P_AttemptMove, or lets Run play whole tics. Several work near the largest
 * coordinates, where a sum that leaves the fixed-point range would wrap to the opposite sign.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/text/strings.h"
#include "play/actors/missiles.h"
#include "play/movement/motion.h"
#include "play/movement/position.h"
#include "play/movement/sliding.h"
#include "support/test_level.h"
#include "world/bot_record.h"

namespace {

using content::Box;
using content::MapBuilder;
using content::RoomStyle;

// Two rooms that meet at x = 256, with the player in the western one, facing east.
MapBuilder Threshold(RoomStyle east = {}, RoomStyle west = {}) {
    MapBuilder map;
    // The order of these two calls fixes the sector numbers, 0 for the west and 1 for the east,
    // which tests rely on in Between(0, 1) and Sectors[1].
    map.Room(Box(0, 0, 256, 512), std::move(west));
    map.Room(Box(256, 0, 1024, 512), std::move(east));
    map.PlayerStart(1, {64, 256});
    return map;
}

// Speeds are in whole units a tic, and a caller that wants movement along y sets velY afterwards.
// The new actor isn't handed to the level or deleted here: once constructed it takes part in the
// tics by itself.
AActor& Hurl(ActorType type, content::Point at, int z, int velX, int velZ = 0) {
    AActor& actor = *new AActor(Units(at.x), Units(at.y), Units(z), type);
    actor.velX = Units(velX);
    actor.velZ = Units(velZ);
    return actor;
}

double InUnits(FixedPoint value) { return static_cast<double>(value) / FixedOne; }

TEST(Walking, ReachesTheSpeedWhereThrustAndFrictionBalanceThenCoastsToAStop) {
    TestLevel level(Threshold());
    level.Run(Seconds(2), {.forward = WalkMove});
    const double thrust = 25.0 / 32;
    const double friction = 0.90625;
    // A tic adds the thrust and friction then scales the sum, so at balance v = (v + t) * f, which
    // gives v = t * f / (1 - f): 0.78125 * 0.90625 / 0.09375, about 7.55 units a tic.
    EXPECT_NEAR(InUnits(level.Player().velX), thrust * friction / (1 - friction), 0.02);
    EXPECT_NE(IdOf(*level.Player().state), StateId::PlayerStand);

    level.RunUntil([&] { return level.Player().velX == 0; });
    EXPECT_EQ(IdOf(*level.Player().state), StateId::PlayerStand);
}

TEST(Walking, IsLimitedToThirtyUnitsATic) {
    TestLevel level(Threshold());
    level.Player().velX = Units(40);
    level.Run();
    EXPECT_EQ(level.Player().x, Units(64 + 30));
}

// Along the far edges of a map whose coordinates span 32767 units, the search for actors in the way reaches past them.
TEST(Walking, IsStoppedByAThingAlongEachEdgeOfAVastMap) {
    struct Case {
        content::Outline room;
        content::Point from, barrel;
    };
    // The rooms run from -16000 to 16767, the full 32767. The player starts 17 units from an edge
    // with a radius of 16, so its box nearly touches that edge, and the barrel lies 100 units
    // further along it.
    const Case cases[] = {
        {Box(-16000, 0, 16767, 512), {16750, 100}, {16750, 200}},
        {Box(-16000, 0, 16767, 512), {-15983, 100}, {-15983, 200}},
        {Box(0, -16000, 512, 16767), {100, 16750}, {200, 16750}},
        {Box(0, -16000, 512, 16767), {100, -15983}, {200, -15983}},
    };
    for (const auto& [room, from, at] : cases) {
        MapBuilder map;
        map.Room(room);
        map.PlayerStart(1, from);
        TestLevel level(map);
        const AActor& barrel = level.Spawn(ActorType::Barrel, at);
        AActor& player = level.Player();
        (from.x == at.x ? player.velY : player.velX) = Units(20);
        level.Run(10);
        const FixedPoint gap = from.x == at.x ? barrel.y - player.y : barrel.x - player.x;
        EXPECT_GE(gap, player.radius + barrel.radius) << from.x << ", " << from.y;
    }
}

// Sliding along the walls of a corner at the largest coordinates, the tries to move along one axis alone reach past
// them.
TEST(Walking, StaysInsideACornerOnTheLargestCoordinates) {
    for (const auto& [velX, velY] : {std::pair{30, 30}, std::pair{30, 5}, std::pair{5, 30}, std::pair{30, -30}}) {
        MapBuilder map;
        map.Room(Box(32000, 32000, 32767, 32767));
        // The centre is 27 units from two of the walls, so a step of 30 aims at 32770, beyond what
        // a coordinate can hold. A wrapped result would be negative and fail the lower bounds
        // below.
        map.PlayerStart(1, {32740, 32740});
        TestLevel level(map);
        AActor& player = level.Player();
        player.velX = Units(velX);
        player.velY = Units(velY);
        for (int tic = 0; tic < 6; ++tic) {
            level.Run();
            SCOPED_TRACE(Format("moving by %d, %d, tic %d", velX, velY, tic));
            EXPECT_GE(player.x, Units(32000));
            EXPECT_GE(player.y, Units(32000));
            EXPECT_LE(player.x, Units(32767) - player.radius);
            EXPECT_LE(player.y, Units(32767) - player.radius);
        }
    }
}

TEST(Walking, IsSlipperyOnIce) {
    MapBuilder map = Threshold({}, {.special = SECTOR_Friction, .tag = 1});
    map.Line({0, 0}, {64, 0}).Special(LineSpecial::Friction, {1, 200});
    TestLevel level(map);
    EXPECT_GT(P_FrictionAt(level.Player()), DefaultFriction);
    // The centre is four units past the border, but with a radius of 16 the box reaches back to
    // 244. At 300 it reaches back only to 284.
    level.PlacePlayer({260, 256});
    EXPECT_GT(P_FrictionAt(level.Player()), DefaultFriction) << "part of the body is still over it";
    level.PlacePlayer({300, 256});
    EXPECT_EQ(P_FrictionAt(level.Player()), DefaultFriction);
}

TEST(Moves, ObeyStepsLedgesHeadroomAndBlockingLines) {
    using enum ActorType;
    using namespace content::line_flag;
    constexpr int BlocksEverything = 0x8000;
    // The rows sit on both sides of a limit: a step up of 24 passes and 25 fails, a gap of 56
    // holds the player and 55 doesn't, and a sentry accepts a drop of 24 but not 25. floatOk tells
    // whether the gap is high enough whatever the step, so it stays true at 25, but a line that
    // blocks makes it false.
    const struct {
        ActorType type;
        int floor;
        int ceiling;
        int lineFlags;
        bool moves;
        bool floatOk;
    } cases[] = {
        {Player, 24, 128, 0, true, true},         {Player, 25, 128, 0, false, true},
        {Player, 0, 56, 0, true, true},           {Player, 0, 55, 0, false, false},
        {Player, -99, 128, 0, true, true},        {Sentry, -24, 128, 0, true, true},
        {Sentry, -25, 128, 0, false, true},       {Drifter, -99, 128, 0, true, true},
        {Player, 0, 128, Blocking, false, false}, {Player, 0, 128, BlockMonsters, true, true},
        {Bot, 0, 128, BlockMonsters, true, true}, {Sentry, 0, 128, BlockMonsters, false, false},
        {Rocket, 0, 128, Blocking, true, true},   {Rocket, 0, 128, BlocksEverything, false, false},
    };
    for (const auto& c : cases) {
        MapBuilder map = Threshold({.floor = c.floor, .ceiling = c.ceiling});
        map.Between(0, 1).Flags(c.lineFlags);
        TestLevel level(map);
        AActor& actor = c.type == Player ? level.Player() : level.Spawn(c.type, {200, 100});
        const PositionResult move = P_AttemptMove(actor, Units(256), actor.y);
        EXPECT_EQ(move.succeeded, c.moves) << "case " << &c - cases;
        EXPECT_EQ(move.FloatOk, c.floatOk) << "case " << &c - cases;
    }
}

TEST(Moves, ReportOnlyTheirOwnBlockingLine) {
    TestLevel level(Threshold());
    const PositionResult atWall = P_ProbePosition(level.Player(), Units(8), Units(256));
    EXPECT_FALSE(atWall);
    EXPECT_NE(atWall.BlockingLine, nullptr);

    // Its bottom at 70 is above the player's height of 56, and no tic runs in which it could fall.
    level.Spawn(ActorType::Barrel, {150, 256}).z = Units(70);
    const PositionResult atBarrel = P_ProbePosition(level.Player(), Units(150), Units(256));
    EXPECT_FALSE(atBarrel) << "solid things block at any height";
    EXPECT_EQ(atBarrel.BlockingLine, nullptr);
}

TEST(Moves, KeepBotsOutOfSectorsThatKillTheirTeam) {
    TestLevel level(Threshold({.tag = TagKillsBlueTeam}));
    AActor& bot = level.Spawn(ActorType::Bot, {200, 100});
    EXPECT_TRUE(P_ProbePosition(bot, Units(300), bot.y));
    Bots[0].team = "Blue";
    EXPECT_FALSE(P_ProbePosition(bot, Units(300), bot.y));
}

TEST(Moves, ActivateLinesByWhoCrossesOrBumpsThem) {
    using enum LineActivation;
    // Push needs a line that stops the player, so on an open line it does nothing. A barrel
    // crosses without setting off what a player's crossing would.
    const struct {
        ActorType type;
        LineActivation trigger;
        bool blocking;
        bool activates;
    } cases[] = {
        {ActorType::Player, Cross, false, true},           {ActorType::Player, Push, true, true},
        {ActorType::Player, Push, false, false},           {ActorType::Sentry, MonsterCross, false, true},
        {ActorType::Rocket, ProjectileCross, false, true}, {ActorType::Barrel, Cross, false, false},
    };
    for (const auto& c : cases) {
        MapBuilder map = Threshold({.light = 10, .tag = 1});
        // Must be a reference, or Blocking would change a copy and leave the line in the map open.
        auto& line = map.Between(0, 1).On(c.trigger, LineSpecial::SetLight, {1, 99}).Monsters();
        if (c.blocking) line.Blocking();
        TestLevel level(map);
        AActor& actor = c.type == ActorType::Player ? level.Player() : level.Spawn(c.type, {250, 100});
        P_AttemptMove(actor, Units(260), actor.y);
        EXPECT_EQ(level.SectorTagged(1).lightLevel == 99, c.activates) << "case " << &c - cases;
    }
}

TEST(Moves, StopActivatingLinesOnceTheActorIsTeleported) {
    MapBuilder map = Threshold({.tag = 1});
    // Both lines lie within the one step from 126 to 136, and both destinations have x 600, so the
    // position check holds whichever line is met first.
    map.Line({128, 300}, {128, 200}).Walk(LineSpecial::Teleport, {1});
    map.Line({132, 300}, {132, 200}).Walk(LineSpecial::Teleport, {2});
    map.Thing(ActorType::TeleportDestination, {600, 100}).Id(1);
    map.Thing(ActorType::TeleportDestination, {600, 400}).Id(2);
    TestLevel level(map);
    level.PlacePlayer({126, 256});

    EXPECT_TRUE(P_AttemptMove(level.Player(), Units(136), Units(256)));
    EXPECT_EQ(level.Player().x, Units(600));
    // A walk line loses its special once used, so one left over means the other line never fired.
    EXPECT_EQ(std::ranges::count(Lines, LineSpecial::Teleport, &Line::special), 1);
}

TEST(Moves, KeepTheirOwnTestWhenAPickupRunsAnother) {
    MapBuilder map = Threshold({.floor = 16});
    // Taking the bonus spawns a barrel at (64, 64), which runs a second position test in the
    // middle of the player's own. At x 250 the player's box reaches 266, onto the eastern floor at
    // 16; the barrel's floor is at 0, and that is what would show below if the two tests shared
    // their results.
    map.Thing(ActorType::HealthBonus, {250, 256}).Special(LineSpecial::Spawn, {1, ActorType::Barrel});
    map.Thing(ActorType::MapSpot, {64, 64}).Id(1);
    TestLevel level(map);

    const PositionResult move = P_AttemptMove(level.Player(), Units(250), Units(256));
    EXPECT_TRUE(move);
    EXPECT_EQ(level.Count(ActorType::Barrel), 1);
    EXPECT_EQ(level.Player().floorZ, Units(16));
    EXPECT_EQ(move.TestFloorZ, Units(16));
}

TEST(Moves, RelocationKillsOnlyWhenAllowed) {
    TestLevel level(Threshold());
    AActor& monster = level.Spawn(ActorType::Sentry, {500, 100});
    const AActor& other = level.Spawn(ActorType::Warden, {600, 100});
    EXPECT_FALSE(P_RelocateThing(monster, other.x, other.y, 0, false));
    EXPECT_TRUE(P_RelocateThing(monster, other.x, other.y, Units(60), false)) << "above its head";
    EXPECT_GT(other.health, 0);
    // A player kills what is in its place even though the last argument forbids it. The sentry
    // left at height 60 isn't in the way, since the player is 56 tall.
    EXPECT_TRUE(P_RelocateThing(level.Player(), other.x, other.y, 0, false));
    EXPECT_LE(other.health, 0);
}

TEST(Moves, AWallBetweenBlocksThePath) {
    MapBuilder map = Threshold();
    map.Pillar(Box(100, 200, 120, 300));
    TestLevel level(map);
    EXPECT_TRUE(P_LineBlocksPath(level.Player(), Units(110), Units(260)));
    level.PlacePlayer({200, 100});
    EXPECT_FALSE(P_LineBlocksPath(level.Player(), Units(300), Units(110)));
}

TEST(Sliding, FollowsStraightAndSlantedWalls) {
    TestLevel straight(Threshold());
    straight.PlacePlayer({64, 480}, 45);
    straight.Run(Seconds(1), {.forward = RunMove});
    EXPECT_NEAR(InUnits(straight.Player().y), 512 - 16, 1);
    EXPECT_GT(straight.Player().x, Units(300));

    MapBuilder map;
    map.Room({{0, 0}, {256, 0}, {1024, 768}, {0, 768}});
    map.PlayerStart(1, {200, 64});
    TestLevel slanted(map);
    slanted.Run(Seconds(1), {.forward = RunMove});
    const AActor& player = slanted.Player();
    EXPECT_GT(player.y, Units(150));
    // The wall runs along x - y = 256. The box touches it with its corner at (x + 16, y - 16), so
    // x - y + 32 = 256 and the difference settles at 224.
    EXPECT_NEAR(InUnits(player.x - player.y), 256 - 32, 2) << "the corner of its box runs along the wall";
}

TEST(Falling, GathersAUnitATicAndDipsTheViewOnlyAboveEightUnits) {
    TestLevel level(Threshold({}, {.ceiling = 512}));
    AActor& player = level.Player();
    player.z = Units(100);
    level.Run(4);
    // The first tic only builds up a speed of 2, and later ones add 1 each: the falls are 0, 2, 3
    // and 4, and the speed left is 5.
    EXPECT_EQ(player.z, Units(100 - 2 - 3 - 4));
    EXPECT_EQ(player.velZ, Units(-5));

    for (const FixedPoint speed : {Units(8), Units(8) + 1}) {
        player.z = Units(1);
        player.velZ = -speed;
        level.Run();
        EXPECT_EQ(player.z, 0);
        EXPECT_EQ(level.Record().jumpTics, 7);
        EXPECT_EQ(level.Record().viewHeightDelta<0, speed> Units(8));
    }
}

TEST(Falling, FollowsTheSectorsAndTheActorsGravity) {
    TestLevel level(Threshold());
    Sectors[1].gravity = 0.5f;
    const AActor& barrel = Hurl(ActorType::Barrel, {500, 100}, 60, 0);
    AActor& light = Hurl(ActorType::Barrel, {100, 100}, 60, 0);
    light.flags2.Set(ActorFlag2::LOGRAV);
    level.Run(2);
    // From rest the first tic counts double and the next adds a single share: 1 + 1/2 at half
    // gravity. LOGRAV leaves an eighth, so 2/8 + 1/8.
    EXPECT_EQ(barrel.velZ, -(FixedOne + FixedOne / 2));
    EXPECT_EQ(light.velZ, -(FixedOne / 4 + FixedOne / 8));
}

// A script's Launch and Lob give vertical speeds from FixedMin up to 8191 short of FixedMax.
TEST(Falling, AThingFlungAsFastAsAScriptCanMeetsTheCeilingOrTheFloor) {
    struct Case {
        int floor, ceiling;
        FixedPoint velZ;
        bool upAgainstTheCeiling;
    };
    // From a floor at 100 the upward sum of height and speed passes 32767; wrapped, it would put a
    // thing flung up on the floor. From -20000 the sum still fits, at about 12767, and has to be
    // stopped by the ceiling at 12000.
    const Case cases[] = {
        {0, 128, FixedMax - 8191, true},        {100, 228, FixedMax - 8191, true}, {-100, 28, FixedMin, false},
        {-20000, 12000, FixedMax - 8191, true}, {-20000, 12000, FixedMin, false},
    };
    for (const auto& [floor, ceiling, velZ, upAgainstTheCeiling] : cases) {
        MapBuilder map;
        map.Room(Box(0, 0, 256, 256), {.floor = floor, .ceiling = ceiling});
        map.PlayerStart(1, {64, 64});
        TestLevel level(map);
        AActor& barrel = level.Spawn(ActorType::Barrel, {192, 192});
        barrel.velZ = velZ;
        level.Run();
        EXPECT_EQ(barrel.z, upAgainstTheCeiling ? barrel.ceilingZ - barrel.height : barrel.floorZ)
            << floor << " " << velZ;
    }
}

TEST(Falling, APlayerComesToRestOnAThing) {
    TestLevel level(Threshold({}, {.ceiling = 256}));
    AActor& barrel = level.Spawn(ActorType::Barrel, {64, 256});
    level.Player().z = Units(100);
    level.Run(Seconds(2));
    EXPECT_EQ(level.Player().z, barrel.Top());
    EXPECT_TRUE(level.Player().Has(ActorFlag2::ONMOBJ));

    barrel.Remove();
    level.Run(Seconds(1));
    EXPECT_EQ(level.Player().z, 0);
    EXPECT_FALSE(level.Player().Has(ActorFlag2::ONMOBJ));
}

TEST(Water, IsAsDeepAsTheHeightSourcesFloorAndSlowsSinking) {
    TestLevel level(Threshold());
    Sectors[0].heightSource = &Sectors[1];
    Sectors[1].waterZone = 1;
    using enum WaterLevel;
    // The surface is the floor of sector 1. The player is 56 tall: water up to its middle at 28 is
    // still Feet, 29 is past it, and 56 covers the head.
    for (const auto& [surface, expected] : {std::pair{0, Dry}, {28, Feet}, {29, Waist}, {55, Waist}, {56, Head}}) {
        Sectors[1].floorHeight = Units(surface);
        level.Run();
        EXPECT_EQ(level.Player().waterLevel, expected) << surface;
    }

    Sectors[1].floorHeight = Units(128);
    level.Player().z = Units(60);
    level.Run(Seconds(1));
    EXPECT_EQ(level.Player().velZ, -FixedOne / 2);
}

TEST(Water, ASwimmerWhoPushesAgainstTheBankIsLifted) {
    // The eastern floor is both the bank and the water's surface, 40 above the bottom. That is
    // more than a step of 24, so the player stops at 256 - 16 = 240, and only the lift gets it
    // higher.
    TestLevel level(Threshold({.floor = 40}));
    Sectors[0].heightSource = &Sectors[1];
    Sectors[1].waterZone = 1;
    level.RunUntil([&] { return level.Player().z > 0; }, {.forward = RunMove});
    EXPECT_NEAR(level.Player().x, Units(240), Units(1));
    EXPECT_EQ(level.Player().z, Units(7) / 2);
}

TEST(Corpses, SlideOnUntilTheyDropOffALedge) {
    TestLevel level(Threshold({}, {.floor = 64}));
    // The centre is one unit beyond the ledge while part of the box still rests on the high floor.
    // The corpse must keep sliding as long as it overhangs, or it would stay up there.
    AActor& corpse = level.Spawn(ActorType::DeadSentry, {257, 100});
    corpse.flags.Set(ActorFlag::CORPSE | ActorFlag::DROPOFF);
    corpse.z = Units(64);
    corpse.velX = FixedOne / 2;  // friction would stop it within six units
    level.Run(Seconds(3));
    EXPECT_EQ(corpse.z, 0);
}

TEST(Floaters, MakeForTheHeightOfATargetThatIsNear) {
    // The drifter changes height only when the distance is less than three times the difference in
    // height: 3 * 42 = 126, so at 125 it sinks by 4 and at 126 it stays.
    for (const auto& [distance, sinks] : {std::pair{125, true}, {126, false}}) {
        TestLevel level(Threshold());
        AActor& drifter = level.Spawn(ActorType::Drifter, {64 + distance, 256});
        drifter.z = Units(70);  // 42 above where it would like to be
        drifter.target = &level.Player();
        P_MoveActorZ(drifter);
        EXPECT_EQ(drifter.z, Units(sinks ? 66 : 70));
    }
}

TEST(FloatingItems, BobAroundTheirHeight) {
    ActorTypeInfoTable[ActorType::Candle].flags2.Set(ActorFlag2::FLOATBOB);
    MapBuilder map = Threshold({.floor = 10});
    map.Thing(ActorType::Candle, {500, 100}).Height(16);
    TestLevel level(map);

    std::vector<FixedPoint> heights;
    for (int tic = 0; tic < 64; ++tic) {
        level.Run();
        heights.push_back(level.First(ActorType::Candle).z);
    }
    // The middle is 10 + 16 = 26 and the swing 8. The top stays one fixed-point step short of 34.
    EXPECT_EQ(std::ranges::min(heights), Units(26 - 8));
    EXPECT_EQ(std::ranges::max(heights), Units(26 + 8) - 1);
}

TEST(MissileFlight, EndsAtWallsAndPlanesButVanishesIntoTheSky) {
    const RoomStyle open{.ceilingFlat = content::SkyFlat};
    // At height 100 a missile flying east meets the wall above a ceiling at 64. It vanishes there
    // when both ceilings are sky; with an ordinary one in the east it explodes, as it does on the
    // floor.
    const struct {
        RoomStyle east;
        int velX;
        int velZ;
        bool vanishes;
    } cases[] = {
        {open.Heights(0, 64), 20, 0, true},
        {RoomStyle{}.Heights(0, 64), 20, 0, false},
        {{}, 0, 20, true},
        {{}, 0, -20, false},
    };
    for (const auto& c : cases) {
        TestLevel level(Threshold(c.east, open));
        // Null means it was removed without exploding; an exploded one is still there but has lost
        // its MISSILE flag.
        const ActorRef missile = &Hurl(ActorType::PlasmaBall, {200, 100}, 100, c.velX, c.velZ);
        level.RunUntil([&] { return !missile || !missile->Has(ActorFlag::MISSILE); });
        EXPECT_EQ(!missile, c.vanishes) << "case " << &c - cases;
    }
}

TEST(MissileFlight, EndsAtAWallOnTheLargestCoordinates) {
    MapBuilder map;
    map.Room(Box(32000, 32000, 32767, 32767));
    map.PlayerStart(1, {32100, 32100});
    TestLevel level(map);
    for (const auto& [velX, velY] : {std::pair{30, 0}, std::pair{0, 30}, std::pair{30, 30}}) {
        AActor& rocket = Hurl(ActorType::Rocket, {32755, 32755}, 32, velX);
        rocket.velY = Units(velY);
        level.Run();
        EXPECT_GE(rocket.x, Units(32000)) << velX << ", " << velY;
        EXPECT_GE(rocket.y, Units(32000)) << velX << ", " << velY;
        EXPECT_EQ(rocket.velX, 0);
    }
}

// Launch gives a missile the vertical speed that a script asks for, and its start moves it half of that at once.
TEST(MissileFlight, LaunchedAsFastAsAScriptCanItStartsOnItsOwnSideOfTheFloor) {
    for (const int floor : {19000, -21000}) {
        MapBuilder map;
        map.Room(Box(0, 0, 512, 512), {.floor = floor, .ceiling = floor + 2000});
        map.PlayerStart(1, {64, 64});
        TestLevel level(map);
        const FixedPoint velZ = floor > 0 ? FixedMax - 8191 : FixedMin;
        AActor& rocket = Hurl(ActorType::Rocket, {256, 256}, floor + 1000, 0);
        rocket.velZ = velZ;
        // Half the speed is about 16384, so from 20000 the start aims at 36384, which would wrap
        // to below the floor. The height must end up beyond the ceiling instead, so that the next
        // tic finds the plane on the right side.
        P_CheckMissileStart(rocket);
        EXPECT_EQ(rocket.z > rocket.ceilingZ, floor > 0) << floor;
        EXPECT_EQ(rocket.z < rocket.floorZ, floor < 0) << floor;
        level.Run();
        EXPECT_GE(rocket.z, rocket.floorZ) << floor;
        EXPECT_LE(rocket.Top(), rocket.ceilingZ) << floor;
    }
}

TEST(MissileFlight, OneWithoutADeathStateIsGoneForGood) {
    TestLevel level(Threshold({.floor = 128}));
    ActorTypeInfoTable[ActorType::PlasmaBall].deathState = StateId::None;
    Hurl(ActorType::PlasmaBall, {235, 100}, 50, 30);
    level.Run(2);
    EXPECT_EQ(level.Count(ActorType::PlasmaBall), 0);
    // The player is the one actor left in the list, so the missile was unlinked and the rest of
    // its move didn't link it again.
    EXPECT_EQ(Sectors[0].thingList, &level.Player());
    EXPECT_EQ(level.Player().sectorNext, nullptr);
}

TEST(MissileFlight, BouncesLoseSpeed) {
    TestLevel level(Threshold({.floor = 128}));
    AActor& atWall = Hurl(ActorType::PlasmaBall, {236, 100}, 50, 12);
    AActor& atFloor = Hurl(ActorType::PlasmaBall, {100, 400}, 5, 3, -10);
    AActor& inTheOpen = Hurl(ActorType::PlasmaBall, {100, 100}, 50, 8);
    AActor& atCeiling = Hurl(ActorType::PlasmaBall, {200, 400}, 116, 0, 8);
    for (AActor* ball : {&atWall, &atFloor, &atCeiling}) ball->flags2.Set(ActorFlag2::FLOORBOUNCE);
    level.Run();
    P_BounceWall(inTheOpen);

    EXPECT_NEAR(InUnits(atWall.velX), -9, 0.02);
    // A floor returns 0.7 of the vertical speed and leaves two thirds of the horizontal, 3 to 2. A
    // wall or a ceiling returns three quarters.
    EXPECT_NEAR(InUnits(atFloor.velZ), 7, 0.01);
    EXPECT_EQ(atFloor.velX, Units(2));
    EXPECT_EQ(atCeiling.velZ, -Units(6));
    EXPECT_NEAR(InUnits(inTheOpen.velX), -6, 0.02);
}

// A script may fling a thing faster than 32767 units a tic; this one goes 33000 by the quick measure.
TEST(MissileFlight, AFlungBallBouncesOffAtThreeQuartersOfItsSpeedHoweverFast) {
    TestLevel level(Threshold());
    AActor& ball = Hurl(ActorType::PlasmaBall, {100, 100}, 50, 22000);
    ball.velY = Units(22000);
    P_BounceWall(ball);
    // The quick measure is the longer side plus half the shorter, 22000 + 11000 = 33000, where the
    // true length is about 31100. The new speed comes from that measure: 24750.
    EXPECT_NEAR(std::hypot(InUnits(ball.velX), InUnits(ball.velY)), 0.75 * 33000, 25);
}

TEST(MissileFlight, HurtsAllButItsShootersKind) {
    using enum ActorType;
    // A golem and a colossus count as one kind though their types differ, while players do hurt
    // each other.
    const struct {
        ActorType shooter;
        ActorType victim;
        bool hurts;
    } cases[] = {
        {Brinekin, Snapper, true}, {Brinekin, Brinekin, false}, {Golem, Colossus, false}, {Player, Player, true}};
    for (const auto& c : cases) {
        TestLevel level(Threshold());
        level.Record().cheats = Cheat::NoTarget;
        const AActor& victim = level.Spawn(c.victim, {500, 100});
        const AActor& missile = P_LaunchMissile(level.Spawn(c.shooter, {300, 100}), victim, BrinekinBall);
        level.RunUntil([&] { return !missile.Has(ActorFlag::MISSILE); });
        // The missile must have stopped at the victim, so a row without harm isn't just a miss.
        EXPECT_NEAR(InUnits(missile.x), 450, 40);
        EXPECT_EQ(victim.health < victim.info->hitPoints, c.hurts) << "case " << &c - cases;
    }
}

}  // namespace

/*
 * Exercises what a sector does to those inside it and what control lines do to sectors: damage,
 * secrets, gravity, friction, tints, scrolling and pushing. Most tests use a large room for the
 * player and a separate closet whose north wall carries the special under test, so the effect has
 * to travel by tag. Control lines act as the level is built, while other specials are run by hand
 * afterwards. Many expected values follow from the control line's length or direction, which makes
 * the closet's measurements part of the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/console/cvar.h"
#include "core/math/random.h"
#include "render/palette/tinted_colormaps.h"
#include "support/errors.h"
#include "support/special_calls.h"

namespace {

using content::Box;
using content::MapBuilder;
using enum LineSpecial;

// The player stands in sector 0, tagged 1. Sector 1, tagged 2, is a closet for control lines: its north wall is 64 long
// and runs east.
MapBuilder RoomAndCloset(content::Number special = 0) {
    MapBuilder map;
    map.Room(Box(0, 0, 512, 512), {.special = special, .tag = 1});
    map.Room(Box(600, 0, 664, 200), {.floor = 20, .tag = 2});
    map.PlayerStart(1, {256, 256});
    return map;
}

content::LineSettings& ControlLine(MapBuilder& map) { return map.Line({600, 200}, {664, 200}); }

MapBuilder Controlled(LineSpecial special, content::ArgList args, int sectorSpecial = 0) {
    MapBuilder map = RoomAndCloset(sectorSpecial);
    // The offsets of 3 and 5 are the starting point for the scroller tests, and
    // ScrollWallByOffsets reads them as its speed.
    ControlLine(map).Special(special, args).Offset(3, 5);
    return map;
}

// Picks a wall by the point it starts from; a line has to start exactly there.
Side& SideFrom(content::Point start) {
    const auto startsThere = [&](const Line& line) {
        return line.v1->x == Units(start.x) && line.v1->y == Units(start.y);
    };
    return *std::ranges::find_if(Lines, startsThere)->SideOn(FrontSide);
}

TEST(SectorHazards, HurtOnTheBeatUnlessTheSuitHolds) {
    // The SECTOR_Hurt5 bit adds to the sector's own damage, 2 * (5 + 7) = 24, while the kind Hurt5
    // ignores it and stays at 10. A damage of 50 strikes on each of the 64 tics and goes through
    // the suit, which the damage of 30 does not.
    const struct {
        content::Number special;
        int damage, bare, suited;  // over two beats; this seed's suit does not leak on either
    } cases[] = {
        {SectorKind::Hurt5, 0, 10, 0},
        {SectorKind::Hurt10, 0, 20, 0},
        {SectorKind::Hurt20, 0, 40, 0},
        {SECTOR_Hurt5, 0, 10, 0},
        {SECTOR_Hurt10, 0, 20, 0},
        {SECTOR_Hurt20, 0, 40, 0},
        {SECTOR_Hurt5, 7, 24, 0},
        {SectorKind::Hurt5, 7, 10, 0},
        {0, 30, 60, 0},
        {0, 50, 50 * 64, 50 * 64},
        {SectorKind::HurtAndExit, 0, 40, 40},
    };
    TestLevel level(RoomAndCloset());
    for (const auto& [special, damage, bare, suited] : cases) {
        Sectors[0].special = special;
        // Run for each row, even with 0, because the sector would otherwise keep the damage of the
        // row before.
        RunSpecial(SectorDamage, {1, damage});
        for (const bool suit : {false, true}) {
            level.Record().health = level.Player().health = 5000;
            level.Record().powers[Power::RadiationSuit] = suit ? 1000 : 0;
            // However the beats fall, 64 tics in a row hold exactly two of them, so the rows can
            // follow one another in one level.
            level.Run(64);
            EXPECT_EQ(5000 - level.Record().health, suit ? suited : bare) << special << " " << damage;
        }
    }
}

TEST(SectorHazards, LeakySuitRollsOnEveryTicAndSometimesLeaks) {
    TestLevel level(RoomAndCloset(SectorKind::Hurt20));
    const auto stream = [] { return RandomSeeds[int(RandomStream::SectorDamage)]; };
    const auto unrolled = stream();
    level.Run(2);
    // Without a suit nothing is drawn from this random stream, while a single tic with the suit on
    // draws from it, beat or no beat.
    EXPECT_EQ(stream(), unrolled);
    level.Record().powers[Power::RadiationSuit] = Seconds(1000);
    level.Run(1);
    EXPECT_NE(stream(), unrolled);
    // Health of 60 takes two hits of 20. The two bare tics can hold one beat at most, so at least
    // one hit came through the suit, which lasts longer than the time allowed here.
    level.RunUntil([&] { return level.Record().health == 60; }, {}, Seconds(900));
}

TEST(SectorHazards, SecretCountsOnceAndOnlyOnTheFloor) {
    TestLevel level(RoomAndCloset(SECTOR_Secret));
    // In the air for the first tics, the player has not yet found the secret. After landing, a
    // whole second on the floor still counts it once.
    level.Player().z = Units(40);
    level.Run(3);
    EXPECT_EQ(FoundSecrets, 0);
    level.Run(Seconds(1));
    EXPECT_EQ(std::tuple(TotalSecrets, FoundSecrets, level.Record().secretCount), std::tuple(1, 1, 1));
}

TEST(SectorHazards, ExitSectorWearsDownEvenAGod) {
    TestLevel level(RoomAndCloset(SectorKind::HurtAndExit));
    level.Record().cheats.Set(Cheat::God);
    // Counted from a first beat on the first tic, 4 * 32 + 1 tics hold five beats, and five times
    // 20 is the whole health of 100.
    EXPECT_EQ(level.RunUntil([] { return PendingAction == PA_LevelCompleted; }), 4 * 32 + 1);
}

TEST(SectorHazards, TeamSectorKillsOnlyThatTeam) {
    MapBuilder map = RoomAndCloset(SectorKind::ClassicNone);
    map.Style(0).tag = TagKillsRedTeam;
    TestLevel level(map);
    level.Record().userInfo.team = "blue";
    level.Run();
    EXPECT_EQ(level.Player().health, 100);
    level.Record().userInfo.team = "Red";
    level.Run();
    EXPECT_LE(level.Player().health, 0);
}

TEST(SectorProperties, AreSetBySpecials) {
    TestLevel level(Controlled(IdentifyLine, {4}));
    const Sector& room = Sectors[0];
    RunSpecial(TurnFlats, {1, 90, 2});
    RunSpecial(PanFloor, {1, 3, 50, 4, 0});
    RunSpecial(ScaleCeiling, {1, 2, 0, 0, 0});
    RunSpecial(SectorGravity, {1, 2, 150});
    RunSpecial(SectorTint, {1, 255, 128, 0});
    RunSpecial(SectorFade, {1, 1, 2, 3});
    // One degree is 2^32 / 360 cut to 11930464, so 90 degrees come out at 1073741760, slightly
    // under a true quarter turn. Hundredths are cut the same way: 50 * 655 = 32750 and not 32768.
    EXPECT_EQ(std::pair(room.floorPlacement.angle, room.ceilingPlacement.angle), std::pair(1073741760u, 23860928u));
    EXPECT_EQ(std::pair(room.floorPlacement.xOffset, room.floorPlacement.yOffset),
              std::pair(Units(3) + 32750, Units(4)));
    // Scales are stored inverted, so twice the size is half of FixedOne, and an argument of 0
    // leaves the other axis alone.
    EXPECT_EQ(std::pair(room.ceilingPlacement.xScale, room.ceilingPlacement.yScale), std::pair(FixedOne / 2, FixedOne));
    // The hundredths stop at 99, so 2 and 150 give 2.99.
    EXPECT_FLOAT_EQ(room.gravity, 2.99f);
    EXPECT_EQ(std::pair(room.ceilingColormaps->Tint, room.floorColormaps->Fade), std::pair(0xFF8000u, 0x010203u));

    EXPECT_FALSE(RunSpecial(SectorSequence, {9, 5}));
    EXPECT_TRUE(RunSpecial(SectorSequence, {1, 5}));
    EXPECT_EQ(room.sequenceKind, 5);
    EXPECT_TRUE(RunSpecial(AlignFloor, {4, 0}));
    // The wall has only a front side, so aligning to its back is refused.
    EXPECT_FALSE(RunSpecial(AlignFloor, {4, 1}));
    EXPECT_EQ(RecoverableErrorOf([] { RunSpecial(AlignCeiling, {5}); }), "Sector_AlignCeiling: Lineid 5 is undefined");
}

TEST(SectorProperties, AreSetByControlLinesAtTheStart) {
    const auto roomWith = [](LineSpecial special, content::ArgList args) -> const Sector& {
        TestLevel level(Controlled(special, args));
        return Sectors[0];
    };
    // The control line is 64 long, which gives a gravity of 64 / 100 and a damage of 64.
    EXPECT_FLOAT_EQ(roomWith(SectorSetUp, {1, SectorSetUpKind::Gravity}).gravity, 0.64f);
    EXPECT_EQ(roomWith(SectorSetUp, {1, SectorSetUpKind::Damage}).damage, 64);
    EXPECT_EQ(Lines[roomWith(SectorSetUp, {1, SectorSetUpKind::Sky}).sky - OwnSkyBit - 1].special, SectorSetUp);
    EXPECT_EQ(roomWith(FloorLightSource, {1}).floorLightSource->tag, 2);
    EXPECT_EQ(roomWith(CeilingLightSource, {1}).ceilingLightSource->tag, 2);
    EXPECT_TRUE(roomWith(HeightSource, {1, 1}).alwaysUseHeightSource);

    // An amount of 0 stands for the line's length of 64. The first three frictions equal 53248 +
    // 7864 * amount / 128 rounded down, for example 53248 + 3932 = 57180. The value for 255 is
    // what 200 would give.
    const std::array<int, 3> frictions[] = {{0, 57180, 83}, {1, 53309, 32}, {100, 59391, 255}, {255, 65535, 602}};
    for (const auto& [amount, friction, moveFactor] : frictions) {
        const Sector& room = roomWith(Friction, {1, amount});
        EXPECT_EQ(std::pair(room.friction, room.moveFactor), std::pair(friction, moveFactor));
    }
}

// A control line that is 33000 units long by the quick measure, more than 32 bits hold.
TEST(SectorProperties, ALongerControlLineGivesMoreOfWhatItSets) {
    const auto hallWith = [](LineSpecial special, content::ArgList args) -> const Sector& {
        MapBuilder map;
        map.Room(Box(0, 0, 30000, 30000), {.tag = 1});
        // The quick measure adds the longer side and half the shorter: 22000 + 11000 = 33000.
        // Gravity takes a hundredth of it, while damage and friction stop at their upper limits.
        map.Line({100, 200}, {22100, 22200}).Special(special, args);
        map.PlayerStart(1, {100, 100});
        TestLevel level(map);
        return Sectors[0];
    };
    EXPECT_FLOAT_EQ(hallWith(SectorSetUp, {1, SectorSetUpKind::Gravity}).gravity, 330);
    EXPECT_EQ(hallWith(SectorSetUp, {1, SectorSetUpKind::Damage}).damage, INT16_MAX);
    EXPECT_EQ(hallWith(Friction, {1}).friction, FixedOne);
}

TEST(SectorProperties, ForcedWaterSparesAMapsOwn) {
    FConsoleVariable& forcewater = *C_LookupCVar("forcewater");
    for (const bool marked : {false, true}) {
        MapBuilder map = Controlled(HeightSource, {1});
        if (marked) map.Thing(ActorType::WaterZone, {632, 100});
        forcewater.SetAtOnce("1");
        TestLevel level(map);
        EXPECT_EQ(Sectors[1].waterZone, marked ? 1 : 2);
        forcewater.SetAtOnce("0");
        // Makes the running level follow the changed setting: forced water goes away, and a zone
        // the map marked itself stays.
        forcewater.NotifyChange();
        EXPECT_EQ(Sectors[1].waterZone, marked ? 1 : 0);
    }
}

TEST(Scrollers, MoveTheirOwnWall) {
    // Wall speeds count in 64ths of a unit per tic, so 64 to the left takes 3 to 5 in two tics.
    // ScrollWall weighs opposite speeds against each other, (96 - 32) / 64 = 1. By offsets, the
    // wall moves by its own 3 and 5 each tic: 3 - 6 = -3 and 5 + 10 = 15.
    const struct {
        LineSpecial special;
        std::array<int, 5> args;
        int x, y;  // after two tics, from (3, 5)
    } cases[] = {
        {ScrollWallLeft, {64}, 5, 5},      {ScrollWallRight, {32}, 2, 5},          {ScrollWallUp, {128}, 3, 9},
        {ScrollWallDown, {64}, 3, 3},      {ScrollWall, {0, 96, 32, 64, 0}, 5, 3}, {ScrollWall, {1, 96}, 3, 5},
        {ScrollWallByOffsets, {}, -3, 15},
    };
    for (const auto& [special, args, x, y] : cases) {
        TestLevel level(Controlled(special, {args[0], args[1], args[2], args[3], args[4]}));
        level.Run(2);
        const Side& side = SideFrom({600, 200});
        EXPECT_EQ(std::pair(side.xOffset, side.rowOffset), std::pair(Units(x), Units(y))) << int(special);
        // The special is taken off the line when the level is set up, leaving only the scroller.
        EXPECT_EQ(std::ranges::count(Lines, special, &Line::special), 0);
    }
}

TEST(Scrollers, MoveOtherWallsAlongOrAcrossByTheirDirection) {
    MapBuilder map = Controlled(ScrollWallsLike, {7});
    map.WallsOf(0).Special(IdentifyLine, {7});
    TestLevel level(map);
    level.Run();
    // The control line runs east, and its 64 units make 2 a tic. The north wall runs the same way
    // and slides along; the west wall stands across it and moves vertically. The control line's
    // own wall keeps its offset.
    EXPECT_NEAR(SideFrom({0, 512}).xOffset, -Units(2), 2 * TrigSlack);
    EXPECT_NEAR(SideFrom({0, 0}).rowOffset, -Units(2), 2 * TrigSlack);
    EXPECT_EQ(SideFrom({600, 200}).xOffset, Units(3));
}

TEST(Scrollers, MoveWallsAlongTheirDirectionHoweverLongTheyAre) {
    MapBuilder map;
    map.Room(Box(0, 0, 30000, 512));
    map.Room(Box(30100, 0, 30164, 200), {.floor = 20});
    map.PlayerStart(1, {256, 256});
    map.Line({30100, 200}, {30164, 200}).Special(ScrollWallsLike, {7});
    map.WallsOf(0).Special(IdentifyLine, {7});
    TestLevel level(map);
    level.Run();
    EXPECT_NEAR(SideFrom({0, 512}).xOffset, -Units(2), 2 * TrigSlack);
    // The south wall runs west, against the control line, so it slides the other way. Its 30000
    // units do not change the speed.
    EXPECT_NEAR(SideFrom({30000, 0}).xOffset, Units(2), 2 * TrigSlack);
    EXPECT_NEAR(SideFrom({0, 0}).rowOffset, -Units(2), 2 * TrigSlack);
}

TEST(Scrollers, MoveFlatsOrThingsOrBoth) {
    for (const int what : {0, 1, 2}) {
        // The last two arguments are centred on 128, so these mean 32 and -64, or 1 and 2 units a
        // tic for the flat. Things gain 6144 fractions, 3/32 of a unit, for each of those units.
        TestLevel level(Controlled(ScrollFloor, {1, 0, what, 128 + 32, 128 - 64}));
        level.Run();
        EXPECT_EQ(Sectors[0].floorPlacement.xOffset, what == 1 ? 0 : -Units(1));
        EXPECT_EQ(Sectors[0].floorPlacement.yOffset, what == 1 ? 0 : -Units(2));
        EXPECT_EQ(level.Player().velX, what == 0 ? 0 : 6144);
        EXPECT_EQ(level.Player().velY, what == 0 ? 0 : -2 * 6144);
    }
    TestLevel conveyor(RoomAndCloset(218));  // fast, to the north-east
    conveyor.Run();
    EXPECT_EQ(Sectors[0].floorPlacement.xOffset, -Units(2));
    EXPECT_EQ(std::pair(conveyor.Player().velX, conveyor.Player().velY), std::pair(0x6000, 0x6000));
}

TEST(Scrollers, FollowOrAccelerateWithTheirControlSector) {
    // The closet floor rises one unit a tic for two tics, and the 64 long line makes that 2 units
    // of scrolling each. Following, the offset stops at -4 with the floor. Accelerating, the speed
    // builds up to 4 a tic and stays: -2, -6, -10, -14.
    const std::pair<int, std::vector<int>> cases[] = {{1 | 4, {0, -2, -4, -4, -4}}, {2 | 4, {0, -2, -6, -10, -14}}};
    for (const auto& [flags, offsets] : cases) {
        TestLevel level(Controlled(ScrollCeiling, {1, flags}));
        RunSpecial(FloorUpBy, {2, 8, 2});
        EXPECT_EQ(Watch(level, 5, [] { return WholeUnits(Sectors[0].ceilingPlacement.xOffset); }), offsets);
    }
}

TEST(Pushers, StreamsDependOnHeightThePushBitAndTheCvar) {
    const struct {
        LineSpecial special;
        int sectorBits, height;
        const char* enabled;
        int strength;
    } cases[] = {
        {Wind, SECTOR_Push, 0, "1", 32},
        {Wind, SECTOR_Push, 40, "1", 64},
        {Current, SECTOR_Push, 0, "1", 64},
        {Current, SECTOR_Push, 40, "1", 0},
        {Wind, 0, 0, "1", 0},
        {Wind, SECTOR_Push, 0, "0", 0},
    };
    for (const auto& [special, sectorBits, height, enabled, strength] : cases) {
        TestLevel level(Controlled(special, {1, 0, 0, 1}, sectorBits));
        var_pushers.SetAtOnce(enabled);
        level.Player().z = Units(height);
        level.Run();
        EXPECT_EQ(level.Player().velX, strength * 512) << int(special) << " " << height;
    }
}

// Under a heights transfer the surface is the control sector's floor, here 20 high: wind blows fully above it, half
// while the eyes are above it, and not at all once they are under; a current pushes only below it.
TEST(Pushers, DeepWaterDecidesWhatTheStreamsReach) {
    const struct {
        LineSpecial special;
        int height, surface, strength;
    } cases[] = {
        {Wind, 40, 20, 64}, {Wind, 0, 20, 32}, {Wind, 0, 60, 0}, {Current, 10, 20, 64}, {Current, 40, 20, 0},
    };
    for (const auto& [special, height, surface, strength] : cases) {
        TestLevel level(Controlled(special, {1, 0, 0, 1}, SECTOR_Push));
        Sector& control = level.SectorTagged(2);
        control.floorHeight = Units(surface);
        // Linked by hand, since the closet's control line is already taken by the stream.
        level.SectorTagged(1).heightSource = &control;
        level.Player().z = Units(height);
        level.Run();
        EXPECT_EQ(level.Player().velX, strength * 512) << int(special) << " " << height << " " << surface;
    }
}

TEST(Pushers, PointsPushOrPullUntilTheyAreRemoved) {
    for (const auto& [type, tag, sign] : {std::tuple(ActorType::PushPoint, 1, -1), {ActorType::PullPoint, 0, 1}}) {
        MapBuilder map = Controlled(PointPush, {tag, 5, 100}, SECTOR_Push);
        map.Thing(type, {356, 256}).Id(5);
        TestLevel level(map);
        level.Run();
        // The player is 100 units from the point, and half of that comes off the strength: 100 -
        // 50 = 50. The point lies to the east, so pushing gives a negative speed and pulling a
        // positive one.
        EXPECT_NEAR(level.Player().velX, sign * 50 * 256, TrigSlack);

        RunSpecial(RemoveThings, {5});
        level.PlacePlayer({256, 256});
        level.Run(3);
        EXPECT_EQ(level.Player().velX, 0);
    }
}

// A point whose strength is taken from a control line 20000 units long reaches 40000 units, more than 32 bits hold.
TEST(Pushers, APointAsStrongAsALongLineReachesAcrossTheMap) {
    MapBuilder map;
    map.Room(Box(0, 0, 24000, 1000), {.special = SECTOR_Push, .tag = 1});
    map.Line({100, 300}, {20100, 300}).Special(PointPush, {1, 0, 0, 1});
    map.Thing(ActorType::PullPoint, {23900, 500});
    map.PlayerStart(1, {100, 500});
    TestLevel level(map);
    level.Run();
    constexpr int Pull = (20000 - 23800 / 2) * 256;  // the strength less half the distance, 1/256 unit a tic for each
    EXPECT_NEAR(level.Player().velX, Pull, Pull / 1000);
}

TEST(LevelSpecials, AllSurviveAReload) {
    MapBuilder map = Controlled(ScrollFloor, {1, 2 | 4, 2}, SECTOR_Push);
    map.Line({600, 0}, {600, 200}).Special(Wind, {1, 20, 64});
    map.Line({664, 0}, {664, 200}).Special(PointPush, {1, 0, 200});
    map.Line({0, 0}, {0, 512}).Use(Brighten, {1, 1}).Repeat().Texture("SW1PLAIN");
    map.Thing(ActorType::PullPoint, {100, 100});
    // One small room for each kind in the range, each with a light level of its own.
    for (int kind = 64; kind <= 81; ++kind)
        map.Room(Box(kind * 16, 0, kind * 16 + 16, 64), {.light = 3 * kind, .special = kind});
    map.Style(1).special = SectorKind::PhasedLight;
    TestLevel level(map);
    // At an eighth of a unit per tic the closet floor needs 16 tics for its 2 units, so it is
    // still rising when the level is saved after the run below, and the accelerating scroller
    // still has something to follow. The switch just pressed is also waiting to spring back.
    RunSpecial(FloorUpBy, {2, 1, 2});
    level.PlacePlayer({32, 256}, 180);
    level.Use();
    level.Run(5);
    EXPECT_EQ(DifferenceAfterReload(level, Seconds(3)), "");
}

}  // namespace

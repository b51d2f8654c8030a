/*
 * Tests floors, ceilings, lifts, doors, crushers, pillars and donuts: where they stop, how many
 * tics they take and what they copy from their surroundings. Most tests share a fixture with one
 * tagged stage among four rooms of different heights, so that destinations such as the lowest or
 * next floor can be told apart. A test sets the stage's heights, runs a special and either samples
 * a plane tic by tic or waits until the stage is idle. A busy stage refuses new movers, so one
 * move has to end before the next begins.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "play/specials/sector_effect.h"
#include "render/textures/flats.h"
#include "support/special_calls.h"

namespace {

using content::Box;
using content::MapBuilder;
using enum LineSpecial;

constexpr int Stage = 1;  // the tag
// Speeds count in eighths of a unit per tic.
constexpr int UnitPerTic = 8;
constexpr content::Point OnStage{64, 64};

// The stage is 32 to 160 high. Its neighbours' floors are 0, 16, 48 and 80, their ceilings 128, 144, 176 and 200.
MapBuilder StageAmongFourRooms() {
    MapBuilder map;
    const int stage =
        map.Room(Box(0, 0, 128, 128), {.floor = 32, .ceiling = 160, .tag = Stage, .riser = "STEP", .lintel = "STEP"});
    map.Room(Box(-128, 0, 0, 128), {.floor = 0, .ceiling = 200, .special = SECTOR_Friction, .floorFlat = "FLOOR2"});
    const int east = map.Room(
        Box(128, 0, 256, 128),
        {.floor = 16, .ceiling = 128, .special = SECTOR_Push, .floorFlat = "GRNROCK", .ceilingFlat = "FLOOR2"});
    map.Room(Box(0, 128, 128, 256), {.floor = 48, .ceiling = 176});
    map.Room(Box(0, -128, 128, 0), {.floor = 80, .ceiling = 144});
    // This line has its front in the east room and its back to the stage. With tag 0 a special
    // finds the stage through it, and specials that copy from their line take the east room's
    // floor, flat and special.
    map.Between(east, stage).Use(IdentifyLine, {1}).Repeat();
    map.PlayerStart(1, {-64, 64});
    return map;
}

class Movers : public testing::Test {
protected:
    int RunUntilIdle() {
        return level.RunUntil([&] { return !IsBusy(stage); });
    }

    void SetStage(int floor, int ceiling) {
        stage.floorHeight = Units(floor);
        stage.ceilingHeight = Units(ceiling);
    }

    int Floor() const { return WholeUnits(stage.floorHeight); }
    int Ceiling() const { return WholeUnits(stage.ceilingHeight); }
    std::vector<int> Floors(int tics) {
        return Watch(level, tics, [&] { return Floor(); });
    }
    std::vector<int> Ceilings(int tics) {
        return Watch(level, tics, [&] { return Ceiling(); });
    }

    // Declared ahead of the two references below, which are found through it and are initialised
    // in the order of declaration.
    TestLevel level{StageAmongFourRooms()};
    Sector& stage = level.SectorTagged(Stage);
    Line& eastEdge = level.LineWith(IdentifyLine);
};

// A plane that lands exactly on its destination notices on the tic after.
TEST_F(Movers, EndWhereAndWhenTheirSpecialSays) {
    constexpr int Up = 8;
    // A way of n units at one unit per tic takes n + 1 tics, so FloorDownBy 10 ends at 22 after
    // 11. FloorDownFar and its like count in steps of 8 units, 3 being 24. A destination on the
    // wrong side, such as the lowest floor for a GeneralFloor going up, is reached in a single
    // tic. A plane also stops at its opposite: up 200 from 32 ends at 160.
    const struct {
        LineSpecial special;
        // FloorDownToHighest takes an offset with 128 added, so 128 - 60 ends 60 below the highest
        // neighbouring floor, at 80 - 60 = 20. FloorCrush stops 8 short of the lowest neighbouring
        // ceiling, at 120, and OpenDoor 4 short of it, at 124.
        std::array<int, 3> args;  // after the tag and a speed of one unit per tic
        // Movers that return add up both ways. CrushOnce takes 121 tics down and, at half the
        // speed, 241 up. LiftDown halts 8 above the lowest floor and adds its wait: 25 + 5 + 25.
        // GeneralLift and CloseDoorAWhile give the wait in eighths of a second, so 8 is 35 tics.
        int floor, ceiling, tics;
    } cases[] = {
        {FloorDownBy, {10}, 22, 160, 11},
        {FloorDownFar, {3}, 8, 160, 25},
        {FloorDownAtOnce, {3}, 8, 160, 2},
        {FloorDownAtOnce, {0}, 32, 160, 1},
        {FloorDownToLowest, {}, 0, 160, 33},
        {FloorDownToNext, {}, 16, 160, 17},
        {FloorDownToHighest, {128 - 60}, 20, 160, 13},
        {FloorUpBy, {10}, 42, 160, 11},
        {FloorUpBy, {200}, 160, 160, 129},
        {FloorUpFar, {3}, 56, 160, 25},
        {FloorUpAtOnce, {3}, 56, 160, 2},
        {FloorUpToHighest, {}, 80, 160, 49},
        {FloorUpToNext, {}, 48, 160, 17},
        {FloorUpToLowestCeiling, {}, 128, 160, 97},
        {FloorUpByTexture, {}, 48, 160, 17},
        {FloorCrush, {10}, 120, 160, 89},
        {FloorToHeight, {5, 0}, 40, 160, 9},
        {FloorToHeight, {1, 1}, -8, 160, 41},
        {GeneralFloor, {5, 0, 0}, 27, 160, 6},
        {GeneralFloor, {5, 99, Up}, 37, 160, 6},
        {GeneralFloor, {0, 2, Up}, 0, 160, 1},
        {GeneralFloor, {0, 4, 0}, 128, 160, 1},
        {GeneralFloor, {0, 5, Up}, 160, 160, 129},
        {GeneralFloor, {0, 6, 0}, 16, 160, 17},
        {CeilingDownBy, {10}, 32, 150, 11},
        {CeilingDownBy, {200}, 32, 32, 129},
        {CeilingDownFar, {3}, 32, 136, 25},
        {CeilingDownAtOnce, {3}, 32, 136, 2},
        {CeilingDownToHighestFloor, {}, 32, 80, 81},
        {CeilingDownToLowest, {}, 32, 128, 33},
        {CeilingDownToFloor, {}, 32, 32, 129},
        {CeilingUpBy, {10}, 32, 170, 11},
        {CeilingUpFar, {3}, 32, 184, 25},
        {CeilingUpAtOnce, {3}, 32, 184, 2},
        {CeilingUpAtOnce, {0}, 32, 160, 1},
        {CeilingUpToNext, {}, 32, 176, 17},
        {CeilingToHeight, {15}, 32, 120, 41},
        {CeilingToHeight, {20}, 32, 160, 1},
        {GeneralCeiling, {0, 1, Up}, 32, 200, 41},
        {GeneralCeiling, {0, 2, Up}, 32, 128, 1},
        {GeneralCeiling, {0, 3, 0}, 32, 144, 17},
        {GeneralCeiling, {0, 6, Up}, 32, 176, 17},
        {GeneralCeiling, {0, 6, 0}, 32, 144, 17},
        {CrushAndStay, {10}, 32, 40, 121},
        {CrushOnce, {10}, 32, 160, 121 + 241},
        {TwoSpeedCrushOnce, {16, 10}, 32, 160, 121 + 61},
        {QuietCrushOnce, {32, 10}, 32, 160, 121 + 31},
        {PartFloorAndCeiling, {4}, 0, 200, 81},
        {ElevatorUpBy, {10}, 42, 170, 11},
        {ElevatorDownBy, {10}, 22, 150, 11},
        {ElevatorUpToNext, {}, 48, 176, 17},
        {ElevatorDownToNext, {}, 16, 144, 17},
        {ElevatorToLine, {}, 16, 144, 17},
        {ClosePillar, {0}, 96, 96, 65},
        {CrushPillar, {128, 10}, 160, 160, 129},
        {LiftDown, {5}, 32, 160, 25 + 5 + 25},
        {LiftDownWithLip, {5, 2}, 32, 160, 31 + 5 + 31},
        {LiftUp, {5}, 32, 160, 49 + 5 + 49},
        {LiftUpBy, {5, 1}, 32, 160, 9 + 5 + 9},
        {GeneralLift, {8, 2}, 32, 160, 17 + 35 + 17},
        {GeneralLift, {8, 0, 1}, 32, 160, 9 + 35 + 9},
        {LiftToNextAndChange, {}, 48, 160, 17},
        {LiftByAndChange, {3}, 56, 160, 25},
        {CloseDoor, {}, 32, 32, 129},
        {OpenDoor, {}, 32, 124, 1},
        {CloseDoorAWhile, {8}, 32, 160, 129 + 35 + 129},
    };
    for (const auto& [special, args, floor, ceiling, tics] : cases) {
        SCOPED_TRACE(testing::Message() << int(special) << " " << testing::PrintToString(args));
        SetStage(32, 160);
        // One level serves all the rows because each mover is waited for; a stage still busy would
        // refuse here.
        ASSERT_TRUE(RunSpecial(special, {Stage, UnitPerTic, args[0], args[1], args[2]}, nullptr, &eastEdge));
        EXPECT_EQ(RunUntilIdle(), tics);
        EXPECT_EQ(stage.floorHeight, Units(floor));
        EXPECT_EQ(stage.ceilingHeight, Units(ceiling));
    }
}

TEST_F(Movers, TakeTagZeroForTheSectorBehindTheLineAndRefuseABusyOne) {
    for (const LineSpecial special : {FloorDownBy, CeilingDownBy, LiftDown, ClassicStairs}) {
        // Tag 0 names no sector without a line. Once the stage is moving it refuses its own kind
        // of mover and also the elevator, which needs both planes.
        EXPECT_FALSE(RunSpecial(special, {0, 64, 4}));
        EXPECT_TRUE(RunSpecial(special, {0, 64, 4}, nullptr, &eastEdge));
        EXPECT_TRUE(IsBusy(stage));
        EXPECT_FALSE(RunSpecial(special, {Stage, 64, 4}));
        EXPECT_FALSE(RunSpecial(ElevatorUpBy, {Stage, 64, 4}));
        level.Run(Seconds(1));
    }
}

TEST_F(Movers, ChangeTheirFlatAndSpecial) {
    const int floor = R_FlatNumForName("FLOOR");
    const int west = R_FlatNumForName("FLOOR2");
    const int east = R_FlatNumForName("GRNROCK");
    // Without the 4 in its last argument GeneralFloor copies from the line's east room, and with
    // it from the west room, whose floor is the destination of 0. The rest of that argument clears
    // the special (1), copies it (2) or leaves it alone (3).
    const struct {
        LineSpecial special;
        SpecialArgs args;
        int flat, sectorSpecial;
        bool atOnce;
    } cases[] = {
        {FloorDownAndChange, {Stage, 64}, west, SECTOR_Friction, false},
        {FloorUpByAndChange, {Stage, 64, 16}, east, SECTOR_Push, true},
        {FloorLookFromLine, {Stage}, east, SECTOR_Push, true},
        {FloorLookFromNeighbour, {Stage}, floor, SECTOR_Secret, true},  // none is level with it
        {LiftToNextAndChange, {Stage, 64}, east, 0, true},
        {LiftByAndChange, {Stage, 64, 2}, east, SECTOR_Secret, true},
        {GeneralFloor, {Stage, 64, 0, 2, 1}, east, 0, false},
        {GeneralFloor, {Stage, 64, 0, 2, 2 | 4}, west, SECTOR_Friction, false},
        {GeneralFloor, {Stage, 64, 0, 2, 3 | 4}, west, SECTOR_Secret, false},
    };
    for (const auto& [special, args, flat, sectorSpecial, atOnce] : cases) {
        SCOPED_TRACE(testing::Message() << int(special) << " " << testing::PrintToString(args));
        SetStage(32, 160);
        stage.floorFlat = floor;
        // Starting from Secret makes a kept, a cleared and a copied special look different at the
        // end.
        stage.special = SECTOR_Secret;
        ASSERT_TRUE(RunSpecial(special, args, nullptr, &eastEdge));
        EXPECT_EQ(stage.floorFlat, atOnce ? flat : floor);
        RunUntilIdle();
        EXPECT_EQ(stage.floorFlat, flat);
        EXPECT_EQ(stage.special, sectorSpecial);
    }

    RunSpecial(GeneralCeiling, {Stage, 64, 0, 2, 2 | 4});
    RunUntilIdle();
    EXPECT_EQ(stage.ceilingFlat, R_FlatNumForName("FLOOR2"));
    EXPECT_EQ(stage.special, SECTOR_Push);
}

TEST_F(Movers, WithoutCrushStopAtWhoeverIsInTheWay) {
    for (const LineSpecial special : {CeilingDownToFloor, FloorUpBy, CloseDoor, ClosePillar}) {
        SetStage(32, 160);
        level.PlacePlayer(OnStage);
        RunSpecial(special, {Stage, 16, special == FloorUpBy ? 128 : 0});
        level.Run(Seconds(3));
        EXPECT_EQ(stage.ceilingHeight - stage.floorHeight, level.Player().height) << int(special);
        EXPECT_EQ(level.Player().health, 100);
        // The blocked mover still holds the stage, so the way is cleared to let it finish before
        // the next special is tried.
        level.PlacePlayer({-64, 64});
        RunUntilIdle();
    }
}

TEST_F(Movers, SlowCrusherGrindsThenGoesBackAtFullSpeed) {
    level.PlacePlayer(OnStage);
    RunSpecial(TwoSpeedCrusher, {Stage, UnitPerTic, UnitPerTic, 1});
    // The ceiling needs 128 - 56 = 72 tics to reach the player's head. The next tic presses one
    // unit further and slows it to an eighth of a unit, and 8 tics at that pace make the second
    // unit.
    level.Run(128 - 56 + 1 + 8);
    EXPECT_EQ(stage.ceilingHeight, Units(32 + 56 - 2));
    EXPECT_LT(level.Player().health, 100);

    level.PlacePlayer({-64, 64});
    level.RunUntil([&] { return stage.ceilingHeight == Units(40); });
    // The first sample is the tic that notices the bottom, 8 above the floor. The climb is then a
    // whole unit a tic again.
    EXPECT_EQ(Ceilings(3), (std::vector{40, 41, 42}));
}

TEST_F(Movers, CrushersHaltAndResume) {
    RunSpecial(Crusher, {Stage, UnitPerTic, 10});
    level.Run(10);
    EXPECT_TRUE(RunSpecial(HaltCrusher, {Stage}));
    EXPECT_FALSE(RunSpecial(HaltCrusher, {Stage}));
    // A halted crusher keeps hold of the ceiling, so other movers are refused.
    EXPECT_FALSE(RunSpecial(CeilingUpBy, {Stage, UnitPerTic, 1}));
    EXPECT_EQ(Ceilings(2), (std::vector{150, 150}));
    // Wakes the halted crusher at its old speed of one unit a tic, not the 8 units that 64 would
    // mean. A halted floor crusher, below, is gone altogether.
    RunSpecial(Crusher, {Stage, 64, 10});
    EXPECT_EQ(Ceilings(2), (std::vector{149, 148}));

    RunSpecial(FloorCrush, {Stage, UnitPerTic, 10});
    level.Run(3);
    RunSpecial(HaltFloorCrush, {Stage});
    EXPECT_EQ(Floors(1), std::vector{35});
    EXPECT_EQ(stage.floorEffect, nullptr);
}

TEST_F(Movers, ALiftSinksToItsLowestNeighbourCeilingOrStaysAboveIt) {
    constexpr int ToLowestCeiling = 3, Second = 8;
    // From 150 the lift sinks 22 units to the lowest ceiling of 128, within the second that is
    // watched. From 100 that ceiling lies above it, so it does not move.
    for (const auto& [floor, lowest] : {std::pair{150, 128}, {100, 100}}) {
        SetStage(floor, 200);
        ASSERT_TRUE(RunSpecial(GeneralLift, {Stage, UnitPerTic, Second, ToLowestCeiling}));
        const std::vector<int> seen = Floors(Seconds(1));
        EXPECT_EQ(std::ranges::min(seen), lowest) << floor;
        RunUntilIdle();
        EXPECT_EQ(Floor(), floor);
    }
}

TEST_F(Movers, LiftTurnsBackFromABlockedRider) {
    SetStage(32, 70);
    RunSpecial(LiftDownWithLip, {Stage, 64, 2, 0});
    level.Run(5);
    level.PlacePlayer(OnStage);
    // The lift is down after 5 tics, waits for 2 and rises by 8. At 16 the rider would need 16 +
    // 56 = 72 units under a ceiling of 70, so the lift stays at 8 for a tic and goes back down.
    EXPECT_EQ(Floors(6), (std::vector{0, 0, 8, 8, 0, 0}));
}

TEST_F(Movers, EndlessLiftFreezesAndResumes) {
    RunSpecial(EndlessLift, {Stage, 64, 1});
    const std::vector<int> floors = Floors(40);
    EXPECT_EQ(std::ranges::min(floors), 8);
    EXPECT_EQ(std::ranges::max(floors), 80);

    RunSpecial(FreezeLift, {Stage});
    EXPECT_EQ(Floors(5), std::vector(5, floors.back()));
    // The call reports false and yet sets the frozen lift moving again, as the next samples show.
    EXPECT_FALSE(RunSpecial(EndlessLift, {Stage, 64, 1}));
    EXPECT_NE(Floors(5), std::vector(5, floors.back()));
}

TEST_F(Movers, ToggleJumpsBetweenFloorAndCeiling) {
    for (const int floor : {160, 32, 160}) {
        EXPECT_TRUE(RunSpecial(ToggleLift, {Stage}));
        EXPECT_EQ(Floors(2), (std::vector{floor, floor}));
    }
}

TEST_F(Movers, PillarOpensWithBothPlanesArrivingTogether) {
    EXPECT_FALSE(RunSpecial(OpenPillar, {Stage, 64, 8, 8}));
    SetStage(40, 40);
    ASSERT_TRUE(RunSpecial(OpenPillar, {Stage, 64, 0, 0}));
    level.Run(10);
    // The given speed goes to the plane with the longer way: 160 units at 8 a tic take 20 tics, in
    // which the floor does its 40 at 2 a tic. Halfway that makes 20 and 120.
    EXPECT_EQ(std::pair(Floor(), Ceiling()), std::pair(20, 120));
    EXPECT_EQ(RunUntilIdle(), 11);
    EXPECT_EQ(std::pair(Floor(), Ceiling()), std::pair(0, 200));
}

// Planes the same distance apart: the floor's speed is worked out from the ceiling's, truncated twice.
TEST_F(Movers, PillarFloorSpeedIsRoundedDownEvenOnATie) {
    stage.floorHeight += 2;  // the two planes then each have 64 units less one fraction to go
    ASSERT_TRUE(RunSpecial(ClosePillar, {Stage, 3, 0}));
    const FixedPoint floor = stage.floorHeight;
    const FixedPoint ceiling = stage.ceilingHeight;
    level.Run(1);
    // Both planes have 4194303 fractions to go. The ratio 24576 * 65536 / 4194303 is cut to 384,
    // and 384 * 4194303 / 65536 is cut to 24575.
    EXPECT_EQ(stage.floorHeight - floor, 24575);  // 3/8 of a unit is 24576
    EXPECT_EQ(ceiling - stage.ceilingHeight, 24576);
}

TEST_F(Movers, PillarAskedToRisePastItsCeilingStillEnds) {
    // The floor is sent to 32 + 200 = 232, above the ceiling at 160, so the ceiling has to rise to
    // meet it there.
    RunSpecial(ClosePillar, {Stage, 64, 200});
    RunUntilIdle();
    EXPECT_EQ(std::pair(Floor(), Ceiling()), std::pair(232, 232));
}

TEST_F(Movers, WaggleSwellsThenSettlesWhereItBegan) {
    RunSpecial(WaggleFloor, {Stage, 64, 64, 0, 4});  // 61 tics to grow to 8 units
    level.Run(62);
    const std::vector<int> wave = Watch(level, 64, [&] { return stage.floorHeight; });
    EXPECT_NEAR(std::ranges::max(wave), Units(40), 16);
    EXPECT_NEAR(std::ranges::min(wave), Units(24), 16);
    // Four seconds at full swing, less the 64 tics already watched, and then 62 tics to settle.
    EXPECT_EQ(RunUntilIdle(), Seconds(4) - 64 + 62);
    EXPECT_EQ(stage.floorHeight, Units(32));

    EXPECT_TRUE(RunSpecial(WaggleFloor, {Stage, -86, 64, 0, 1}));  // would grow in no time at all
    RunUntilIdle();
}

TEST(LoneSector, MoversKeepTheirDirectionWhenThereIsNoNeighbour) {
    MapBuilder map;
    map.Room(Box(0, 0, 128, 128), {.floor = 32, .tag = Stage});
    map.Room(Box(256, 0, 384, 128));
    map.PlayerStart(1, {320, 64});
    TestLevel level(map);
    const Sector& lone = level.SectorTagged(Stage);

    RunSpecial(GeneralCeiling, {Stage, UnitPerTic, 0, 6, 8});  // up by a texture that it lacks
    RunSpecial(FloorDownToHighest, {Stage, UnitPerTic, 120});
    // There is no neighbouring height to aim for, so only the direction is checked: 4 tics at one
    // unit each take the ceiling up to 132 and the floor down to 28.
    level.Run(4);
    EXPECT_EQ(lone.ceilingHeight, Units(132));
    EXPECT_EQ(lone.floorHeight, Units(28));
}

TEST(Donuts, LevelPillarAndRingWithTheOutside) {
    MapBuilder map;
    const int outside = map.Room(Box(0, 0, 512, 512), {.floorFlat = "FLOOR2"});
    const int ring = map.Room(Box(128, 128, 384, 384), {.floor = -16, .special = SectorKind::Hurt5, .tag = 2});
    const int pillar = map.Room(Box(224, 224, 288, 288), {.floor = 64, .tag = 1});
    map.Between(ring, outside);
    map.Between(ring, pillar);
    map.Room(Box(600, 0, 700, 100), {.tag = 3});
    map.PlayerStart(1, {64, 64});
    TestLevel level(map);

    EXPECT_FALSE(RunSpecial(Donut, {3, 8, 8}));  // no ring
    // A move of 0 units still keeps the ring busy until the next tic.
    RunSpecial(FloorDownBy, {2, 8, 0});
    EXPECT_FALSE(RunSpecial(Donut, {1, 8, 8}));  // a busy ring
    level.Run();

    ASSERT_TRUE(RunSpecial(Donut, {1, 32, 8}));
    // The pillar falls 64 units at 4 a tic and the ring rises 16 at 1 a tic, so both take 16 tics
    // and one more to notice.
    level.Run(17);
    EXPECT_EQ(Sectors[pillar].floorHeight, 0);
    EXPECT_EQ(Sectors[ring].floorHeight, 0);
    EXPECT_EQ(Sectors[ring].floorFlat, Sectors[outside].floorFlat);
    EXPECT_EQ(Sectors[ring].special, 0);
}

}  // namespace

/*
 * Builds flights of four steps with the stair specials and compares the floor heights, in whole
 * units, after given numbers of tics. A special starts the movement, then After runs the level and
 * reads the steps. A speed of 8 moves a floor one unit per tic, and the expected heights follow
 * from that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/special_calls.h"

namespace {

using content::Box;
using content::MapBuilder;
using Heights = std::vector<int>;
using enum LineSpecial;

constexpr int StepCount = 4;

content::RoomStyle StepStyle(int step) {
    return {.special = step % 2 ? SectorKind::StairEven : SectorKind::StairOdd, .tag = step + 1};
}

// The player gets a room away from the steps, so that he cannot block them. It must be added after
// them, since After takes the first four sectors for the steps.
MapBuilder WithPlayerAside(MapBuilder map) {
    map.Room(Box(0, 512, 128, 640));
    map.Line({0, 640}, {128, 640}).Use(GeneralStairs, {1, 64, 8, 1}).Repeat();
    map.PlayerStart(1, {64, 610}, 90);
    return map;
}

// Four level sectors in a row, tagged 1 to 4, each line facing the earlier one.
MapBuilder Flight() {
    MapBuilder map;
    for (int step = 0; step < StepCount; ++step) map.Room(Box(step * 32, 0, step * 32 + 32, 64), StepStyle(step));
    for (int step = 1; step < StepCount; ++step) map.Between(step - 1, step);
    return WithPlayerAside(map);
}

Heights After(TestLevel& level, int tics) {
    level.Run(tics);
    Heights floors;
    for (const Sector& step : Sectors.first(StepCount)) floors.push_back(WholeUnits(step.floorHeight));
    return floors;
}

TEST(Stairs, BuildInEachMode) {
    const struct {
        LineSpecial special;
        int delay;
        Heights afterTwelveTics, atRest;
    } cases[] = {
        {ClassicStairs, 0, {8, 12, 12, 12}, {8, 16, 24, 32}},
        {StairsUp, 3, {8, 9, 9, 9}, {8, 16, 24, 32}},
        {StairsDown, 0, {-8, -12, -12, -12}, {-8, -16, -24, -32}},
    };
    for (const auto& [special, delay, afterTwelveTics, atRest] : cases) {
        TestLevel level(Flight());
        ASSERT_TRUE(RunSpecial(special, {1, 8, 8, delay}));
        EXPECT_EQ(After(level, 12), afterTwelveTics);
        EXPECT_EQ(After(level, 50), atRest);
    }
}

TEST(Stairs, ArriveTogetherAndResetOnTime) {
    TestLevel level(Flight());
    RunSpecial(StairsUpTogether, {1, 8, 8, 20});
    // Speeds grow with the height to climb, so all steps arrive in tic 8. The reset counts from
    // the start: in tic 19 they still rest, and tic 20 takes off the first unit of the lowest step
    // and 4 of the highest.
    EXPECT_EQ(After(level, 4), (Heights{4, 8, 12, 16}));
    EXPECT_EQ(After(level, 15), (Heights{8, 16, 24, 32}));
    EXPECT_EQ(After(level, 1), (Heights{7, 14, 21, 28}));
    EXPECT_EQ(After(level, 8), (Heights{0, 0, 0, 0}));
    EXPECT_FALSE(IsBusy(Sectors[3]));
    EXPECT_TRUE(RunSpecial(StairsDownTogether, {1, 8, 0}));
}

TEST(Stairs, ClassicOnesStopAtAnotherFlatUnlessToldToIgnoreIt) {
    MapBuilder map = Flight();
    map.Style(2).floorFlat = "FLOOR2";
    TestLevel level(map);
    RunSpecial(ClassicStairs, {1, 64, 8});
    EXPECT_EQ(After(level, 10), (Heights{8, 16, 0, 0}));
    // The 1 asks for upward, the 2 for passing over the change of flat. Heights count from where
    // the base now stands, at 8.
    RunSpecial(GeneralStairs, {1, 64, 8, 1 | 2});
    EXPECT_EQ(After(level, 10), (Heights{16, 24, 32, 40}));
}

TEST(Stairs, PassOverABusyStepAndStayLockedUntilTheLastArrives) {
    TestLevel level(Flight());
    RunSpecial(FloorDownBy, {3, 8, 1});
    RunSpecial(StairsUp, {1, 8, 8});
    // The third step is already sinking and is passed over, yet its 8 units still count: the
    // fourth heads for 32, not 24. Until it gets there, even the second step, long at rest,
    // refuses new stairs.
    EXPECT_EQ(After(level, 20), (Heights{8, 16, -1, 20}));
    EXPECT_FALSE(RunSpecial(StairsUp, {2, 8, 8}));
    EXPECT_EQ(After(level, 13), (Heights{8, 16, -1, 32}));
    EXPECT_TRUE(RunSpecial(StairsUp, {2, 8, 8}));
}

TEST(Stairs, RingOfMarkedSectorsEndsAndCanBeBuiltAgainFromElsewhere) {
    MapBuilder map;
    const content::Point corners[] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    for (int step = 0; step < StepCount; ++step) map.Room(content::Square(corners[step], 32), StepStyle(step));
    TestLevel level(WithPlayerAside(map));
    for (const int base : {1, 3, 2}) {
        ASSERT_TRUE(RunSpecial(StairsUp, {base, 64, 8}));
        const int floor = WholeUnits(Sectors[base - 1].floorHeight);
        Heights floors = After(level, 20);
        // Sorted, because the way round the ring is left open. From base 3, at 24 after the first
        // round, the steps end at 32, 40, 48 and 56.
        std::ranges::sort(floors);
        EXPECT_EQ(floors, (Heights{floor + 8, floor + 16, floor + 24, floor + 32}));
    }
}

TEST(Stairs, RepeatableGeneralOnesGoTheOtherWayNextTime) {
    TestLevel level(Flight());
    level.Use();
    EXPECT_EQ(After(level, 20), (Heights{8, 16, 24, 32}));
    level.Use();
    EXPECT_EQ(After(level, 20), (Heights{0, -8, -16, -24}));
}

}  // namespace

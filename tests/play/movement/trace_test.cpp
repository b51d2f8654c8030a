/*
 * Checks the walk over the blockmap's cells, the intercepts that P_TraceBlockmap reports, and line
 * of sight, on small maps built in code. A test describes its map with a MapBuilder and loads it
 * through a TestLevel. The helpers then read globals such as Blockmap that belong to the loaded
 * level, so the level must exist before CenterOf or a trace is used. Trace gathers intercepts in
 * the order of their visits, which lets tests compare both number and order.
 */
#include "play/movement/trace.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "play/movement/cell_path.h"
#include "play/movement/sight.h"
#include "support/test_level.h"

namespace {

using content::Box;
using content::MapBuilder;
using content::Point;

MapBuilder Hall(int size = 1024) {
    MapBuilder map;
    map.Room(Box(0, 0, size, 1024));
    map.PlayerStart(1, {32, 990});
    return map;
}

std::vector<Intercept> Trace(Point from, Point to, Flags<TraceFlag> flags) {
    std::vector<Intercept> found;
    P_TraceBlockmap(Units(from.x), Units(from.y), Units(to.x), Units(to.y), flags, [&](const Intercept& intercept) {
        found.push_back(intercept);
        return true;
    });
    return found;
}

// A cell is 128 units wide, so its middle is 64 past its low edge: column 4 gives the origin plus
// 576.
Point CenterOf(Cell cell) {
    return {WholeUnits(Blockmap.originX) + 128 * cell.column + 64, WholeUnits(Blockmap.originY) + 128 * cell.row + 64};
}

TEST(CellPath, CoversEveryCellThatTheLinePassesThrough) {
    TestLevel level(Hall());
    std::mt19937 random(7);
    // On a coarse grid, many of the lines run exactly through corners.
    const auto coordinate = [&](FixedPoint origin) {
        // Offsets run from 16 to 1008 in steps of 32 and so miss the multiples of 128: no end of a
        // line lies on a cell's border.
        return origin + Units(16 + 32 * static_cast<int>(random() % 32));
    };
    for (int i = 0; i < 2000; ++i) {
        const Vertex from{coordinate(Blockmap.originX), coordinate(Blockmap.originY)};
        const Vertex to{coordinate(Blockmap.originX), coordinate(Blockmap.originY)};
        std::set<int> visited;
        const bool noneTwice = CellPath(from.x, from.y, to.x, to.y).Walk([&](Cell cell) {
            return visited.insert(Blockmap.IndexOf(cell)).second;
        });
        ASSERT_TRUE(noneTwice);

        constexpr int Samples = 127;  // a prime, so that no sample but the ends lies on a corner
        // The step is 64 bits wide because 992 units in fixed point times 127 is about 8.3
        // billion, too much for 32 bits.
        for (std::int64_t step = 0; step <= Samples; ++step) {
            const Cell cell = Blockmap.CellAt(static_cast<FixedPoint>(from.x + (to.x - from.x) * step / Samples),
                                              static_cast<FixedPoint>(from.y + (to.y - from.y) * step / Samples));
            ASSERT_TRUE(visited.contains(Blockmap.IndexOf(cell))) << "line " << i;
        }
    }
}

TEST(Trace, FindsTheWallBeyondACellsCornerInEveryDirection) {
    TestLevel level(Hall());
    // Equal steps in x and y from a cell's middle run exactly through corners, and 1000 units lead
    // out of the hall either way.
    const Point start = CenterOf({4, 4});
    for (const Point direction : {Point{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        EXPECT_FALSE(Trace(start, start + direction * 1000, TraceFlag::Lines).empty());
    }
}

// On a map whose coordinates span 32767 units, a trace that runs out past its far edges, as a use, a slide or the
// chase camera may from near that edge, lies further than that from the grid's origin.
TEST(Trace, FindsTheFarWallsOfAVastMapFromTheCellBefore) {
    MapBuilder map;
    map.Room(Box(-16000, -16000, 16767, 16767));
    map.PlayerStart(1, {0, 0});
    TestLevel level(map);
    // The third trace meets x = 16767 at a y of about 16757, just inside the corner, and reaches y
    // = 16767 when already outside, so it too crosses one wall.
    const std::pair<Point, Point> traces[] = {
        {{16630, 100}, {16830, 100}},
        {{100, 16630}, {100, 16830}},
        {{16630, 16600}, {16830, 16830}},
        {{-15870, 100}, {-16070, 100}},
    };
    for (const auto& [from, to] : traces) {
        EXPECT_EQ(Trace(from, to, TraceFlag::Lines).size(), 1)
            << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
    }
}

TEST(Trace, VisitsAnyNumberOfInterceptsNearestFirst) {
    TestLevel level(Hall());
    // 7 and 300 share no factor, so the candles fill the places from 100 to 997, 3 units apart, in
    // mixed order; the order of spawning can't pass for sorting.
    for (int i = 0; i < 300; ++i) level.Spawn(ActorType::Candle, {100 + i * 7 % 300 * 3, 300});

    const std::vector<Intercept> found = Trace({50, 300}, {1050, 300}, TraceFlag::Lines | TraceFlag::Actors);
    // These are 300 candles and the east wall. The nearest candle is 50 of 1000 units along, hence
    // 0.05.
    ASSERT_EQ(found.size(), 301u);
    EXPECT_TRUE(std::ranges::is_sorted(found, {}, &Intercept::fraction));
    EXPECT_NEAR(found.front().fraction, FixedOne * 0.05, 2);
    EXPECT_NE(found.back().line, nullptr);
    // The wall at the end discards even the candles in front of it.
    EXPECT_TRUE(Trace({50, 300}, {1050, 300}, TraceFlag::Lines | TraceFlag::Actors | TraceFlag::StopAtWall).empty());
}

TEST(Trace, EndsAfterSixtyFourCells) {
    TestLevel level(Hall(10000));
    // Counted from column 0, the 64th cell is column 63; the other barrel is on the line but one
    // cell too far.
    level.Spawn(ActorType::Barrel, CenterOf({63, 2}));
    level.Spawn(ActorType::Barrel, CenterOf({64, 2}));
    EXPECT_EQ(Trace(CenterOf({0, 2}), CenterOf({70, 2}), TraceFlag::Actors).size(), 1u);
}

TEST(Trace, SurvivesAVisitorThatTracesAndRemoves) {
    TestLevel level(Hall());
    AActor* barrels[3];
    for (int i = 0; i < 3; ++i) barrels[i] = &level.Spawn(ActorType::Barrel, {200 + 100 * i, 300});

    std::vector<AActor*> visited;
    P_TraceBlockmap(Units(50), Units(300), Units(900), Units(300), TraceFlag::Actors, [&](const Intercept& intercept) {
        visited.push_back(intercept.actor);
        // The middle barrel goes while the first is visited, so it must not turn up later. The
        // inner trace starts at x = 500, and TraceLine must hold the outer start again afterwards.
        barrels[1]->Remove();
        Trace({500, 500}, {500, 2000}, TraceFlag::Lines);
        EXPECT_EQ(TraceLine.x, Units(50));
        return true;
    });
    EXPECT_EQ(visited, (std::vector{barrels[0], barrels[2]}));
}

TEST(Sight, PassesOnlyThroughOpeningsThatShowPartOfTheTarget) {
    // The eye is 42 units up, the target 56 tall, and the window half way between.
    const struct {
        int floor;
        int ceiling;
        bool sees;
    } cases[] = {{0, 128, true}, {48, 128, true}, {50, 128, false}, {0, 23, true}, {0, 20, false}, {30, 30, false}};
    for (const auto& c : cases) {
        MapBuilder map = Hall();
        map.Room(Box(499, 0, 501, 1024), {.floor = c.floor, .ceiling = c.ceiling});
        TestLevel level(map);
        level.PlacePlayer({100, 300});
        EXPECT_EQ(P_TestLineOfSight(level.Player(), level.Spawn(ActorType::Player, {900, 300})), c.sees)
            << "case " << &c - cases;
    }
}

TEST(Sight, IsBlockedByWallsPolyobjectsFalseFloorsAndTheGridsEdge) {
    MapBuilder map = Hall();
    map.Pillar(Box(400, 400, 600, 600));
    map.Polyobject(1, Box(200, 80, 232, 120), {216, 100});
    TestLevel level(map);
    const auto sees = [&](Point from, Point to) {
        return P_TestLineOfSight(level.Spawn(ActorType::Sentry, from), level.Spawn(ActorType::Sentry, to));
    };
    // This line runs between the polyobject, which ends at y = 120, and the pillar, which begins
    // at 400.
    EXPECT_TRUE(sees({100, 200}, {900, 200}));
    EXPECT_FALSE(sees(CenterOf({1, 1}), CenterOf({6, 6})));
    EXPECT_FALSE(sees({100, 100}, {300, 100}));
    EXPECT_FALSE(sees({-5000, 100}, {-5000, 120}));

    Sector water{.floorHeight = Units(60), .ceilingHeight = Units(128)};
    // This gives the sector a false floor at 60. Feet at exactly 60 count as above it, hidden in
    // both directions; at 59 the actor reaches below it and is seen.
    Sectors[0].heightSource = &water;
    AActor& above = level.Spawn(ActorType::Sentry, {100, 900});
    above.z = Units(60);
    EXPECT_FALSE(P_TestLineOfSight(level.Player(), above) || P_TestLineOfSight(above, level.Player()));
    above.z = Units(59);
    EXPECT_TRUE(P_TestLineOfSight(level.Player(), above));
}

}  // namespace

/*
 * Moves, turns and swings polyobjects through line specials and compares position, angle and
 * timing with exact figures, then damages map data to see how set-up reports it. Most tests load
 * ThreeSquares, start a special with RunSpecial and step the level, reading the result through X,
 * AngleOf and Corners, which look up the live polyobject by number. The set-up tests instead edit
 * map records and pass them to LoadError, which loads them and returns the message.
 */
#include "play/polyobjects/polyobjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "play/combat/damage.h"
#include "play/polyobjects/poly_actions.h"
#include "support/errors.h"
#include "support/special_calls.h"
#include "world/polyobject.h"

namespace {

using content::Box;
using content::MapBuilder;
using content::MapRecords;
using enum LineSpecial;

// Directions are byte angles, 256 to the full circle, so 128 is the half turn.
constexpr int East = 0;
constexpr int West = 128;
constexpr FixedPoint Slack = FixedOne / 8;

// Three rooms apart, each with a square of side 64 in its middle. The player stands 100 units east of the first.
MapBuilder ThreeSquares(std::array<int, 3> mirrors = {}, bool crushes = false) {
    MapBuilder map;
    for (int index = 0; index < 3; ++index) {
        const content::Point centre{0, index * 600};
        map.Room(content::Square(centre, 256));
        map.Polyobject(index + 1, content::Square(centre, 32), centre, {.mirror = mirrors[index], .crushes = crushes});
    }
    map.PlayerStart(1, {100, 200}, 180);
    return map;
}

// The squares start at x 0, so this is also the distance moved.
FixedPoint X(int number = 1) { return PO_FindPolyobj(number)->StartSpot.x; }
// Read as signed, a small turn to the right comes out as a small negative number instead of one
// near the top of the range.
std::int32_t AngleOf(int number) { return static_cast<std::int32_t>(PO_FindPolyobj(number)->Angle); }
// Watches polyobject 1 alone and returns the number of tics it took. Mirrors may still be moving.
int RunUntilIdle(TestLevel& level) {
    return level.RunUntil([] { return !PO_Busy(1); });
}

std::vector<std::pair<FixedPoint, FixedPoint>> Corners(int number = 1) {
    std::vector<std::pair<FixedPoint, FixedPoint>> corners;
    for (const Seg* seg : PO_FindPolyobj(number)->Segs) corners.emplace_back(seg->v1->x, seg->v1->y);
    return corners;
}

TEST(Polyobjects, StandAtTheirSpotAndBlockWhereverTheyGo) {
    TestLevel level(ThreeSquares());
    EXPECT_EQ(R_SubsectorAtPoint(0, 0).polyobject, PO_FindPolyobj(1));
    // The list runs opposite to the order in which the map places them.
    EXPECT_EQ(Polyobjects.front().Tag, 3);
    // The far move counts in steps of 8 units, so 20 means 160 and the east side goes from 32 to
    // -128. The player, 16 units in radius, must stop at 48 and then at -112.
    for (const int wall : {32, 32 - 160}) {
        level.PlacePlayer({100, 0}, 180);
        level.Run(Seconds(2), {.forward = WalkMove});
        EXPECT_NEAR(level.Player().x, Units(wall + 16), Units(1));
        RunSpecial(PolyMoveFar, {1, 64, West, 20});
        RunUntilIdle(level);
    }
}

// A move covers speed / 8 units a tic and a turn speed / 8 byte angles a tic, with the last step
// cut to fit. Thus 100 units at speed 24 take 100 / 3, rounded up to 34 tics, and a quarter turn
// takes 64 / 3, rounded up to 22.
TEST(Polyobjects, MoveAndTurnExactlyAsFarAsAsked) {
    const struct {
        LineSpecial special;
        SpecialArgs args;
        int tics, x;
        BinaryAngle angle;
    } cases[] = {
        {PolyMove, {1, 24, East, 100}, 34, 100, 0},
        {PolyMove, {1, 255, West, 5}, 1, -5, 0},
        {PolyMove, {1, 8, East, 0}, 1, 0, 0},
        {PolyTurnLeft, {1, 24, 64}, 22, 0, Angle90},
        {PolyTurnRight, {1, 64, 192}, 24, 0, Angle90},
        {PolyTurnLeft, {1, 256 - 64, 64}, 8, 0, Angle270},
        {PolyTurnLeft, {1, 100, 1}, 1, 0, ByteAngle(1)},
        {PolyTurnLeft, {1, 64, 0}, 32, 0, 0xFFFFFFFE},
    };
    for (const auto& [special, args, tics, x, angle] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        TestLevel level(ThreeSquares());
        ASSERT_TRUE(RunSpecial(special, args));
        EXPECT_EQ(RunUntilIdle(level), tics);
        EXPECT_NEAR(X(), Units(x), Slack);
        EXPECT_EQ(PO_FindPolyobj(1)->Angle, angle);
    }
}

TEST(Polyobjects, TurningCarriesTheCornersRound) {
    TestLevel level(ThreeSquares());
    const auto [x, y] = Corners().front();
    ASSERT_TRUE(PO_RotatePolyobj(1, Angle90));
    // A quarter turn to the left about the origin takes (x, y) to (-y, x).
    EXPECT_NEAR(Corners().front().first, -y, Slack);
    EXPECT_NEAR(Corners().front().second, x, Slack);
}

TEST(Polyobjects, BusyOnesTakeOnlyAnOverrideWhichRunsAlongside) {
    TestLevel level(ThreeSquares());
    // The angle 255 means without end. At one byte angle a tic, 256 + 3 tics bring it once round
    // and on to 3, while the forced move finishes its 10 units alongside.
    RunSpecial(PolyTurnLeft, {1, 8, 255});
    for (const LineSpecial special :
         {PolyTurnLeft, PolyTurnRight, PolyMove, PolyMoveFar, PolySwingDoor, PolySlideDoor}) {
        EXPECT_FALSE(RunSpecial(special, {1, 8, 8, 8}));
    }
    EXPECT_TRUE(RunSpecial(PolyForceMove, {1, 8, East, 10}));
    level.Run(256 + 3);
    EXPECT_NEAR(X(), Units(10), Slack);
    EXPECT_EQ(PO_FindPolyobj(1)->Angle, ByteAngle(3));
    // A number that no polyobject has is an error, not a mere refusal.
    EXPECT_EQ(RecoverableErrorOf([] { RunSpecial(PolyMove, {9}); }), "EV_MovePoly: Invalid polyobj num: 9\n");
}

TEST(Polyobjects, MirrorsAlternateExceptForDoorsAndARingIsVisitedOnce) {
    const struct {
        LineSpecial special;
        std::array<int, 3> signs;
    } cases[] = {{PolyForceTurnLeft, {1, -1, 1}},
                 {PolyForceMove, {1, -1, 1}},
                 {PolySlideDoor, {1, -1, -1}},
                 {PolySwingDoor, {1, -1, -1}}};
    for (const auto& [special, signs] : cases) {
        // The mirrors form a ring, 1 to 2 to 3 and back to 1, so the walk has to stop when it
        // meets the first again.
        TestLevel level(ThreeSquares({2, 3, 1}));
        const bool turns = special == PolyForceTurnLeft || special == PolySwingDoor;
        // At speed 8 one tic moves by one unit or turns by one byte angle, 1 << 24. Shifted down
        // by 8 that is FixedOne too, so one comparison serves both kinds.
        RunSpecial(special, {1, 8, turns ? 64 : East, 64});
        level.Run();
        for (int number = 1; number <= 3; ++number) {
            EXPECT_TRUE(PO_Busy(number));
            EXPECT_NEAR(turns ? AngleOf(number) >> 8 : X(number), signs[number - 1] * FixedOne, TrigSlack)
                << int(special);
        }
    }
}

TEST(PolyDoors, OvershootWaitAndReturnExactly) {
    TestLevel level(ThreeSquares());
    const auto shut = Corners();
    RunSpecial(PolySlideDoor, {1, 24, East, 64, 10});
    // Doors take whole steps and may go too far: 64 units at 3 a tic need 22 steps and end at 66.
    // Closing takes the same 22 steps back, so the corners match exactly rather than within Slack.
    level.Run(22 + 10);
    EXPECT_NEAR(X(), Units(66), Slack);
    EXPECT_EQ(RunUntilIdle(level), 22);
    EXPECT_EQ(Corners(), shut);

    RunSpecial(PolySwingDoor, {1, 64, 192, 5});
    // 192 byte angles at 8 a tic are 24 tics each way, with 5 of waiting between.
    EXPECT_EQ(RunUntilIdle(level), 24 + 5 + 24);
    EXPECT_EQ(Corners(), shut);
}

// A swing of no angle still takes its step each way; a swing of the endless angle never stops to wait.
TEST(PolyDoors, SwingOneStepForNoAngleAndForEverForTheLargest) {
    // One tic of turning at speed 64, an eighth of a quarter turn.
    constexpr std::int32_t Step = 64 << 21;
    TestLevel level(ThreeSquares());
    RunSpecial(PolySwingDoor, {1, 64, 0, 5});
    level.Run();
    EXPECT_EQ(AngleOf(1), Step);
    EXPECT_EQ(RunUntilIdle(level), 5 + 1);
    EXPECT_EQ(AngleOf(1), 0);

    ASSERT_TRUE(EV_OpenPolyDoor(1, 64, 0xFFFFFFFF, 5, 0, PolyDoorType::Swing));
    for (int tic = 1; tic <= 100; ++tic) {
        level.Run();
        // Multiplied as unsigned because the product passes the signed range at the 16th step and
        // wraps round at the 32nd, just as the angle does.
        ASSERT_EQ(AngleOf(1), static_cast<std::int32_t>(static_cast<std::uint32_t>(tic) * Step)) << tic;
    }
}

TEST(PolyDoors, ReopenAndPushWhenBlockedWhileClosing) {
    TestLevel level(ThreeSquares());
    RunSpecial(PolySlideDoor, {1, 64, West, 128, 5});
    // 128 units at 8 a tic: the door is now fully open, with its east side at -96.
    level.Run(16);
    level.PlacePlayer({-20, 0});
    // After the wait, seven steps bring the door from -128 to -72. The eighth would put its side
    // at -32, past the player's edge at -36, so it is refused, the player is pushed and the door
    // turns back.
    level.Run(5 + 8);
    EXPECT_NEAR(X(), -Units(72), Slack);
    EXPECT_GT(level.Player().velX, 0);
    // Reopening from -72 takes 56 / 8 = 7 tics.
    level.Run(7);
    EXPECT_NEAR(X(), -Units(128), Slack);
    EXPECT_EQ(level.Player().health, 100);

    level.PlacePlayer({200, 200});
    RunUntilIdle(level);
    EXPECT_EQ(X(), 0);
}

// Also a swing of no angle, whose only step back is its first.
TEST(PolyDoors, SwingingOneBlockedOnItsFirstStepBackStillShuts) {
    const struct {
        int angle, opening;
        // The spot where the player stands in the way of the first step back.
        content::Point blocker;
        BinaryAngle open;
    } cases[] = {{64, 8, {40, 0}, Angle90}, {0, 1, {40, 20}, 64 << 21}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.angle);
        TestLevel level(ThreeSquares());
        RunSpecial(PolySwingDoor, {1, 64, each.angle, 2});
        // Opening and waiting are over here, so the next tic is the first step of the closing
        // swing.
        level.Run(each.opening + 2);
        level.PlacePlayer(each.blocker);
        level.Run();
        // The refused step must leave the angle untouched and the door still able to shut once the
        // way is clear.
        ASSERT_EQ(PO_FindPolyobj(1)->Angle, each.open);
        level.PlacePlayer({200, 200});
        RunUntilIdle(level);
        EXPECT_EQ(AngleOf(1), 0);
    }
}

TEST(Polyobjects, OnlyCrushingOnesHurtWhoeverIsCornered) {
    for (const bool crushes : {false, true}) {
        TestLevel level(ThreeSquares({}, crushes));
        level.PlacePlayer({100, 0});
        // The side would reach 32 + 220 = 252, leaving 4 units before the wall at 256 for a player
        // 32 units wide.
        RunSpecial(PolyMove, {1, 32, East, 220});
        level.Run(Seconds(5));
        EXPECT_GT(level.Player().x, Units(230));
        EXPECT_EQ(level.Record().health < 100, crushes);
    }
}

TEST(Polyobjects, PassThroughASpareBodyThatHasDied) {
    // Of two starts of one player the last gets the body, and the first leaves a spare in the way of polyobject 1.
    MapBuilder map;
    map.Room(content::Square({0, 0}, 256));
    map.Polyobject(1, content::Square({0, 0}, 32), {0, 0});
    map.PlayerStart(1, {60, 0});
    map.PlayerStart(1, {100, 200});
    TestLevel level(map);
    AActor* spare = nullptr;
    // The spare still points at the player's record but is not the body that the record points to.
    for (AActor& actor : FActorScan()) {
        if (actor.player == &Players[0] && &actor != Players[0].body) spare = &actor;
    }
    ASSERT_NE(spare, nullptr);
    ASSERT_EQ(spare->x, Units(60));
    P_HandleDeath(nullptr, *spare, nullptr);
    ASSERT_FALSE(spare->Has(ActorFlag::SOLID));
    ASSERT_TRUE(RunSpecial(PolyMove, {1, 64, East, 64}));
    level.Run(Seconds(1));
    EXPECT_NEAR(X(), Units(64), Slack);
    // The square swept over the spare's place, and a push would have left a speed here.
    EXPECT_EQ(spare->velX, 0);
}

TEST(Polyobjects, ComeBackFromASnapshotBusyAndHeedlessOfWhoStandsInTheirOldPlace) {
    TestLevel level(ThreeSquares());
    // After 20 tics the three are in different phases: door 1 is open and waiting, door 2 is a
    // third of the way through its swing, and polyobject 3 is turning and moving at once.
    RunSpecial(PolySlideDoor, {1, 64, West, 128, 50});
    RunSpecial(PolySwingDoor, {2, 8, 64, 5});
    RunSpecial(PolyTurnRight, {3, 8, 255});
    RunSpecial(PolyForceMove, {3, 8, 32, 100});
    level.Run(20);
    // The player now stands where polyobject 1 lies when the map is first loaded. Restoring must
    // not let that body block it.
    level.PlacePlayer({32, 0});
    EXPECT_EQ(DifferenceAfterReload(level, 20), "");
    EXPECT_TRUE(PO_Busy(1) && PO_Busy(2) && PO_Busy(3));
}

std::string LoadError(const MapRecords& records) {
    content::WadFile wad;
    content::EncodeMap(records).AddTo(wad, "MAP01");
    return RecoverableErrorOf([&] { TestLevel level(wad); });
}

// A polyobject's number is kept in the angle field of its things. The spot must exist, since the
// result of the search is used unchecked.
content::ThingRecord& Spot(MapRecords& map, PolyobjectSpot::Kind kind, int number) {
    return *std::ranges::find_if(map.things,
                                 [&](auto& thing) { return thing.editorNumber == int(kind) && thing.angle == number; });
}

// Polyobject 1 defined piece by piece, with these order numbers round its outline.
MapRecords WithPieces(std::array<int, 4> orders) {
    MapRecords map = ThreeSquares().Records();
    // Starts at the line that marks the whole outline and follows it round, each time taking the
    // line that begins where the last one ended. The arguments are the polyobject, the order, the
    // mirror and the sound.
    auto line =
        std::ranges::find_if(map.lines, [](auto& l) { return l.special == int(PolyOutline) && l.args[0] == 1; });
    for (const int order : orders) {
        line->special = int(PolyPiece);
        line->args = {1, order, 2, 200};
        line = std::ranges::find(map.lines, line->end, &content::LineRecord::start);
    }
    return map;
}

TEST(PolyobjectSetUp, TakesNumberedPieces) {
    // The order may begin anywhere on the outline. LoadError's level object is gone when the next
    // checks run, and they read the global tables it filled.
    ASSERT_EQ(LoadError(WithPieces({2, 3, 4, 1})), NoError);
    EXPECT_EQ(Corners().size(), 4u);
    EXPECT_EQ(PO_GetMirror(1), 2);
    // The sound number 200 given in WithPieces is not kept, and 0 takes its place.
    EXPECT_EQ(PO_FindPolyobj(1)->SeqType, 0);
}

TEST(PolyobjectSetUp, NamesWhatIsWrongWithAMap) {
    using enum PolyobjectSpot::Kind;
    // Each damage is done to fresh records, so the cases don't affect one another.
    const auto errorWith = [](auto damage) {
        MapRecords map = ThreeSquares().Records();
        damage(map);
        return LoadError(map);
    };
    EXPECT_EQ(LoadError(WithPieces({1, 2, 4, 5})), "SpawnPolyobj: Missing explicit line 3 for poly 1\n");
    EXPECT_EQ(LoadError(WithPieces({1, 0, 2, 3})),
              "SpawnPolyobj: Explicit line missing order number (probably 2) in poly 1.\n");
    // Renumbering the first spawn spot as 2 gives polyobject 2 two of them.
    EXPECT_EQ(errorWith([](auto& map) { Spot(map, Spawn, 1).angle = 2; }),
              "SpawnPolyobj: Polyobj 2 already spawned.\n");
    EXPECT_EQ(errorWith([](auto& map) { Spot(map, Spawn, 1).angle = 7; }), "SpawnPolyobj: Poly 7 does not exist\n");
    EXPECT_EQ(errorWith([](auto& map) { Spot(map, Anchor, 1).angle = 7; }),
              "TranslateToStartSpot: Unable to match polyobj tag: 7\n");
    // Turned into another kind of thing, the anchor is gone while the spawn spot stays.
    EXPECT_EQ(errorWith([](auto& map) { Spot(map, Anchor, 1).editorNumber = EditorNumber(ActorType::MapSpot); }),
              "PO_Init: StartSpot located without an Anchor point: 1\n");
    EXPECT_EQ(errorWith([](auto& map) {
                  // This is also the spot of polyobject 1, and a subsector holds a single
                  // polyobject.
                  Spot(map, Spawn, 2).at = {0, 0};
              }),
              "PO_TranslateToStartSpot: Multiple polyobjs in a single subsector.\n");
}

TEST(PolyobjectSetUp, RejectsAnOutlineThatRunsIntoALoop) {
    MapBuilder map;
    map.Room(Box(0, 0, 256, 256));
    map.PlayerStart(1, {64, 64});
    TestLevel level(map);
    Seg& first = Segs[0];
    Seg& last = *std::ranges::find(Segs, first.v1, &Seg::v2);
    // The seg that should close the outline now leads back to the second point instead of the
    // first. A walk from the first seg would circle for ever without meeting its start. The level
    // is loaded beforehand because loading fills Segs.
    last.v2 = first.v2;
    first.line->special = PolyOutline;
    PolyobjectSpotList = {{0, 0, 0, PolyobjectSpot::Kind::Spawn}};
    EXPECT_EQ(RecoverableErrorOf(PO_Init), "IterFindPolySegs: Non-closed Polyobj located.\n");
}

}  // namespace
// A turning polyobject pushes with its speed over 256, a moving one with its speed over 8 (a moving speed of 128 is 16
// units a tic), never below 1 or above 4.
TEST(Polyobjects, PushWhatTheyMeetAsHardAsTheyGo) {
    const struct {
        LineSpecial special;
        SpecialArgs args;
        double push;
    } cases[] = {
        {PolyTurnLeft, {1, 8, 64}, 1},  {PolyTurnLeft, {1, 16, 64}, 2},    {PolyTurnLeft, {1, 24, 64}, 3},
        {PolyTurnLeft, {1, 64, 64}, 4}, {PolyMove, {1, 128, East, 64}, 2}, {PolyMove, {1, 16, East, 64}, 1},
    };
    for (const auto& [special, args, push] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        TestLevel level(ThreeSquares());
        // The player's edge is at 52 - 16 = 36, 4 units clear of the square.
        level.PlacePlayer({52, 0});
        ASSERT_TRUE(RunSpecial(special, args));
        // Stops on the tic of the first push, before friction or a second push can change the
        // speed. The combined length is measured because a turn pushes at a slant.
        const int tics = level.RunUntil([&] { return level.Player().velX != 0 || level.Player().velY != 0; });
        ASSERT_LT(tics, Seconds(2));
        const double speed = std::hypot(FixedToFloat(level.Player().velX), FixedToFloat(level.Player().velY));
        EXPECT_NEAR(speed, push, 0.01);
    }
}

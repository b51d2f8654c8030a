/*
 * Sends a player, monsters and a missile through the teleport specials and checks place, height,
 * angle, momentum and fog. The fixture gives the player 4 units of eastward speed and lifts him 10
 * units off the floor, so a test can tell whether these were kept, turned or dropped. The specials
 * are called directly, except where a monster walks across the source line.
 */
#include <gtest/gtest.h>

#include "play/movement/line_geometry.h"
#include "play/movement/position.h"
#include "support/special_calls.h"

namespace {

using content::Box;
using enum LineSpecial;

// The source line runs south along x = 128, facing the player in the west. The target line runs east along y = 128, in
// a room 16 higher, and faces south.
content::MapBuilder TwoRooms() {
    content::MapBuilder map;
    map.Room(Box(0, 0, 256, 256));
    map.Room(Box(512, 0, 768, 256), {.floor = 16});
    map.Line({128, 256}, {128, 0}).Special(LineTeleport, {1, 2});
    map.Line({512, 128}, {768, 128}).Special(IdentifyLine, {2});
    map.Thing(ActorType::TeleportDestination, {600, 64}, 90).Id(1);
    map.Thing(ActorType::HighTeleportDestination, {700, 64}).Id(2).Height(40);
    map.PlayerStart(1, {128, 64});
    return map;
}

class Teleports : public testing::Test {
protected:
    Teleports() {
        player.velX = Units(4);
        player.z = Units(10);
    }

    void ExpectPlayer(content::Point at, int z, int degrees, content::Point velocity) {
        constexpr FixedPoint Slack = FixedOne / 64;
        EXPECT_NEAR(player.x, Units(at.x), Slack);
        EXPECT_NEAR(player.y, Units(at.y), Slack);
        EXPECT_EQ(player.z, Units(z));
        // The difference is read as a signed 32-bit number, so an angle just short of a full turn
        // counts as near 0.
        EXPECT_NEAR(std::int32_t(player.angle - Degrees(degrees)), 0, 4);
        EXPECT_NEAR(player.velX, Units(velocity.x), Slack);
        EXPECT_NEAR(player.velY, Units(velocity.y), Slack);
    }

    TestLevel level{TwoRooms()};
    AActor& player = level.Player();
    Line& source = level.LineWith(LineTeleport);
    Line& target = level.LineWith(IdentifyLine);
};

TEST_F(Teleports, WithFogLeaveThePlayerAtRestOnTheFloor) {
    ASSERT_TRUE(RunSpecial(Teleport, {1}, &player));
    ExpectPlayer({600, 64}, 16, 90, {0, 0});
    EXPECT_EQ(player.reactionTime, 18);
    EXPECT_EQ(level.Record().viewZ, Units(16 + 41));
    const std::vector<AActor*> fog = level.All(ActorType::TeleportFog);
    ASSERT_EQ(fog.size(), 2u);
    EXPECT_EQ(fog[0]->x, Units(128));
    // The second fog stands 20 units ahead of the destination, which faces north: 64 + 20.
    EXPECT_NEAR(fog[1]->y, Units(84), 20 * TrigSlack);

    ASSERT_TRUE(RunSpecial(Teleport, {2}, &player));
    // This type of destination adds its own height to the floor: 16 + 40.
    EXPECT_EQ(player.z, Units(56));
}

TEST_F(Teleports, SilentOnesKeepHeightAndTurnTheMomentum) {
    ASSERT_TRUE(RunSpecial(SilentTeleport, {1}, &player, &source));
    ExpectPlayer({600, 64}, 26, 270, {0, -4});
    EXPECT_EQ(level.Count(ActorType::TeleportFog), 0);
}

TEST_F(Teleports, LineToLineComesOutOfTheFront) {
    ASSERT_TRUE(RunSpecial(LineTeleport, {1, 2}, &player, &source));
    // The player is at y = 64, three quarters along the source line, and comes out one quarter
    // along the target, at 512 + 64. His 10 units above the floor become 16 + 10.
    ExpectPlayer({576, 128}, 26, 270, {0, -4});
    EXPECT_EQ(P_SideOfLine(player.x, player.y, target), FrontSide);
}

TEST_F(Teleports, LineToLineReversedComesOutOfTheBack) {
    ASSERT_TRUE(RunSpecial(LineTeleport, {1, 2, 1}, &player, &source));
    // Reversed, he keeps his three quarters: 512 + 192.
    ExpectPlayer({704, 128}, 26, 90, {0, 4});
    EXPECT_EQ(P_SideOfLine(player.x, player.y, target), BackSide);
}

TEST_F(Teleports, TakeAMonsterThatCrossesWithoutTheCrossingFlag) {
    // Both monsters use the same line, so it has to work a second time. They come out near x = 712
    // and x = 652, far enough apart that the first does not block the second.
    source.flags.Set(LineFlag::Repeatable);
    for (const bool flagged : {true, false}) {
        const int y = flagged ? 200 : 140;  // for places apart on the target line
        AActor& monster = level.Spawn(ActorType::Sentry, {120, y});
        monster.flags2.Set(ActorFlag2::MCROSS, flagged);
        ASSERT_TRUE(P_AttemptMove(monster, Units(136), Units(y)));
        EXPECT_GT(monster.x, Units(512)) << flagged;
        EXPECT_LE(monster.y, Units(128)) << flagged;
    }
}

TEST_F(Teleports, RefuseMissilesTheBackSideAndWhatIsMissing) {
    AActor& rocket = level.Spawn(ActorType::Rocket, {64, 64});
    for (const LineSpecial special : {Teleport, SilentTeleport, LineTeleport}) {
        EXPECT_FALSE(RunSpecial(special, {1, 2}, &rocket, &source));
        EXPECT_FALSE(RunSpecial(special, {1, 2}, nullptr, &source));
        EXPECT_FALSE(RunSpecial(special, {9, 1}, &player, &source));
        EXPECT_FALSE(P_RunSpecial(special, {&source, &player, {1, 2}}, BackSide));
    }
    // Unlike plain Teleport, these two measure against the source line and refuse without one.
    EXPECT_FALSE(RunSpecial(SilentTeleport, {1}, &player));
    EXPECT_FALSE(RunSpecial(LineTeleport, {1, 2}, &player));

    // The barrel stands on the destination, and a monster does not clear it away.
    level.Spawn(ActorType::Barrel, {600, 64});
    EXPECT_FALSE(RunSpecial(Teleport, {1}, &level.Spawn(ActorType::Sentry, {64, 200})));
}

}  // namespace

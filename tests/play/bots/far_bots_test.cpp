// Bots at opposite ends of the widest maps, where distances pass 32767 units.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "play/bots/movement.h"
#include "play/bots/weapons.h"
#include "support/arena.h"
#include "support/bot_match.h"
#include "support/far_corners.h"

namespace {

using enum ActorType;

struct FarBotLevel : TestLevel {
    // The player stands aside, out of the way of what the bots do.
    FarBotLevel() : TestLevel(FarCorners(), {.deathmatch = true}) {
        Record().cheats = Cheat::NoTarget;
        PlacePlayer({15000, 29900});
    }
};

}  // namespace

TEST(FarBots, ReachOnlyWhatTheyCanWalkTo) {
    const struct {
        content::Point from;
        content::Point to;
        bool reachable;
    } cases[] = {
        {{100, 29900}, ClosedRoom, false},   // 42750 units away by the quick measure, behind walls
        {{100, 100}, {29000, 29000}, true},  // 43350 units along the open diagonal
        {{100, 100}, {29900, 100}, true},
    };
    FarBotLevel level;
    AActor& body = AddBot(level, {100, 100});
    for (const auto& [from, to, reachable] : cases) {
        SCOPED_TRACE(testing::Message() << "to " << to.x << ", " << to.y);
        level.Place(body, from);
        const AActor& item = level.Spawn(Shotgun, to);
        EXPECT_EQ(BOT_CanReach(body, body, item), reachable);
    }
}

// The rocket comes straight at the bot, but it is 44700 units away by the quick measure and would take 2128 tics.
TEST(FarBots, SidestepNoMissileThatIsStillFarOff) {
    FarBotLevel level;
    AActor& body = AddBot(level, {100, 100});
    body.target = &SpawnDummy(level, {29950, 29950});
    AActor& rocket = *new AActor(Units(29900), Units(29900), Units(32), Rocket);
    rocket.target = body.target;
    rocket.velX = rocket.velY = -Units(14);
    BOT_CombatMove(body);
    EXPECT_FALSE(Bots[0].dodging);
}

TEST(FarBots, RevTheSawForATargetAcrossTheMap) {
    FarBotLevel level;
    AActor& body = AddBot(level, {100, 100});
    body.target = &SpawnDummy(level, {28100, 28100});
    Bots[0].weapon = BotWeapon::Chainsaw;
    Bots[0].sawTics = 0;
    BOT_SawIdle(body);
    EXPECT_EQ(Bots[0].sawTics, 5);
}

// The target stands 15 degrees north of east, where the bearing is exact however far, and walks north at a unit a
// tic; it is 32850 units away by the quick measure. At 26 units a tic the plasma takes 32850 / 26 = 1263 tics to
// get there, by which time the target is at (29900, 7463), 33481 units away: 1287 tics.
TEST(FarBots, LeadATargetAcrossTheMap) {
    FarBotLevel level;
    AActor& body = AddBot(level, {100, 100});
    AActor& dummy = SpawnDummy(level, {29900, 6200});
    dummy.z += Units(100);
    dummy.velY = Units(1);
    BOT_FirePlasma(body, dummy);

    const AActor& ball = level.First(PlasmaBall);
    constexpr int FlightTics = 1287;
    EXPECT_EQ(ball.velZ, Units(100) / FlightTics);
    const double degrees = ball.angle * 360.0 / 4294967296.0;
    EXPECT_NEAR(degrees, std::atan2(6200 + FlightTics - 100, 29800) * 180 / std::numbers::pi, 0.1);
}

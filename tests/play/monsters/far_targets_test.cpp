// Monsters and players at opposite ends of the widest maps, where distances pass 32767 units.

#include <gtest/gtest.h>

#include "play/monsters/hunting.h"
#include "play/monsters/monster_actions.h"
#include "play/movement/motion.h"
#include "support/arena.h"
#include "support/far_corners.h"

namespace {

using enum ActorType;

}  // namespace

// From (29900, 29900) the player at (100, 100) is 44700 units away by the quick measure.
TEST(FarTargets, APlayerAcrossTheMapIsOutOfReachAndHardlyWorthAShot) {
    TestLevel level(FarCorners());
    AActor& snapper = level.Spawn(Snapper, {29900, 29900}, 225);
    snapper.target = &level.Player();
    snapper.reactionTime = 0;
    EXPECT_FALSE(P_TargetInReach(snapper));

    // Beyond 264 units the roll to beat is 200, which about 56 rolls in 256 reach.
    constexpr int Tries = 256;
    int shots = 0;
    for (int tries = 0; tries < Tries; ++tries) shots += P_ShouldFireMissile(snapper);
    EXPECT_GT(shots, 0);
    EXPECT_LT(shots, Tries / 3);
}

// The player lies 15 degrees south of west, so the bearing is one that short sides give exactly; the quick distance
// is 33800 units.
TEST(FarTargets, APlayerFarBehindGoesUnnoticed) {
    TestLevel level(FarCorners());
    AActor& sentry = level.Spawn(Sentry, {29900, 8100});
    EXPECT_FALSE(P_SeekPlayers(sentry, false));
    EXPECT_TRUE(P_SeekPlayers(sentry, true));
}

TEST(FarTargets, AFloaterMakesForATargetFarAbove) {
    TestLevel level(FarCorners());
    AActor& drifter = level.Spawn(Drifter, {1000, 1000});
    AActor& dummy = SpawnDummy(level, {1100, 1000});
    dummy.z = Units(12000);
    drifter.target = &dummy;
    P_MoveActorZ(drifter);
    EXPECT_GT(drifter.z, drifter.floorZ);
}

// A charge across the map takes hundreds of tics, and so comes down gently.
TEST(FarTargets, ASkullChargingFromAfarSinksSlowly) {
    TestLevel level(FarCorners());
    AActor& wisp = level.Spawn(Wisp, {29900, 29900});
    wisp.z += Units(1000);
    wisp.target = &level.Player();
    action::SkullAttack(wisp);
    // 44700 units at 20 a tic: 2235 tics to come down to the player's middle.
    const AActor& player = level.Player();
    EXPECT_EQ(wisp.velZ, (player.z + player.height / 2 - wisp.z) / 2235);
}

/*
 * Sends a player through death and G_RespawnPlayer, then reads the outcome from the global
 * records, the level's actors and PendingAction. Most tests build a small map, adjust the record
 * or the bodies, and call DieAndReturn, which prepares the dead state that the respawn expects.
 */
#include "play/player/rebirth.h"

#include <gtest/gtest.h>

#include "support/errors.h"
#include "support/far_corners.h"
#include "support/test_level.h"
#include "world/actor.h"

namespace {

content::MapBuilder Arena() {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 1024, 256));
    map.PlayerStart(1, {64, 64}, -90);
    map.PlayerStart(2, {64, 192});
    for (const int x : {200, 500, 900}) map.DeathmatchStart({x, 128});
    return map;
}

void DieAndReturn(int number = 0) {
    PlayerRecord& player = Players[number];
    // Record and body each hold a health count, so both are zeroed. Without the two flags the body
    // no longer blocks a start.
    player.health = player.body->health = 0;
    player.body->flags.Clear(ActorFlag::SOLID | ActorFlag::SHOOTABLE);
    player.playerState = PlayerState::Reborn;
    // With this false, the respawn would ask for the level to be loaded again instead of making a
    // new body.
    Multiplayer = true;
    G_RespawnPlayer(number);
}

}  // namespace

TEST(Rebirth, KeepsOnlyScoresAndUserInfo) {
    TestLevel level(Arena());
    PlayerRecord& player = level.Record();
    player.fragCount = player.frags[3] = player.killCount = player.armorPoints = 9;
    player.weaponOwned[Weapon::Chaingun] = true;
    player.maxAmmo[AmmoType::Bullets] = 400;
    const AActor& corpse = level.Player();
    DieAndReturn();

    EXPECT_EQ(std::tie(player.fragCount, player.frags[3], player.killCount, player.armorPoints),
              std::tuple(9, 9, 9, 0));
    EXPECT_EQ(std::tie(player.health, player.ammo[0], player.maxAmmo[0]), std::tuple(100, 50, 200));
    EXPECT_FALSE(player.weaponOwned[Weapon::Chaingun]);
    EXPECT_EQ(player.userInfo.name, "Player1");
    EXPECT_EQ(corpse.player, nullptr);
    // The start at y 64 faces -90 degrees, so fog 20 units ahead of it lies at 64 - 20 = 44.
    EXPECT_NEAR(level.First(ActorType::TeleportFog).y, Units(44), FixedOne / 8);
}

TEST(Rebirth, ALonePlayerStartsTheLevelAgain) {
    TestLevel level;
    Multiplayer = false;
    G_RespawnPlayer(0);
    EXPECT_EQ(PendingAction, PA_LoadLevel);
}

TEST(Rebirth, TakesAnotherStartWhenTheOwnIsBlockedAndKeeps32Corpses) {
    TestLevel level(Arena());
    level.PlacePlayer({300, 64});
    // The barrel occupies start 1, which forces each new life onto start 2 at y 192.
    level.Spawn(ActorType::Barrel, {64, 64});
    for (int life = 0; life < 40; ++life) {
        DieAndReturn();
        ASSERT_EQ(level.Player().y, Units(192));
    }
    // Of the 40 bodies left behind 32 remain, and the living one makes 33.
    EXPECT_EQ(level.Count(ActorType::Player), 33);
}

TEST(Rebirth, InDeathmatchCanBeFarFromTheLiving) {
    TestLevel level(Arena(), {.players = 2, .deathmatch = true, .dmflags = DmFlag::SpawnFarthest});
    EXPECT_NE(level.Player(0).x, level.Player(1).x);
    // Along x, an enemy at 300 is 100, 200 and 600 units from the starts, so 900 wins; one at 800
    // is 600, 300 and 100 away, so 200 wins.
    for (const auto& [enemy, start] : {std::pair{300, 900}, {800, 200}}) {
        level.Place(level.Player(1), {enemy, 64});
        DieAndReturn();
        EXPECT_EQ(level.Player().x, Units(start));
    }
}

// The far corner is 44700 units from the living player by the quick measure, past what 32 bits hold.
TEST(Rebirth, InDeathmatchCanBeAcrossTheMapFromTheLiving) {
    content::MapBuilder map = FarCorners();
    map.PlayerStart(2, {200, 100});
    map.DeathmatchStart({15000, 100});
    map.DeathmatchStart({29900, 29900});
    TestLevel level(map, {.players = 2, .deathmatch = true, .dmflags = DmFlag::SpawnFarthest});
    // From here the measure gives 29800 + 29800 / 2 = 44700. Wrapped in 16.16 fixed point that
    // would read as -20836 and lose to the nearer start, 14900 away.
    level.Place(level.Player(1), {100, 100});
    DieAndReturn();
    EXPECT_EQ(std::pair(level.Player().x, level.Player().y), std::pair(Units(29900), Units(29900)));
}

TEST(Rebirth, DeathmatchNeedsItsStarts) {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 256, 256));
    map.PlayerStart(1, {64, 64});
    EXPECT_EQ(RecoverableErrorOf([&] { TestLevel level(map, {.deathmatch = true}); }), "No deathmatch starts");
}

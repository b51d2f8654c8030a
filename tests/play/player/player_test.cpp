/*
 * Checks what tics do to a player: commands, view, powers, harm and death, and when the level's
 * clock stands still. A test builds a TestLevel, changes the player's actor (Player), the player's
 * record (Record) or globals such as DmFlags and Sectors, advances the level with Run or RunUntil,
 * and compares the outcome. State carries over from one run to the next, so the order of steps
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "play/combat/damage.h"
#include "play/level/level_loader.h"
#include "play/player/player_think.h"
#include "support/test_level.h"
#include "world/bot_record.h"
#include "world/front_end.h"

namespace {

constexpr PlayerCommand JumpCommand{.buttons = BT_Jump};

// The player starts in the middle, facing east, so forward moves along x. The high ceiling leaves
// room to jump and fly.
content::MapBuilder Shaft() {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 512, 512), {.ceiling = 4000});
    map.PlayerStart(1, {256, 256});
    return map;
}

TEST(PlayerCommands, TurnAndStrafe) {
    TestLevel level(Shaft());
    // A yaw of 0x4000 is a quarter of 65536 and turns the player from east to north. The sidestep
    // goes along x, so the turn must come before the move.
    level.Run(1, {.yaw = 0x4000, .side = WalkMove});
    EXPECT_EQ(level.Player().angle, Angle90);
    EXPECT_NEAR(level.Player().x, Units(256) + WalkMove * 8, 30) << "to the right of north";
}

TEST(PlayerCommands, LookWithinBothLimitsWhateverTheyAsk) {
    TestLevel level;
    // Both limits are pushed against twice, to show that a view already at its limit stays there.
    // The sign turns over: a command of 100 gives -100 * 65536.
    const std::pair<std::int16_t, std::int32_t> steps[] = {
        {100, -100 * 65536},       {32767, HighestLookPitch}, {32767, HighestLookPitch},
        {-32767, LowestLookPitch}, {-32767, LowestLookPitch}, {CenterViewPitch, 0},
    };
    for (const auto& [pitch, expected] : steps) {
        level.Run(1, {.pitch = pitch});
        EXPECT_EQ(level.Player().pitch, expected);
    }
    DmFlags = DmFlag::NoFreeLook;
    level.Run(1, {.pitch = 100});
    EXPECT_EQ(level.Player().pitch, 0);
}

TEST(PlayerCommands, JumpThirtySixUnitsWithoutSteeringAndRestAfterLanding) {
    TestLevel level(Shaft());
    const AActor& body = level.Player();
    level.Run(8, JumpCommand);
    EXPECT_EQ(body.z, Units(8 + 7 + 6 + 5 + 4 + 3 + 2 + 1));

    // Running in the air must add no speed along x. The button is then held from the landing on,
    // yet the body leaves the ground only in the seventh tic.
    level.RunUntil([&] { return body.OnGround(); }, {.forward = RunMove});
    EXPECT_EQ(body.velX, 0);
    EXPECT_EQ(level.RunUntil([&] { return !body.OnGround(); }, JumpCommand), 7);

    // Two seconds let the last jump and the rest after it pass, so that NoJump alone keeps the
    // body down.
    level.Run(Seconds(2));
    DmFlags = DmFlag::NoJump;
    level.Run(1, JumpCommand);
    EXPECT_TRUE(body.OnGround());
}

TEST(PlayerCommands, SwimAndFlyUpwards) {
    TestLevel level(Shaft());
    level.Run(5, {.up = 768});
    EXPECT_EQ(level.Player().z, 0);

    level.Record().cheats = Cheat::Fly;
    level.Run(10, {.up = 768});
    // With no command for five seconds, a flying body stays up instead of falling.
    level.Run(Seconds(5));
    EXPECT_GT(level.Player().z, Units(30));

    // Jumping while flying sets a rise of 3 units a tic, which does not build up.
    for (int tic = 0; tic < 3; ++tic) {
        const FixedPoint before = level.Player().z;
        level.Run(1, JumpCommand);
        EXPECT_NEAR(level.Player().z - before, Units(3), FixedOne / 8) << tic;
    }

    level.Record().cheats = {};
    Sectors[0].waterZone = 1;
    level.PlacePlayer({256, 256});
    level.Run();
    // In water the button lifts the player 4 units a tic, 40 in ten.
    level.Run(10, JumpCommand);
    EXPECT_EQ(level.Player().z, Units(40));
}

TEST(PlayerCommands, AreHeldBackByCheatsAndTeleports) {
    TestLevel level(Shaft());
    level.Record().cheats = Cheat::Frozen;
    // Frozen stops movement but not turning: two tics of 0x2000 make the quarter turn to north.
    level.Run(2, {.yaw = 0x2000, .forward = RunMove});
    EXPECT_EQ(level.Player().angle, Angle90);
    EXPECT_EQ(level.Player().y, Units(256));

    level.Record().cheats = Cheat::NoClip;
    level.Player().reactionTime = 18;
    // The reaction time holds the player for 18 tics, and the 19th is the first to move. The wall
    // at 512 then doesn't stop a player with NoClip.
    EXPECT_EQ(level.RunUntil([&] { return level.Player().velY != 0; }, {.forward = RunMove}), 19);
    level.Run(Seconds(2), {.forward = RunMove});
    EXPECT_GT(level.Player().y, Units(600));
}

TEST(PlayerCommands, WithoutMomentumStopAtOnceWhenTheyEnd) {
    TestLevel level(Shaft());
    level.Run(5, {.forward = RunMove});
    EXPECT_NE(level.Player().velX, 0);
    level.Record().cheats = Cheat::NoMomentum;
    level.Run(1, {.forward = RunMove});
    EXPECT_EQ(level.Player().velX, 0);
    const FixedPoint x = level.Player().x;
    level.Run(3);
    EXPECT_EQ(level.Player().x, x);
    // The OR is zero only if both are.
    EXPECT_EQ(level.Record().bobVelX | level.Record().bobVelY, 0);
}

TEST(PlayerCommands, ChooseWeapons) {
    using enum Weapon;
    const auto button = [](Weapon weapon) {
        return PlayerCommand{.buttons = static_cast<std::uint8_t>(BT_ChangeWeapon | static_cast<int>(weapon) << 3)};
    };
    // The Fist button prefers the Chainsaw, and leads from there back to the Fist only with
    // Strength. The Shotgun button gives the SuperShotgun unless that is ready. Impulse 52 picks
    // the plain Shotgun although both are owned. In the last case the bits belong to a save and
    // must not be read as a weapon.
    const struct {
        Weapon ready;
        bool strong;
        PlayerCommand command;
        Weapon expected;
    } cases[] = {
        {Pistol, false, button(Fist), Chainsaw},
        {Chainsaw, false, button(Fist), NoChange},
        {Chainsaw, true, button(Fist), Fist},
        {Pistol, false, button(Shotgun), SuperShotgun},
        {SuperShotgun, false, button(Shotgun), Shotgun},
        {Pistol, false, button(PlasmaGun), NoChange},
        {Pistol, false, {.impulse = 52}, Shotgun},
        {Pistol, false, {.impulse = 59}, NoChange},
        {Pistol, false, {.buttons = BT_Special | BT_SpecialSave | BT_SaveSlotMask}, NoChange},
    };
    for (const auto& c : cases) {
        TestLevel level;
        PlayerRecord& player = level.Record();
        player.weaponOwned.fill(true);
        player.weaponOwned[PlasmaGun] = false;
        player.readyWeapon = c.ready;
        // Cleared so that a weapon pending afterwards can only come from the command.
        player.pendingWeapon = NoChange;
        player.powers[Power::Strength] = c.strong;
        level.Run(1, c.command);
        EXPECT_EQ(player.pendingWeapon, c.expected) << "case " << &c - cases;
    }
}

TEST(PlayerView, LagsBehindAStepAndCatchesUp) {
    content::MapBuilder map = Shaft();
    map.Room(content::Box(300, 0, 512, 512), {.floor = 16});
    TestLevel level(map);
    level.RunUntil([&] { return level.Player().z > 0; }, {.forward = WalkMove});
    // The view height gives up the 16 units of the step, so the eye is still 41 above the lower
    // floor in this tic; it then rises to 57.
    EXPECT_EQ(level.Record().viewHeight, Units(41 - 16));
    level.Run(Seconds(3));
    EXPECT_EQ(level.Record().viewZ, Units(16 + 41));
}

TEST(PlayerView, DoesNotDependOnWhetherAnotherPlayerIsAirborne) {
    TestLevel level({.players = 2});
    level.Player(0).z = Units(60);
    level.Player(1).reactionTime = 10;
    level.Record(1).viewHeight = Units(30);
    // One tic adds this to the height, 30 + 1 = 31, though the other player is up in the air.
    level.Record(1).viewHeightDelta = Units(1);
    level.Run();
    EXPECT_EQ(level.Record(1).viewHeight, Units(31));
}

TEST(PlayerPowers, BlinkAndRunOut) {
    TestLevel level;
    PlayerRecord& player = level.Record();
    player.powers[Power::Invulnerability] = player.powers[Power::Invisibility] = 130;
    player.powers[Power::LightVisor] = 1000;
    level.Player().flags.Set(ActorFlag::SHADOW);

    // The counters go from 130 to 129, 128, 127 and 0. The invulnerable colormap is off at 128 and
    // back at 127, and the visor's doesn't fill the gap; it takes over once invulnerability is
    // gone. SHADOW lasts as long as invisibility does.
    for (const auto& [tics, colormap] :
         {std::pair{1, FC_Invulnerable}, {1, FC_None}, {1, FC_Invulnerable}, {127, FC_LightVisor}}) {
        EXPECT_TRUE(level.Player().Has(ActorFlag::SHADOW));
        level.Run(tics);
        EXPECT_EQ(player.fixedColormap, colormap);
    }
    EXPECT_FALSE(level.Player().Has(ActorFlag::SHADOW));
}

TEST(PlayerHarm, DrowningStartsAfterTenSecondsAndGrows) {
    TestLevel level;
    // Armor must not soften drowning: health bears the full 2 + 2 + 4, in tics 353, 385 and 417.
    level.Record().armorPoints = 100;
    level.Record().armorType = 2;
    Sectors[0].waterZone = 1;
    level.Run(352);
    EXPECT_EQ(level.Record().health, 100);
    level.Run(1 + 32 + 32);  // 2, 34 and 66 tics without air
    EXPECT_EQ(level.Record().health, 100 - 2 - 2 - 4);
}

TEST(PlayerHarm, ALongFallHurtsOnlyWhenTheRulesSaySo) {
    for (const bool rule : {false, true}) {
        TestLevel level(Shaft(), {.dmflags = rule ? DmFlag::FallingDamage : Flags<DmFlag>{}});
        // The first tic brings the body from 30 down to 1 while gravity raises its speed from 29
        // to 30; the second lands it.
        level.Player().z = Units(30);
        level.Player().velZ = Units(-29);
        level.Run(2);
        // The speed before the landing is 30 units: (30 x 65536)^2 x 2.039043e-11 = 78.8.
        EXPECT_EQ(level.Record().health, rule ? 100 - 24 : 100);
    }
}

TEST(DeadPlayer, SinksFacesTheKillerAndAsksToBeReborn) {
    TestLevel level(Shaft());
    // The barrel is due south of the player, hence Angle270 below. The run command held meanwhile
    // must not move the dead body along x.
    AActor& killer = level.Spawn(ActorType::Barrel, {256, 100});
    P_InflictDamage(level.Player(), nullptr, &killer, 100);
    level.Run(Seconds(2), {.forward = RunMove});
    EXPECT_EQ(level.Record().viewZ, Units(6));
    EXPECT_NEAR(level.Player().angle, Angle270, 2);
    EXPECT_EQ(level.Player().x, Units(256));

    // With the killer gone there is no actor left to face, and the player stays dead until use is
    // pressed.
    killer.Remove();
    level.Run(2);
    EXPECT_EQ(level.Record().playerState, PlayerState::Dead);
    level.Use();
    EXPECT_EQ(level.Record().playerState, PlayerState::Reborn);
}

TEST(DeadPlayer, DropsTheEnemyFlag) {
    TestLevel level({.deathmatch = true});
    // The mode is switched on after the level is made; by the end of the next tic the player has a
    // team. For red, the enemy flag is the blue one.
    CtfMode = true;
    level.Run();
    EXPECT_EQ(level.Record().userInfo.team, "red");

    level.Record().carriesFlag = true;
    P_InflictDamage(level.Player(), nullptr, nullptr, 100);
    level.Run(2);
    EXPECT_EQ(level.Count(ActorType::BlueFlag), 1);
    EXPECT_GT(level.First(ActorType::BlueFlag).z, 0);
}

TEST(PlayTic, WaitsForALonePlayerInTheMenuButNotInANetGame) {
    TestLevel level;
    P_LoadLevel("MAP01", 0);  // as on going to the next map
    WipePhase = GP_Level;
    MenuActive = true;
    // Of these five tics one runs and four wait for the menu. In a net game all five run, 1 + 5 =
    // 6, but a pause stops even that.
    level.Run(5);
    EXPECT_EQ(LevelTime, 1) << "the first tic makes the view";

    NetGame = true;
    level.Run(5);
    EXPECT_EQ(LevelTime, 6);
    Paused = true;
    level.Run(5);
    EXPECT_EQ(LevelTime, 6);
}

}  // namespace

/*
 * Checks what a player gains by touching an item, and when the item is left lying instead. The
 * first test walks the player onto each item in a running level; most of the others use Touch,
 * which calls P_SpecialThing directly, so that no tic passes between the spawn and the result. One
 * test calls P_GiveAmmo by itself to pin down which weapon comes up next. The outcome is read from
 * the player records, and an item that is no longer live counts as taken.
 */
#include "play/combat/pickups.h"

#include <gtest/gtest.h>

#include "core/text/string_table.h"
#include "render/textures/sprites.h"
#include "support/arena.h"
#include "support/errors.h"
#include "support/printed.h"

namespace {

using enum ActorType;

// Returns whether the item was used up.
bool Touch(TestLevel& level, ActorType type, ActorFlags extra = {}, int player = 0) {
    // The item need not lie where the player stands, since the call skips the movement code that
    // would find it. The extra flags must be set before the touch, because DROPPED changes how
    // much the item gives.
    AActor& item = level.Spawn(type, {500, 500});
    item.flags.Set(extra);
    P_SpecialThing(item, level.Player(player));
    return !item.IsLive();
}

TEST(Pickups, EachHasItsEffectAndItsMessage) {
    using enum StringId;
    PlayerRecord& p = Players[0];
    // The field is taken by reference into Players[0], which exists before and after each level.
    // The arguments are evaluated before the level is made, so a copy would still hold the old
    // value when it is compared.
    const auto check = [&](ActorType type, StringId message, const auto& field, int expected) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        TestLevel level(Arena());
        Multiplayer = false;
        // Half health leaves room for the healing items: 50 + 10 is 60 for the small one, 50 + 25
        // is 75 for the large one.
        P_SetPlayerHealth(p, 50);
        // One round of each kind shows that ammunition is added and not set: a clip gives 1 + 10 =
        // 11, a box of shells 1 + 20 = 21.
        p.ammo.fill(1);
        level.Run();
        PrintedText printed;
        const ActorRef item = &level.Spawn(type, {160, 512});
        // The reference turns false once the item is removed, which ends the walk. If the item is
        // not taken, the limit of 10 tics ends it and the expectations below fail.
        level.RunUntil([&] { return !item; }, {.forward = WalkMove}, 10);
        // Values above 1000 are timers, which may already have lost a tic by the time the run
        // stops. Everything else must match exactly.
        EXPECT_NEAR(field, expected, expected > 1000 ? 1 : 0);
        EXPECT_EQ(printed.Text(), D_String(message) + "\n");
        EXPECT_EQ(p.itemCount, ActorTypeInfoTable[type].flags.Has(ActorFlag::COUNTITEM) ? 1 : 0);
    };
    check(GreenArmor, GOTARMOR, p.armorPoints, 100);
    check(BlueArmor, GOTMEGA, p.armorPoints, 200);
    check(ArmorBonus, GOTARMBONUS, p.armorType, 1);
    check(HealthBonus, GOTHTHBONUS, p.health, 51);
    check(SmallHealth, GOTSTIM, p.health, 60);
    check(LargeHealth, GOTMEDIKIT, p.health, 75);
    check(HealthSphere, GOTSUPER, p.health, 150);
    check(MegaSphere, GOTMSPHERE, p.health, 200);
    check(Berserk, GOTBERSERK, p.health, 100);
    check(Invulnerability, GOTINVUL, p.powers[Power::Invulnerability], 1050);
    check(Invisibility, GOTINVIS, p.powers[Power::Invisibility], 2100);
    check(RadiationSuit, GOTSUIT, p.powers[Power::RadiationSuit], 2100);
    check(ComputerMap, GOTMAP, p.powers[Power::ComputerMap], 1);
    check(LightVisor, GOTVISOR, p.powers[Power::LightVisor], 4200);
    check(BlueCard, GOTBLUECARD, p.keys[Key::BlueCard], true);
    check(YellowCard, GOTYELWCARD, p.keys[Key::YellowCard], true);
    check(RedCard, GOTREDCARD, p.keys[Key::RedCard], true);
    check(BlueSkull, GOTBLUESKUL, p.keys[Key::BlueSkull], true);
    check(YellowSkull, GOTYELWSKUL, p.keys[Key::YellowSkull], true);
    check(RedSkull, GOTREDSKUL, p.keys[Key::RedSkull], true);
    check(Clip, GOTCLIP, p.ammo[AmmoType::Bullets], 11);
    check(BulletBox, GOTCLIPBOX, p.ammo[AmmoType::Bullets], 51);
    check(RocketAmmo, GOTROCKET, p.ammo[AmmoType::Rockets], 2);
    check(RocketBox, GOTROCKBOX, p.ammo[AmmoType::Rockets], 6);
    check(ActorType::Cell, GOTCELL, p.ammo[AmmoType::Cells], 21);
    check(CellPack, GOTCELLBOX, p.ammo[AmmoType::Cells], 101);
    check(Shells, GOTSHELLS, p.ammo[AmmoType::Shells], 5);
    check(ShellBox, GOTSHELLBOX, p.ammo[AmmoType::Shells], 21);
    check(Backpack, GOTBACKPACK, p.maxAmmo[AmmoType::Cells], 600);
    check(BlastCannon, GOTBFG9000, p.weaponOwned[Weapon::BlastCannon], true);
    check(Chaingun, GOTCHAINGUN, p.weaponOwned[Weapon::Chaingun], true);
    check(Chainsaw, GOTCHAINSAW, p.weaponOwned[Weapon::Chainsaw], true);
    check(RocketLauncher, GOTLAUNCHER, p.weaponOwned[Weapon::RocketLauncher], true);
    check(PlasmaGun, GOTPLASMA, p.weaponOwned[Weapon::PlasmaGun], true);
    check(Shotgun, GOTSHOTGUN, p.weaponOwned[Weapon::Shotgun], true);
    check(SuperShotgun, GOTSHOTGUN2, p.weaponOwned[Weapon::SuperShotgun], true);
}

TEST(Pickups, WhatIsOfNoUseStaysWhereItIs) {
    TestLevel level(Arena());
    PlayerRecord& player = level.Record();
    // With bullets at their limit, the clip in the list below has nothing to add.
    player.ammo[AmmoType::Bullets] = player.maxAmmo[AmmoType::Bullets];
    // These two are taken first so that they are useless the second time: the blue armour leaves
    // the green one nothing to improve, and the map is already owned.
    EXPECT_TRUE(Touch(level, BlueArmor) && Touch(level, ComputerMap));
    for (const ActorType type : {SmallHealth, LargeHealth, GreenArmor, BlueArmor, ComputerMap, Clip}) {
        EXPECT_FALSE(Touch(level, type)) << int(type);
    }

    // The sphere brings health to its cap of 200. The bonus is used up even so, unlike the items
    // above, and health stays at 200.
    EXPECT_TRUE(Touch(level, HealthSphere) && Touch(level, HealthBonus));
    EXPECT_EQ(level.Player().health, 200);
    // The second backpack is taken too, but it must not double the limit again to 800.
    EXPECT_TRUE(Touch(level, Backpack) && Touch(level, Backpack));
    EXPECT_EQ(player.maxAmmo[AmmoType::Bullets], 400);
}

TEST(Pickups, DropsHoldHalfAndTheOutermostSkillsDouble) {
    for (const auto& [skillLevel, factor] : {std::pair{Skill::Easiest, 2}, {Skill::Hard, 1}, {Skill::Nightmare, 2}}) {
        TestLevel level(Arena(), {.skill = skillLevel});
        PlayerRecord& player = level.Record();
        // Both the empty ammunition and the fist are needed for the clip to bring up the pistol;
        // with rounds left, P_GiveAmmo leaves the pending weapon alone.
        player.ammo.fill(0);
        player.readyWeapon = Weapon::Fist;
        EXPECT_TRUE(Touch(level, Clip, ActorFlag::DROPPED));
        EXPECT_EQ(player.pendingWeapon, Weapon::Pistol);
        EXPECT_TRUE(Touch(level, Shotgun, ActorFlag::DROPPED));
        EXPECT_EQ(player.pendingWeapon, Weapon::Shotgun);
        // A dropped clip holds 5 bullets, half of 10, and a dropped shotgun 4 shells, half of 8.
        // The factor of 2 turns these into 10 and 8.
        EXPECT_EQ(player.ammo[AmmoType::Bullets], 5 * factor);
        EXPECT_EQ(player.ammo[AmmoType::Shells], 4 * factor);
    }
}

TEST(Pickups, AmmunitionForAnEmptyKindBringsOutABetterWeapon) {
    // Each row gives the weapon in hand, the one weapon owned, the ammunition and how much of it
    // there was, then the weapon expected to come up. Bullets bring up the pistol from the fist
    // even when it is not marked as owned, but shells need an owned shotgun. Cells replace the
    // pistol but not the shotgun, and rockets replace the fist but not the pistol.
    const struct {
        Weapon ready, owned;
        AmmoType type;
        int before;
        Weapon pending;
    } cases[] = {
        {Weapon::Fist, Weapon::Fist, AmmoType::Bullets, 0, Weapon::Pistol},
        {Weapon::Fist, Weapon::Chaingun, AmmoType::Bullets, 0, Weapon::Chaingun},
        {Weapon::Pistol, Weapon::Chaingun, AmmoType::Bullets, 0, Weapon::NoChange},
        {Weapon::Fist, Weapon::Chaingun, AmmoType::Bullets, 1, Weapon::NoChange},
        {Weapon::Pistol, Weapon::Shotgun, AmmoType::Shells, 0, Weapon::Shotgun},
        {Weapon::Fist, Weapon::Fist, AmmoType::Shells, 0, Weapon::NoChange},
        {Weapon::Pistol, Weapon::PlasmaGun, AmmoType::Cells, 0, Weapon::PlasmaGun},
        {Weapon::Shotgun, Weapon::PlasmaGun, AmmoType::Cells, 0, Weapon::NoChange},
        {Weapon::Fist, Weapon::RocketLauncher, AmmoType::Rockets, 0, Weapon::RocketLauncher},
        {Weapon::Pistol, Weapon::RocketLauncher, AmmoType::Rockets, 0, Weapon::NoChange},
    };
    TestLevel level(Arena());
    PlayerRecord& player = level.Record();
    for (const auto& [ready, owned, type, before, pending] : cases) {
        SCOPED_TRACE(testing::Message() << int(ready) << " " << int(owned) << " " << int(type) << " " << before);
        player.ammo.fill(0);
        player.ammo[type] = before;
        // One level serves all rows, so ownership and the pending weapon are reset each time;
        // otherwise an earlier row would decide a later one.
        player.weaponOwned.fill(false);
        player.weaponOwned[owned] = true;
        player.readyWeapon = ready;
        player.pendingWeapon = Weapon::NoChange;
        EXPECT_TRUE(P_GiveAmmo(player, type, 1));
        EXPECT_EQ(player.pendingWeapon, pending);
    }
}

TEST(Pickups, InCooperativePlayWeaponsAndKeysStayForTheOthers) {
    TestLevel level(Arena(), {.players = 2});
    Multiplayer = true;
    level.Record(1).userInfo.neverSwitchWeapon = true;
    // With a shell already in hand the ammunition itself calls for no switch, so a pending shotgun
    // comes from picking up the weapon.
    for (PlayerRecord& player : Players) player.ammo[AmmoType::Shells] = 1;
    // Player 0 goes twice: the second shotgun finds the weapon owned and gives nothing, so the
    // count stays at 1 + 8 = 9. Player 1 then shows that the setting against switching is kept per
    // player.
    for (const int player : {0, 0, 1}) {
        EXPECT_FALSE(Touch(level, Shotgun, {}, player) || Touch(level, RedSkull, {}, player));
        EXPECT_EQ(level.Record(player).ammo[AmmoType::Shells], 1 + 8);
        EXPECT_TRUE(level.Record(player).keys[Key::RedSkull]);
        EXPECT_EQ(level.Record(player).pendingWeapon, player == 0 ? Weapon::Shotgun : Weapon::NoChange);
    }
}

TEST(Pickups, NeedALivingPlayerWithinReachAndAKnownItem) {
    TestLevel level(Arena());
    AActor& bonus = level.Spawn(HealthBonus, {500, 500});
    // The sentry has no player record to credit, so its touch must leave the bonus in place.
    P_SpecialThing(bonus, level.Spawn(Sentry, {500, 500}));
    // At 57 units up, the bonus is just out of reach of a player standing on the floor.
    bonus.z = Units(57);
    P_SpecialThing(bonus, level.Player());
    EXPECT_TRUE(bonus.IsLive());

    // A sprite without frames marks the plasma gun as absent from the game data, so it is refused
    // without an error. An unknown kind of item, below, raises one.
    SpriteTable[static_cast<int>(SpriteId::PLSG)].frames.clear();
    EXPECT_FALSE(Touch(level, PlasmaGun, ActorFlag::DROPPED)) << "the game data has no such weapon";
    EXPECT_EQ(RecoverableErrorOf([&] { Touch(level, Anvil); }), "P_SpecialThing: Unknown gettable thing");
    EXPECT_EQ(RecoverableErrorOf([&] { P_GiveAmmo(level.Record(), AmmoType{4}, 1); }), "P_GiveAmmo: bad type 4");
}

}  // namespace

/*
 * Fires weapons at a dummy in a real level and checks damage, ammunition, sprites and the change
 * to another weapon. A test usually calls Wield to raise a weapon with full ammunition, then
 * FireOnce to press the button and let the shot play out, and then reads the player record and the
 * dummy. Tests of patched data first write into the global state and weapon tables, which the
 * weapon code reads as it runs.
 */
#include <gtest/gtest.h>

#include "play/player/weapon_sprites.h"
#include "support/arena.h"
#include "support/errors.h"
#include "support/printed.h"

namespace {

// Wield sets each ammunition count to this, and AmmoSpent measures against it, so a test that
// changes a count by hand can't use AmmoSpent afterwards.
constexpr int Stock = 100;

const WeaponSprite& InHand(const TestLevel& level) { return level.Record().weaponSprites[WeaponLayer::Weapon]; }

bool IsAtRest(const TestLevel& level) {
    // Both halves are needed. Just after a change is requested the old weapon is still in its
    // ready state, and the state alone would end Wield's wait before the new weapon had come up.
    return InHand(level).state->action == Action::WeaponReady && level.Record().pendingWeapon == Weapon::NoChange;
}

void Wield(TestLevel& level, Weapon weapon) {
    PlayerRecord& player = level.Record();
    player.weaponOwned[weapon] = true;
    player.ammo.fill(Stock);
    player.pendingWeapon = weapon;
    level.RunUntil([&] { return IsAtRest(level); });
    level.Run();
}

// One press of the button. Returns whether a muzzle flash showed.
bool FireOnce(TestLevel& level) {
    // The button is held just until the weapon leaves its rest, and the tics below run without it,
    // so a repeating weapon does not go on firing.
    level.RunUntil([&] { return !IsAtRest(level); }, HoldFire);
    bool flashed = false;
    // Three seconds give a missile time to arrive and the weapon time to settle or be exchanged.
    // The flash is read before each tic, so one that appeared on the tic of the press counts too.
    for (int tic = 0; tic < Seconds(3); ++tic) {
        flashed |= level.Record().weaponSprites[WeaponLayer::Flash].state != nullptr;
        level.Run();
    }
    return flashed;
}

int AmmoSpent(const TestLevel& level) {
    int spent = 0;
    for (const int left : level.Record().ammo) spent += Stock - left;
    return spent;
}

struct WeaponCase {
    Weapon weapon;
    int distance;
    // The second count applies under the infinite ammunition flag, which still lets the super
    // shotgun spend 2 and the blast cannon 40.
    int ammo, ammoWhenInfinite;
    int leastDamage, mostDamage;
};

// The shotgun's 35 to 105 is seven times the pistol's 5 to 15, and the super shotgun's 100 to 300
// is twenty times. Those lower bounds hold only if each pellet lands, hence the distance of 60
// instead of 300.
constexpr WeaponCase WeaponCases[] = {
    {Weapon::Fist, 50, 0, 0, 2, 20},
    {Weapon::Chainsaw, 50, 0, 0, 4, 40},
    {Weapon::Pistol, 300, 1, 0, 5, 15},
    {Weapon::Shotgun, 60, 1, 0, 35, 105},
    {Weapon::SuperShotgun, 60, 2, 2, 100, 300},
    {Weapon::Chaingun, 300, 2, 0, 10, 30},
    {Weapon::RocketLauncher, 300, 1, 0, 18 + 60, 8 * 18 + 128},
    {Weapon::PlasmaGun, 300, 1, 0, 5, 40},
    {Weapon::BlastCannon, 300, 40, 40, 90 + 3 * 15, 720 + 5 * 120},
};

TEST(Weapons, EachHitsForItsDamageAndSpendsItsAmmunition) {
    for (const bool infinite : {false, true}) {
        for (const WeaponCase& each : WeaponCases) {
            SCOPED_TRACE(testing::Message() << "weapon " << int(each.weapon) << (infinite ? ", infinite" : ""));
            TestLevel level(Arena(), {.dmflags = infinite ? DmFlag::InfiniteAmmo : Flags<DmFlag>{}});
            // Distances count from x 128, so the pistol's dummy stands at 128 + 300 = 428.
            const AActor& dummy = SpawnDummy(level, {128 + each.distance, 512});
            Wield(level, each.weapon);

            // FireOnce must come first, since the checks below read what the shot left behind.
            // Fist and chainsaw, which spend nothing, must show no flash.
            EXPECT_EQ(FireOnce(level), each.ammo > 0);
            EXPECT_EQ(AmmoSpent(level), infinite ? each.ammoWhenInfinite : each.ammo);
            EXPECT_GE(DamageTo(dummy), each.leastDamage);
            EXPECT_LE(DamageTo(dummy), each.mostDamage);
            EXPECT_TRUE(IsAtRest(level));
            EXPECT_EQ(level.Record().extraLight, 0);
            EXPECT_EQ(IdOf(*level.Player().state), StateId::PlayerStand);
            // Firing alerts the player's sector, and this holds for the fist and the chainsaw as
            // well.
            EXPECT_EQ(level.Player().CurrentSector().soundTarget, &level.Player());
        }
    }
}

TEST(Weapons, AnEmptyOneGivesWayToTheBestThatIsLoaded) {
    using enum Weapon;
    // Pistol and Fist are expected in rows that do not list them as owned. The last two rows mark
    // the blast cannon's limit: 41 cells are enough to choose it, but 40 are not, although a shot
    // costs 40.
    const struct {
        std::array<int, AmmoTypeCount> ammo;  // bullets, shells, cells, rockets
        std::vector<Weapon> owned;
        Weapon expected;
    } cases[] = {
        {{9, 1, 1, 9}, {Shotgun, Chaingun, PlasmaGun}, PlasmaGun},
        {{9, 1, 0, 9}, {Shotgun, Chaingun, PlasmaGun}, Chaingun},
        {{9, 1, 0, 9}, {Shotgun}, Shotgun},
        {{9, 0, 0, 9}, {Chainsaw}, Pistol},
        {{0, 0, 0, 9}, {Chainsaw, RocketLauncher}, Chainsaw},
        {{0, 0, 41, 1}, {RocketLauncher, BlastCannon}, RocketLauncher},
        {{0, 0, 41, 0}, {BlastCannon}, BlastCannon},
        {{0, 0, 40, 0}, {BlastCannon}, Fist},
    };
    TestLevel level(Arena());
    for (const auto& each : cases) {
        // Raising the super shotgun refills the ammunition, so the row's own counts and weapons
        // must be set after it. With at most one shell it cannot fire, and the press leads to a
        // change.
        Wield(level, SuperShotgun);
        PlayerRecord& player = level.Record();
        player.weaponOwned.fill(false);
        for (const Weapon weapon : each.owned) player.weaponOwned[weapon] = true;
        player.ammo = {each.ammo};
        FireOnce(level);
        EXPECT_EQ(player.readyWeapon, each.expected);
        // An unchanged shell count shows that the failed press cost nothing.
        EXPECT_EQ(player.ammo[AmmoType::Shells], each.ammo[1]);
    }
}

TEST(Weapons, ALauncherRaisedWithTheButtonHeldWaitsForAFreshPress) {
    TestLevel level(Arena());
    Wield(level, Weapon::Pistol);
    level.Run(2, HoldFire);
    level.Record().weaponOwned[Weapon::RocketLauncher] = true;
    level.Record().pendingWeapon = Weapon::RocketLauncher;
    // The button stays down throughout the change, and for four seconds no rocket may leave.
    level.Run(Seconds(4), HoldFire);
    EXPECT_EQ(level.Record().ammo[AmmoType::Rockets], Stock);
    // One tic without the button counts as the release. After it, holding the button fires
    // repeatedly, so at least two rockets go.
    level.Run();
    level.Run(Seconds(2), HoldFire);
    EXPECT_LE(level.Record().ammo[AmmoType::Rockets], Stock - 2);
}

TEST(Weapons, AutoaimRaisesABulletOnlyWithinThePlayersSetting) {
    content::MapBuilder map = Arena({.ceiling = 400});
    // The dummy stands on a step 96 units high. A level shot passes beneath it, so it is hurt only
    // when the aim is raised.
    map.Room(content::Box(400, 400, 600, 600), {.floor = 96, .ceiling = 400});
    for (const int aimDistance : {0, FixedOne}) {
        TestLevel level(map);
        const AActor& dummy = SpawnDummy(level, {430, 512});
        level.Record().userInfo.aimDistance = aimDistance;
        Wield(level, Weapon::Pistol);
        FireOnce(level);
        EXPECT_EQ(DamageTo(dummy) > 0, aimDistance > 0);
    }
}

TEST(Weapons, StrengthMakesAPunchTenTimesAsHard) {
    TestLevel level(Arena());
    // The dummy is 50 units ahead and 8 to the left, about 9 degrees off, which is why the angle
    // must end above 5.
    const AActor& dummy = SpawnDummy(level, {178, 520});
    Wield(level, Weapon::Fist);
    level.Record().powers[Power::Strength] = 1;
    FireOnce(level);
    // A plain punch does an even 2 to 20, so ten times that is a multiple of 20.
    EXPECT_TRUE(DamageTo(dummy) > 0 && DamageTo(dummy) % 20 == 0) << DamageTo(dummy);
    EXPECT_GT(level.Player().angle, Degrees(5)) << "the player turns to the victim";
}

TEST(Weapons, APatchedRailgunTakesTenCellsAndGivesUpBelowThat) {
    ActorStateTable[StateId::PlasmaGunAttack].action = Action::FireRailgunLeft;
    TestLevel level(Arena());
    const AActor& toTheLeft = SpawnDummy(level, {400, 538});
    Wield(level, Weapon::PlasmaGun);
    // The first shot takes 19 down to 9. The second finds too few, spends nothing and brings up
    // the pistol.
    level.Record().ammo[AmmoType::Cells] = 19;
    FireOnce(level);
    FireOnce(level);
    EXPECT_EQ(DamageTo(toTheLeft), 150);
    EXPECT_EQ(level.Record().ammo[AmmoType::Cells], 9);
    EXPECT_EQ(level.Record().readyWeapon, Weapon::Pistol);
}

TEST(Weapons, LoweringWithNothingPendingBringsTheSameWeaponBack) {
    TestLevel level(Arena());
    Wield(level, Weapon::Shotgun);
    P_LowerWeapon(level.Record());
    level.Run(Seconds(2));
    EXPECT_EQ(IdOf(*InHand(level).state), StateId::ShotgunReady);
}

TEST(Weapons, PatchedAmmunitionNeverIndexesWildlyOrGoesNegative) {
    // The counts are numbered 0 to 3, so type 4 has none. The pistol must still fire and leave the
    // four counts alone.
    WeaponTypeInfoTable[Weapon::Pistol].ammoType = AmmoType{4};
    ActorStateTable[StateId::ShotgunAttack].action = Action::FireBFG;
    TestLevel level(Arena());
    const AActor& dummy = SpawnDummy(level, {400, 512});
    Wield(level, Weapon::Pistol);
    FireOnce(level);
    EXPECT_GT(DamageTo(dummy), 0);
    EXPECT_EQ(AmmoSpent(level), 0);

    Wield(level, Weapon::Shotgun);
    // Set after Wield, which would refill it. The patched shot costs more than three shells, and
    // the count must stop at 0.
    level.Record().ammo[AmmoType::Shells] = 3;
    FireOnce(level);
    EXPECT_EQ(level.Record().ammo[AmmoType::Shells], 0);
}

TEST(Weapons, AStateWithOffsetsMovesTheSpriteAndOneWithoutLeavesItAndTheFlashFollows) {
    TestLevel level(Arena());
    constexpr StateId First{StateCount - 2}, Second{StateCount - 1};
    ActorStateTable[First] = {.tics = 1, .next = Second, .param1 = 3, .param2 = -4};
    // With both offsets left at zero, this state must keep the position that First set.
    ActorStateTable[Second] = {.tics = 5, .next = Second};
    P_SetWeaponSprite(level.Record(), WeaponLayer::Weapon, First);
    const WeaponSprite& weapon = level.Record().weaponSprites[WeaponLayer::Weapon];
    EXPECT_EQ(std::pair(weapon.x, weapon.y), std::pair(Units(3), Units(-4)));
    level.Run();
    EXPECT_EQ(weapon.state, &ActorStateTable[Second]);
    EXPECT_EQ(std::pair(weapon.x, weapon.y), std::pair(Units(3), Units(-4)));
    const WeaponSprite& flash = level.Record().weaponSprites[WeaponLayer::Flash];
    EXPECT_EQ(std::pair(flash.x, flash.y), std::pair(Units(3), Units(-4)));
}

TEST(Weapons, PatchedStatesAreRefusedOrCutShort) {
    TestLevel level(Arena());
    // The last entry of the table, so anything counted on from it falls outside.
    constexpr StateId Spare{StateCount - 1};
    const auto enter = [&] { P_SetWeaponSprite(level.Record(), WeaponLayer::Weapon, Spare); };

    level.Record().readyWeapon = Weapon::Chaingun;
    ActorStateTable[Spare] = {.tics = 1, .action = Action::FireCGun};
    EXPECT_NE(RecoverableErrorOf(enter), NoError) << "its flash would lie beyond the table";

    PrintedText printed;
    // A state of no tics passes at once to the next, here itself, so entering it would never
    // return without a limit.
    ActorStateTable[Spare] = {.tics = 0, .next = Spare};
    enter();
    EXPECT_EQ(printed.Take(), "Warning: State Cycle Detected\n");

    // Here the loop runs through the action instead: GunFlash puts the flash sprite into Spare,
    // whose action is GunFlash again. The limit must hold across nested calls, and still give a
    // single warning.
    ActorStateTable[Spare] = {.tics = 0, .action = Action::GunFlash, .next = Spare};
    WeaponTypeInfoTable[Weapon::Chaingun].flashState = Spare;
    enter();
    EXPECT_EQ(printed.Take(), "Warning: State Cycle Detected\n");
}

}  // namespace

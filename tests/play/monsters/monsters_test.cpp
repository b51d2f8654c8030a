/*
 * Puts monsters into small levels and checks how they wake, hunt, fight and die, and how the death
 * of a boss changes the level. A test spawns its actors in a map such as Arena or HeartChamber,
 * then calls an action or damage function directly or lets RunUntil play tics until a condition
 * holds. Cheats and raised health keep the player from dying early or drawing monsters away. The
 * last test plays one brawl twice and compares the results, which match only if display settings
 * leave the simulation alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/math/random.h"
#include "play/actors/states.h"
#include "play/combat/damage.h"
#include "play/combat/pickups.h"
#include "play/monsters/hunting.h"
#include "play/monsters/monster_actions.h"
#include "play/monsters/noise.h"
#include "play/tables/code_pointers.h"
#include "support/arena.h"
#include "support/simulation_state.h"

namespace {

using content::Box;
using enum ActorType;

// Takes the MCROSS flag as the mark of a hunting monster, so a type without it goes untested by
// the callers.
std::vector<ActorType> Hunters() {
    std::vector<ActorType> types;
    for (int number = 0; number < ActorTypeCount; ++number) {
        if (ActorTypeInfoTable[number].flags2.Has(ActorFlag2::MCROSS)) types.push_back(ActorType{number});
    }
    return types;
}

// Deals exactly the health that is left, with no inflictor and no source, so the death can't be
// laid to anyone.
void Slay(AActor& monster) { P_InflictDamage(monster, nullptr, nullptr, monster.health); }

TEST(Monsters, EachWakesHuntsHurtsFlinchesAndDies) {
    ASSERT_EQ(Hunters().size(), 30u);
    for (const ActorType type : Hunters()) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        TestLevel level(Arena());
        P_SetPlayerHealth(level.Record(), DummyHealth);
        // Two monsters of one kind tell sight from hearing: the watcher faces west towards the
        // player, while the other faces east and may wake only from the alarm.
        AActor& watcher = level.Spawn(type, {600, 300}, 180);
        AActor& monster = level.Spawn(type, {600, 512});
        level.RunUntil([&] { return watcher.target == &level.Player(); }, {}, Seconds(1));
        watcher.Remove();
        level.Run(Seconds(1));
        ASSERT_FALSE(monster.target) << "it has its back to the player";

        P_RaiseAlarm(level.Player(), level.Player());
        level.RunUntil([&] { return monster.target == &level.Player(); }, {}, Seconds(1));
        level.RunUntil([&] { return DamageTo(level.Player()) > 0; });
        level.RunUntil([&] {
            // Zero damage costs no health but can still make the monster flinch, so it is repeated
            // until the pain state comes up.
            P_InflictDamage(monster, nullptr, nullptr, 0);
            return IdOf(*monster.state) == monster.info->painState;
        });

        // This reference turns null when its actor is removed. A wisp leaves no corpse, so a plain
        // pointer would dangle.
        const ActorRef corpse = &monster;
        Slay(monster);
        level.Run(Seconds(4));
        EXPECT_TRUE(type == Wisp ? !corpse : corpse->tics == TicsForever && !corpse->Has(ActorFlag::SOLID));
    }
}

TEST(Noise, CrossesOneMufflingLineButNeitherTwoNorAShutDoor) {
    content::MapBuilder map;
    for (int room = 0; room < 4; ++room) map.Room(Box(128 * room, 0, 128 * room + 128, 128));
    const int door = map.Door(Box(0, 128, 64, 144));
    const int beyondDoor = map.Room(Box(0, 144, 64, 256));
    // A second way from room 0 to room 1 that crosses no muffling line, closed at first because
    // its ceiling lies on the floor.
    const int bypass = map.Room(Box(64, -64, 192, 0), {.ceiling = 0});
    for (int room = 0; room < 3; ++room) map.Between(room, room + 1).Flags(content::line_flag::BlockSound);
    map.PlayerStart(1, {64, 64});
    TestLevel level(map);
    const auto hearers = [&] {
        P_RaiseAlarm(level.Player(), level.Player());
        std::set<int> sectors;
        // Targets set by an earlier call aren't cleared here, so the checks run from the fewest
        // hearers to the most.
        for (const Sector& sector : Sectors) {
            if (sector.soundTarget) sectors.insert(IndexOf(sector));
        }
        return sectors;
    };

    level.Record().cheats = Cheat::NoTarget;
    EXPECT_EQ(hearers(), std::set<int>{});
    level.Record().cheats = {};
    EXPECT_EQ(hearers(), (std::set{0, 1}));
    Sectors[door].ceilingHeight = Sectors[bypass].ceilingHeight = Units(8);
    // Through the open bypass the noise reaches room 1 unmuffled, so the one muffling line it may
    // cross is now the one into room 2. Room 3 lies behind another and stays quiet.
    EXPECT_EQ(hearers(), (std::set{0, 1, 2, door, beyondDoor, bypass}));
}

TEST(Monsters, AnAmbusherIgnoresNoiseUntilItSeesWhoMadeIt) {
    content::MapBuilder map = Arena();
    // Stands between the player and the sentry, so the shots can be heard while the shooter stays
    // hidden.
    map.Pillar(Box(300, 400, 340, 600));
    map.Thing(Sentry, {600, 512}).Ambush();
    TestLevel level(map);
    const AActor& sentry = level.First(Sentry);
    level.Run(Seconds(2), HoldFire);
    EXPECT_EQ(sentry.state->action, Action::Look);
    level.PlacePlayer({400, 512}, 90);
    level.Run(Seconds(1));
    EXPECT_NE(sentry.state->action, Action::Look);
}

TEST(Monsters, TheSearchEndsWhenNobodyIsInTheGame) {
    TestLevel level(Arena());
    PlayerInGame[0] = false;
    EXPECT_FALSE(P_SeekPlayers(level.Spawn(Sentry, {200, 512}), true));
}

TEST(Monsters, OpenDoorsAndFloatOverLedgesOnTheirWay) {
    content::MapBuilder map = Arena({.ceiling = 256});
    map.Room(Box(1040, 448, 1200, 576));
    map.Around(map.Door(Box(1024, 448, 1040, 576))).Monsters();
    map.Room(Box(300, 0, 340, 1024), {.floor = 80, .ceiling = 256});
    TestLevel level(map);
    level.Record().cheats = Cheat::God;
    AActor& snapper = level.Spawn(Snapper, {1120, 512});
    AActor& drifter = level.Spawn(Drifter, {400, 100});
    // One point of damage with the player as its source makes both hunt a player they need not
    // have seen.
    for (AActor* monster : {&snapper, &drifter}) P_InflictDamage(*monster, nullptr, &level.Player(), 1);
    level.RunUntil([&] { return snapper.x < Units(1000); });
    level.RunUntil([&] { return drifter.x < Units(300); });
}

TEST(Monsters, WalkTheirPathAndWaitAtItsNodes) {
    content::MapBuilder map = Arena();
    // Zero in the first argument means the sentry itself, which is sent to node 1. That node's
    // arguments name node 2 as the next goal and three seconds as the wait.
    map.Thing(Sentry, {500, 100}).Special(LineSpecial::SendToGoal, {0, 1, 0});
    map.Thing(PathNode, {900, 100}).Id(1).Args({2, 3});
    map.Thing(PathNode, {900, 900}).Id(2);
    TestLevel level(map);
    level.Record().cheats = Cheat::NoTarget;
    const AActor& sentry = level.First(Sentry);

    level.RunUntil([&] { return sentry.goal == &level.Thing(2); });
    EXPECT_GT(sentry.x, Units(840));
    EXPECT_NEAR(level.RunUntil([&] { return sentry.state->action == Action::Chase; }), Seconds(3) + 6, 6);
    level.RunUntil([&] { return !sentry.goal; });
    EXPECT_GT(sentry.y, Units(840));
}

TEST(Mender, RaisesACorpseOnlyWhereItHasRoom) {
    for (const bool room : {true, false}) {
        TestLevel level(Arena());
        AActor& corpse = level.Spawn(Brinekin, {500, 512});
        Slay(corpse);
        level.Run(Seconds(2));
        if (!room) level.Spawn(Anvil, {490, 512});
        AActor& mender = level.Spawn(Mender, {545, 512});
        mender.movedir = MoveDirection::West;
        action::VileChase(mender);

        EXPECT_EQ(IdOf(*mender.state) == StateId::MenderHeal, room);
        EXPECT_EQ(corpse.health, room ? corpse.info->hitPoints : 0);
        // Death cut the height of 56 to a quarter. A refused raising must leave the corpse at 14,
        // without health and not solid.
        EXPECT_EQ(corpse.height, room ? Units(56) : Units(14));
        EXPECT_EQ(corpse.Has(ActorFlag::SOLID), room);
    }
}

TEST(Strider, ItsHarpoonFollowsATargetThatStepsAside) {
    TestLevel level(Arena());
    AActor& dummy = SpawnDummy(level, {900, 200});
    AActor& strider = level.Spawn(Strider, {200, 200});
    // Keeps it from acting on its own, so the damage must come from the one harpoon fired here,
    // after the dummy has left its first line of flight.
    strider.flags2.Set(ActorFlag2::DORMANT);
    strider.target = &dummy;
    action::SkelMissile(strider);
    level.Place(dummy, {700, 700});
    level.RunUntil([&] { return DamageTo(dummy) > 0; }, {}, Seconds(3));
    EXPECT_GT(level.Count(HarpoonSmoke), 0);
}

TEST(Hive, SpitsNoWispThroughAWallOrIntoACrowdAndLosesOneThatHasNoRoom) {
    TestLevel level(Arena());
    AActor& hive = level.Spawn(Hive, {980, 512});
    P_SpitSkull(hive, 0);
    EXPECT_EQ(level.Count(Wisp), 0);

    for (int i = 0; i < 30; ++i) P_SpitSkull(hive, Angle180);
    const std::vector<AActor*> wisps = level.All(Wisp);
    // No tic runs between the spits, so the first wisp still fills the place when the second
    // arrives, and the second is killed for lack of room. Dead ones count towards the crowd: after
    // 21 the remaining nine tries give nothing.
    ASSERT_EQ(wisps.size(), 21u);
    EXPECT_GT(wisps[0]->health, 0);
    EXPECT_LE(wisps[1]->health, 0);
}

TEST(Bosses, TheLastToDieChangesOrEndsTheLevel) {
    using enum LevelFlag;
    enum Outcome { Nothing, Exit, Lowered, Raised, Opened };
    const auto both = [](Flags<LevelFlag> a, Flags<LevelFlag> b) { return a | b; };
    // The colossus does nothing under Map07Special but counts under BaronSpecial, and the
    // chrysalis opens the door with no level flag set. With playerLives false, even the death of
    // the last dreadnought leaves the level running.
    const struct {
        ActorType boss;
        Flags<LevelFlag> flags;
        Outcome outcome;
        bool playerLives = true;
    } cases[] = {
        {Boiler, Map07Special, Lowered},
        {Skitter, Map07Special, Raised},
        {Colossus, Map07Special, Nothing},
        {Colossus, both(BaronSpecial, SpecialLowersFloor), Lowered},
        {Juggernaut, both(JuggernautSpecial, SpecialOpensDoor), Opened},
        {Dreadnought, DreadnoughtSpecial, Exit},
        {Dreadnought, DreadnoughtSpecial, Nothing, false},
        {Chrysalis, {}, Opened},
    };
    content::MapBuilder map = Arena();
    // Sector 666 starts as a shut block at 32 and sector 667 as a pit at -16, so a lowered floor,
    // a raised ceiling and a filled pit can be told apart.
    map.Room(Box(800, 800, 864, 864), {.floor = 32, .ceiling = 32, .tag = 666});
    map.Room(Box(900, 900, 964, 964), {.floor = -16, .tag = 667});
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(each.boss));
        TestLevel level(map);
        level.Record().cheats = Cheat::NoTarget;
        if (!each.playerLives) Slay(level.Player());
        Level.flags.Set(each.flags);
        const auto outcomeOfKilling = [&](AActor& boss) {
            Slay(boss);
            level.Run(Seconds(4));
            if (PendingAction == PA_LevelCompleted) return Exit;
            if (level.SectorTagged(666).floorHeight < Units(32)) return Lowered;
            if (level.SectorTagged(666).ceilingHeight > Units(40)) return Opened;
            return level.SectorTagged(667).floorHeight > Units(-16) ? Raised : Nothing;
        };
        // Must exist before the other boss is killed; otherwise that first death would already
        // count as the last.
        AActor& last = level.Spawn(each.boss, {500, 200});
        EXPECT_EQ(outcomeOfKilling(level.Spawn(each.boss, {500, 500})), Nothing);
        EXPECT_EQ(outcomeOfKilling(last), each.outcome);
    }
}

content::MapBuilder HeartChamber() {
    content::MapBuilder map = Arena({.ceiling = 600});
    map.Thing(Heart, {512, 900});
    map.Thing(Sower, {512, 512}, 180).Height(100);
    map.Thing(SowerTarget, {900, 512});  // due east, so the seed has no speed along y
    map.Thing(SowerTarget, {512, 100});
    map.Thing(SowerTarget, {520, 516});  // reached within one state
    return map;
}

TEST(Heart, SeedsHatchAtEachSpotInTurn) {
    TestLevel level(HeartChamber());
    level.Record().cheats = Cheat::God;
    for (const AActor* spot : level.All(SowerTarget)) {
        level.RunUntil([&] { return level.Count(Seed) == 1; });
        level.RunUntil([&] { return level.Count(Seed) == 0; }, {}, Seconds(2));
        EXPECT_EQ(level.First(SeedFire).x, spot->x);
        const AActor* newest = nullptr;
        // The scan runs from oldest to newest, so the last match is the monster that has just
        // hatched.
        for (const AActor& actor : FActorScan()) newest = actor.Has(ActorFlag::COUNTKILL) ? &actor : newest;
        ASSERT_NE(newest, nullptr);
        EXPECT_NEAR(newest->y, spot->y, Units(20));
    }
}

TEST(Heart, EasySkillsHalveTheSeedsAndLostSpotsGetNone) {
    TestLevel level(HeartChamber(), {.skill = Skill::Easy});
    // On easy skills every other call gives no seed: four calls, two seeds.
    for (int i = 0; i < 4; ++i) P_RunActorAction(Action::BrainSpit, level.First(Sower));
    EXPECT_EQ(level.Count(Seed), 2);

    level.Record().cheats = Cheat::God;
    for (AActor* spot : level.All(SowerTarget)) spot->Remove();
    level.Run(Seconds(20));
    EXPECT_EQ(level.Count(Seed) + level.Count(SeedFire), 0);
}

TEST(Heart, ItsDeathEndsTheLevelUnlessExitsAreForbidden) {
    for (const bool forbidden : {false, true}) {
        // NoExit is set both times; deathmatch is what makes it count.
        TestLevel level(HeartChamber(), {.deathmatch = forbidden, .dmflags = DmFlag::NoExit});
        Slay(level.First(Heart));
        EXPECT_EQ(level.Count(Rocket), 65);
        level.Run(Seconds(4));
        EXPECT_EQ(PendingAction, forbidden ? PA_None : PA_LevelCompleted);
    }
}

TEST(Actions, AnyOfThemIsSafeOnAnyActorOrWeaponEvenWithoutMassOrSpeed) {
    TestLevel level(HeartChamber());
    P_SetPlayerHealth(level.Record(), DummyHealth);
    // An action that divides by mass or speed without a check would fail on these zeros.
    for (ActorTypeInfo& info : ActorTypeInfoTable) info.mass = info.speed = 0;
    for (int row = 0; row < CodePointerCount; ++row) {
        const auto action = static_cast<Action>(row);
        for (AActor* const enemy : {static_cast<AActor*>(nullptr), &level.Player()}) {
            AActor& actor = level.Spawn(Wisp, {170, 512});
            actor.target = actor.seekTarget = enemy;
            P_RunActorAction(action, actor);
            level.Run();
            actor.Remove();
        }
        WeaponSprite sprite{.state = &ActorStateTable[StateId::ChaingunAttack]};
        P_RunWeaponAction(action, level.Record(), sprite);
    }
    EXPECT_GT(DamageTo(level.Player()), 0);
}

TEST(Actions, MushroomLobsAGridOfFireballsAndARailLagsBehindARunner) {
    ActorTypeInfoTable[Wisp].damage = 8;
    TestLevel level(Arena({.ceiling = 600}));
    AActor& actor = level.Spawn(Wisp, {600, 512});
    actor.target = &level.Player();
    action::MonsterRail(actor);
    level.Player().velY = Units(12);
    action::MonsterRail(actor);
    // Of the two rails only the first takes its 8 points. No tic passes between them, so the
    // player hasn't moved, and its speed alone shifts the aim off it.
    EXPECT_EQ(level.Record().health, 92);

    action::Mushroom(actor);
    EXPECT_EQ(level.Count(BoilerFireball), 9);
    EXPECT_FALSE(level.First(BoilerFireball).Has(ActorFlag::NOGRAVITY));
}

TEST(Actions, AMonstersRailIsPitchedAtItsTarget) {
    for (const int rise : {100, -100}) {
        TestLevel level(Arena({.ceiling = 600}));
        AActor& actor = level.Spawn(Wisp, {528, 512});
        actor.z = Units(200);
        actor.target = &level.Player();
        level.Player().z = Units(208 + rise);  // the rail starts 36 up and aims at the middle
        action::MonsterRail(actor);
        // The rail starts at 200 + 36 = 236 and the player's middle is at 208 + 28 + rise, so the
        // target lies 100 above or below. Over 400 units across that makes 14.04 degrees, and up
        // is negative.
        EXPECT_NEAR(actor.pitch * 180.0 / Angle180, rise > 0 ? -14.04 : 14.04, 0.05);
    }
}

TEST(Wisp, ItsChargeEndsAtWhatItHits) {
    for (const bool dodged : {false, true}) {
        TestLevel level(Arena());
        AActor& wisp = level.Spawn(Wisp, {400, 512});
        wisp.target = &level.Player();
        P_EnterActorState(wisp, StateId::WispCharge);
        if (dodged) level.PlacePlayer({900, 900});
        level.RunUntil([&] { return !wisp.Has(ActorFlag::SKULLFLY); });
        EXPECT_EQ(level.Record().health == 100, dodged);
        // A wisp that hits stops against the player near x 164; one that misses flies on to the
        // wall near x 20.
        EXPECT_NEAR(wisp.x, Units(dodged ? 20 : 164), Units(10));
        EXPECT_EQ(wisp.velX, 0);
    }
}

// Every kind of monster against every other, with reinforcements, while actors are removed from under them.
auto Brawl() {
    TestLevel level(HeartChamber());
    Multiplayer = false;  // so that every death is counted
    P_SetPlayerHealth(level.Record(), DummyHealth * 10);
    level.Record().readyWeapon = Weapon::BlastCannon;
    const std::vector<ActorType> types = Hunters();
    std::vector<ActorRef> fighters;
    for (int round = 0; round < 240; ++round) {
        // Seven columns and eight rows share no factor, so a place comes up again only after 56
        // rounds.
        AActor& recruit = level.Spawn(types[round % types.size()], {250 + round % 7 * 110, 100 + round % 8 * 110});
        // The first round has no earlier fighter to blame, and the check also avoids a remainder
        // by zero. A fighter already removed gives a null source. The picks come from a random
        // stream of the simulation, so a run that drew more or fewer numbers would soon go another
        // way.
        if (round > 0) P_InflictDamage(recruit, nullptr, fighters[M_NextRandom(RandomStream::General) % round], 1);
        fighters.push_back(&recruit);
        level.Record().ammo.fill(200);
        level.Run(20, {.buttons = BT_Attack, .yaw = 300});
        if (AActor* const doomed = fighters[M_NextRandom(RandomStream::General) % fighters.size()]) doomed->Remove();
    }
    // Two brawls in which nobody fought would match as well, so a minimum of deaths is required.
    EXPECT_GT(KilledMonsters, 20);
    return DescribeSimulation();
}

TEST(Monsters, ALongBrawlGoesTheSameWhateverIsShown) {
    const auto plain = Brawl();
    for (const char* name : {"cl_pufftype", "cl_bloodtype"}) C_LookupCVar(name)->SetAtOnce("2");
    C_LookupCVar("cl_rockettrails")->SetAtOnce("0");
    EXPECT_EQ(FirstDifference(plain, Brawl()), "");
}

}  // namespace

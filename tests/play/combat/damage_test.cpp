/*
 * Deals damage to players, monsters and bots and checks what it costs them, whom they turn on, who
 * is credited and which line tells of the death. Most tests go through P_InflictDamage, so that
 * armour, cheats, team rules, push, death and obituary follow from a single call. The tables of
 * cases build a new level for each row, so that health, armour and frags start afresh. Many
 * obituary tests let a tic pass before they open a PrintedText, which then holds only what the
 * death prints.
 */
#include "play/combat/damage.h"

#include <gtest/gtest.h>

#include "core/math/random.h"
#include "core/text/string_table.h"
#include "play/bots/weapons.h"
#include "play/combat/obituaries.h"
#include "play/player/weapon_actions.h"
#include "support/arena.h"
#include "support/bot_match.h"
#include "support/printed.h"
#include "support/test_game.h"
#include "world/bot_record.h"

namespace {

// One actor stands for both what strikes and who is to blame; where these differ, as with a bot's
// rocket, the tests call P_InflictDamage themselves.
void Hurt(AActor& target, AActor* by, int damage, MeansOfDeath means = MeansOfDeath::Unknown) {
    P_InflictDamage(target, by, by, damage, means);
}

TEST(Damage, ArmourCheatsAndPlacesDecideWhatAPlayerLoses) {
    struct Case {
        const char* name;
        int damage, healthAfter;
        int armorType = 0, armor = 0, armorAfter = 0;
        Armor piercing = Armor::Absorbs;
        Skill skill = Skill::Normal;
        bool god = false;
        SectorKind floor{};
    };
    // Green armour takes a third of the blow, 30 / 3 = 10, and blue a half, 15. With only 4 points
    // left, blue saves 4 and the other 26 come off health, leaving 74. The easiest skill halves 31
    // to 15, rounding down. The god cheat holds against 999 and gives way at 1000. The floor that
    // ends the level leaves 1 point of health.
    const Case cases[] = {
        {"green armour", 30, 80, 1, 50, 40},
        {"blue armour", 30, 85, 2, 50, 35},
        {"armour used up", 30, 74, 2, 4, 0},
        {"armour below none (a patch can give it) and the largest blow", INT32_MAX, 0, 1, -102, 0},
        {"armour bypassed", 30, 70, 2, 50, 50, Armor::Bypassed},
        {.name = "easiest skill", .damage = 31, .healthAfter = 85, .skill = Skill::Easiest},
        {.name = "god", .damage = 999, .healthAfter = 100, .god = true},
        {.name = "god slain", .damage = 1000, .healthAfter = 0, .god = true},
        {.name = "the floor that ends the level", .damage = 500, .healthAfter = 1, .floor = SectorKind::HurtAndExit},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestLevel level(Arena({.special = each.floor}), {.skill = each.skill});
        PlayerRecord& player = level.Record();
        player.armorType = each.armorType;
        player.armorPoints = each.armor;
        player.cheats.Set(Cheat::God, each.god);
        P_InflictDamage(level.Player(), nullptr, nullptr, each.damage, MeansOfDeath::Unknown, each.piercing);
        EXPECT_EQ(player.health, each.healthAfter);
        // The body's health may fall below zero while the record's stops at 0, so the body's is
        // clamped before comparing.
        EXPECT_EQ(std::max(level.Player().health, 0), each.healthAfter);
        EXPECT_EQ(player.armorPoints, each.armorAfter);
        // Armour worn down to 0 points must lose its type as well.
        EXPECT_EQ(player.armorType != 0, each.armorAfter != 0);
        EXPECT_EQ(player.playerState == PlayerState::Dead, each.healthAfter == 0);
    }
}

// Damage can come from a patch, a script or a savegame at any size; none of it heals, and the flash stays capped.
TEST(Damage, NeverHealsAndTheFlashStopsAtItsCap) {
    // The flash adds the damage to what is already there, 50 + 30 = 80, and stops at 100.
    // INT32_MAX - 49 is the smallest blow whose sum with 50 no longer fits in 32 bits.
    const struct {
        int damage, flashBefore, healthAfter, flashAfter;
    } cases[] = {
        {-40, 0, 100, 0},        {INT32_MIN, 0, 100, 0},       {30, 50, 70, 80},
        {INT32_MAX, 50, 0, 100}, {INT32_MAX - 49, 50, 0, 100},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.damage);
        TestLevel level(Arena());
        PlayerRecord& player = level.Record();
        player.damageCount = each.flashBefore;
        P_InflictDamage(level.Player(), nullptr, nullptr, each.damage);
        EXPECT_EQ(player.health, each.healthAfter);
        EXPECT_EQ(player.damageCount, each.flashAfter);

        AActor& golem = level.Spawn(ActorType::Golem, {300, 512});
        Hurt(golem, nullptr, each.damage);
        EXPECT_LE(golem.health, golem.info->hitPoints);

        // A bot's armour below none, which a savegame can hold, adds to the blow.
        AActor& bot = level.Spawn(ActorType::Bot, {500, 500});
        Bots[bot.botIndex].armor = -102;
        Hurt(bot, nullptr, each.damage);
        EXPECT_LE(bot.health, bot.info->hitPoints);
    }
}

TEST(Damage, PushesByMassExceptWithTheChainsaw) {
    TestLevel level(Arena());
    AActor& golem = level.Spawn(ActorType::Golem, {300, 512});
    golem.flags2.Set(ActorFlag2::DORMANT);
    Hurt(golem, &level.Player(), 72);
    EXPECT_NEAR(golem.velX, Units(1), 32);
    EXPECT_EQ(golem.health, golem.info->hitPoints) << "the dormant are pushed but not hurt";

    level.Record().readyWeapon = Weapon::Chainsaw;
    Hurt(golem, &level.Player(), 72);
    // The same blow with the chainsaw in hand leaves the speed at one unit, so it added nothing.
    EXPECT_NEAR(golem.velX, Units(1), 32);
}

TEST(Damage, AMonsterTurnsOnItsAttackerAndHoldsTheGrudge) {
    TestLevel level(Arena());
    AActor& golem = level.Spawn(ActorType::Golem, {500, 200});
    AActor& sentry = level.Spawn(ActorType::Sentry, {700, 200});
    AActor& mender = level.Spawn(ActorType::Mender, {900, 200});

    // The order of the blows matters: the mender's provokes nothing, the sentry's sets the target,
    // and the player's comes too late to displace it.
    Hurt(golem, &mender, 1);
    EXPECT_FALSE(golem.target);
    Hurt(golem, &sentry, 1);
    Hurt(golem, &level.Player(), 1);
    EXPECT_EQ(golem.target, &sentry);
    EXPECT_NE(IdOf(*golem.state), golem.info->initialState);

    Hurt(mender, &sentry, 1);
    Hurt(mender, &level.Player(), 1);
    // A mender holds no such grudge and goes for its latest attacker.
    EXPECT_EQ(mender.target, &level.Player());
}

TEST(Damage, TeamMatesAreSparedButMonstersAndSuicideAreNot) {
    TestLevel level(Arena(), {.players = 2, .dmflags = DmFlag::NoFriendlyFire});
    Hurt(level.Player(), &level.Player(1), 10);
    EXPECT_EQ(level.Record().health, 100);
    Hurt(level.Player(), &level.Spawn(ActorType::Sentry, {500, 500}), 10);
    EXPECT_EQ(level.Record().health, 90);
    Hurt(level.Player(), &level.Player(), TelefragDamage, MeansOfDeath::Suicide);
    EXPECT_EQ(level.Record().health, 0);
}

TEST(Damage, BotsHaveArmourAndScoreFrags) {
    TestLevel level(Arena(), {.deathmatch = true});
    AActor& bot = level.Spawn(ActorType::Bot, {500, 500});
    Bots[0].armor = 8;
    Hurt(bot, &level.Player(), 30);
    // The armour gives its 8 points and the other 22 come off 100.
    EXPECT_EQ(bot.health, 78);
    Hurt(level.Player(), &bot, 100);
    // The player is dead by now and is still credited with the kill.
    Hurt(bot, &level.Player(), 100);
    EXPECT_EQ(Bots[0].frags, 1);
    EXPECT_EQ(level.Record().fragCount, 1);
}

TEST(Death, CountsTheKillRunsTheSpecialAndLeavesTheLoot) {
    using enum ActorType;
    for (const auto& [type, loot] : {std::pair{Sentry, Clip}, {Diver, Clip}, {Warden, Shotgun}, {Gunner, Chaingun}}) {
        content::MapBuilder map = Arena();
        map.Room(content::Box(900, 900, 960, 960), {.tag = 1});
        map.Thing(type, {500, 500}).Id(7).Special(LineSpecial::FloorUpBy, {1, 64, 16});
        TestLevel level(map);
        // Looked up before the kill, since death clears the tid and Thing(7) would no longer find
        // the monster.
        AActor& monster = level.Thing(7);
        Hurt(monster, &level.Player(), monster.health);
        level.Run(Seconds(2));

        EXPECT_EQ(level.Record().killCount, 1);
        EXPECT_EQ(KilledMonsters, 1);
        EXPECT_EQ(level.SectorTagged(1).floorHeight, Units(16));
        EXPECT_EQ(monster.tid, 0);
        EXPECT_TRUE(level.First(loot).Has(ActorFlag::DROPPED));
    }
}

TEST(Death, OverkillBurstsAndAStrayKillCountsOnlyWhenPlayingAlone) {
    for (const bool alone : {false, true}) {
        TestLevel level(Arena());
        Multiplayer = !alone;
        AActor& sentry = level.Spawn(ActorType::Sentry, {500, 500});
        // The blow takes health to one below the negative of what it was: from 20, a blow of 41
        // leaves -21, enough for the extreme death. It has no source, so whether the player is
        // credited depends on Multiplayer.
        Hurt(sentry, nullptr, 2 * sentry.health + 1);
        EXPECT_EQ(IdOf(*sentry.state), sentry.info->extremeDeathState);
        EXPECT_EQ(level.Record().killCount, alone ? 1 : 0);
    }
}

TEST(Death, TheFragLimitEndsTheLevel) {
    TestLevel level(Arena(), {.players = 3, .deathmatch = true});
    fraglimit.SetAtOnce("2");
    level.Run();
    Hurt(level.Player(1), &level.Player(), 100);
    EXPECT_EQ(PendingAction, PA_None);
    Hurt(level.Player(2), &level.Player(), 100);
    EXPECT_EQ(PendingAction, PA_LevelCompleted);
    // This tally is kept by victim: player 2 was killed once, though the killer's total has
    // reached the limit of 2.
    EXPECT_EQ(level.Record().frags[2], 1);
}

TEST(Death, TheKillCommandIsSuicideEvenForAGod) {
    // Both the god cheat and the friendly-fire flag stand in the way of this death.
    TestGame game(PlainMaps({"MAP01"}), {.dmflags = DmFlag::NoFriendlyFire});
    LocalPlayer().cheats = Cheat::God;
    game.Type("kill");
    EXPECT_EQ(LocalPlayer().playerState, PlayerState::Dead);
}

TEST(Obituaries, TellTheCause) {
    using enum MeansOfDeath;
    // The values index culprits below, so the two orders must match; World picks the null pointer.
    enum Culprit { World, Self, Rival, Monster, FadingMonster };
    const struct {
        Culprit culprit;
        MeansOfDeath means;
        const char* line;
    } cases[] = {
        {World, Lava, "Player1 was poured with the brass.\n"},
        {World, Unknown, "Player1 met her end.\n"},
        {Self, Suicide, "Player1 cut her own air line.\n"},
        {Self, Rocket, "Player1 was her own undoing.\n"},
        {Rival, Rail, "Player1 was skewered by Player2\n"},
        {Rival, Unknown, "Player1 met her end.\n"},
        {Monster, Melee, "Player1 was pounded by a Golem.\n"},
        {Monster, Unknown, "Player1 was felled by a Golem.\n"},
        {FadingMonster, Melee, "Player1 mistook a Golem for a shadow.\n"},
    };
    for (const auto& each : cases) {
        TestLevel level(Arena(), {.players = 2, .deathmatch = true});
        level.Record().userInfo.gender = Gender::Female;
        level.Run();
        AActor* const culprits[] = {nullptr, &level.Player(), &level.Player(1),
                                    &level.Spawn(ActorType::Golem, {500, 500}),
                                    &level.Spawn(ActorType::FadingGolem, {600, 500})};
        PrintedText printed;
        Hurt(level.Player(), culprits[each.culprit], 100, each.means);
        EXPECT_EQ(printed.Text(), each.line);
    }
}

TEST(Obituaries, KillingATeamMateShamesTheKiller) {
    TestLevel level(Arena(), {.players = 2});
    level.Run();
    PrintedText printed;
    Hurt(level.Player(), &level.Player(1), 100, MeansOfDeath::Rail);
    // The killer's name opens the line here, not the name of the dead.
    EXPECT_TRUE(printed.Text().starts_with("Player2 ")) << printed.Text();
    EXPECT_EQ(level.Record(1).fragCount, -1);
}

// A bot has no player, and most of its shots carry no means: what struck, and the weapon in its hands, tell the text.
TEST(Obituaries, ABotsKillNamesTheBotAndItsWeapon) {
    using enum BotWeapon;
    // The values index missiles below. Body takes up the first slot, whose type is not spawned
    // because the bot itself strikes.
    enum Striker { Body, RocketHit, PlasmaHit, BallHit };
    // With no means given, a missile is told by its type and a blow from the bot's body by the
    // weapon held. A rocket launcher kills by its rockets, so a blow from the body with one in
    // hand reads as the cannon's spray. The fist has no line of its own and falls back on the
    // plain end.
    const struct {
        BotWeapon held;
        Striker striker;
        MeansOfDeath means;
        const char* line;
    } cases[] = {
        {Chaingun, Body, MeansOfDeath::Unknown, "Player1 was made a sieve by Ballast\n"},
        {Chainsaw, Body, MeansOfDeath::Unknown, "Player1 was broken up for scrap by Ballast\n"},
        {SuperShotgun, Body, MeansOfDeath::Unknown, "Player1 took a broadside from Ballast\n"},
        {Pistol, RocketHit, MeansOfDeath::Rocket, "Player1 was torpedoed by Ballast\n"},
        {Pistol, PlasmaHit, MeansOfDeath::Unknown, "Player1 was galvanised by Ballast\n"},
        {BlastCannon, BallHit, MeansOfDeath::Unknown, "Player1 was sunk with all hands by Ballast\n"},
        {RocketLauncher, Body, MeansOfDeath::Unknown, "Player1 was caught in the wake of Ballast's cannon\n"},
        {Pistol, Body, MeansOfDeath::Telefrag, "Player1 was standing where Ballast arrived\n"},
        {Fist, Body, MeansOfDeath::Unknown, "Player1 met her end.\n"},
    };
    for (const auto& each : cases) {
        TestLevel level(Arena(), {.deathmatch = true});
        level.Record().userInfo.gender = Gender::Female;
        AActor& bot = AddBot(level, {600, 600});
        const ActorType missiles[] = {ActorType::Bot, ActorType::Rocket, ActorType::PlasmaBall, ActorType::BlastBall};
        AActor& striker = each.striker == Body ? bot : level.Spawn(missiles[each.striker], {300, 500});
        striker.target = &bot;
        level.Run();
        // Set after the tic, so that nothing the bot does in it can change the weapon the row asks
        // for.
        Bots[0].weapon = each.held;
        PrintedText printed;
        P_InflictDamage(level.Player(), &striker, &bot, 100, each.means);
        EXPECT_EQ(printed.Text(), each.line);
    }
}

// A bot that spends its last cells on a blast takes up another weapon at once, before the ball bursts.
TEST(Obituaries, TheSprayOfABotsBallIsTheCannonsWhateverTheBotHoldsByThen) {
    TestLevel level(Arena(), {.deathmatch = true});
    AActor& bot = AddBot(level, {700, 512}, 180);
    level.PlacePlayer({400, 560});
    level.Run();
    FBotRecord& record = Bots[0];
    // The cells are enough for one blast and the charge is about to run out: the first
    // BOT_FireWeapon lets the ball go, the second finds the cells spent and takes up the pistol.
    record.hasBFG = true;
    record.cells = 40;
    record.weapon = BotWeapon::BlastCannon;
    record.bfgCharge = 1;
    bot.target = &level.Player();
    BOT_FireWeapon(bot);
    AActor& ball = level.First(ActorType::BlastBall);
    BOT_FireWeapon(bot);
    ASSERT_EQ(record.weapon, BotWeapon::Pistol);
    PrintedText printed;
    // Called directly instead of letting the ball fly and burst.
    action::BFGSpray(ball);
    EXPECT_EQ(printed.Text(), "Player1 was caught in the wake of Ballast's cannon\n");
}

TEST(Obituaries, APlayerShotDeadByABotHearsWhoDidIt) {
    TestLevel level(Arena(), {.deathmatch = true});
    AddBot(level, {700, 512}, 180);
    PrintedText printed;
    // The bot aims and fires by itself, so the line comes from the ordinary course of a fight and
    // must be the only text printed.
    level.RunUntil([&] { return level.Record().health <= 0; });
    EXPECT_EQ(printed.Text(), "Player1 sprang a leak thanks to Ballast\n");
}

TEST(Obituaries, ABotThatKillsATeamMateIsShamedWithoutARollOrALostFrag) {
    TestLevel level(Arena(), {.players = 2});
    AActor& bot = AddBot(level, {600, 600});
    level.Run();
    // The obituary is printed without any damage being dealt, so a changed seed would mean that a
    // roll was made for the text.
    const auto streams = RandomSeeds;
    PrintedText printed;
    P_PrintObituary(level.Player(), &bot, &bot, {.means = MeansOfDeath::Rail});
    EXPECT_EQ(printed.Text(), "Ballast sank a shipmate.\n");
    EXPECT_EQ(RandomSeeds, streams);
    EXPECT_EQ(Bots[0].frags, 0);
}

TEST(Obituaries, APatchedTextIsNeverAFormat) {
    TestLevel level(Arena(), {.players = 2, .deathmatch = true});
    level.Run();
    const std::string padding(2000, 'x');
    // Only the first %s and the %h are filled in; %n and the second %s stay as they are. The
    // killer's name, "%g", also comes out untouched, which it would not if pronouns were replaced
    // after the name had been put in.
    D_StringTable()[static_cast<int>(StringId::OB_RAILGUN)].Current = "%n %s %s %h 100%" + padding;
    level.Record(1).userInfo.name = "%g";
    PrintedText printed;
    Hurt(level.Player(), &level.Player(1), 100, MeansOfDeath::Rail);
    EXPECT_TRUE(printed.Text().starts_with("Player1 %n %g %s him 100%xxx")) << printed.Text();
    // A lone % at the end of the text is kept.
    EXPECT_EQ(P_SubstitutePronouns("%g %h %p %", Gender::Cyborg), "it it its %");
}

}  // namespace

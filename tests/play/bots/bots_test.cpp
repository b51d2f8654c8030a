/*
 * Checks the bots from joining to whole matches: their slots and respawning, orders, movement,
 * choice of goals, pickups, weapons and teams. Most tests add a bot at a fixed place, set fields
 * in its global record and call a single BOT_ function, so that nothing else moves; others run the
 * level for a number of tics and read the outcome. The record in Bots and the body in the level
 * belong together, but a body is replaced on respawn while the slot stays. Level setup resets the
 * match state in the records, so a test must fill them in after it has built its level.
 */
#include "play/bots/bots.h"

#include <gtest/gtest.h>

#include "core/console/command.h"
#include "core/scoped_value.h"
#include "play/actors/missiles.h"
#include "play/bots/goals.h"
#include "play/bots/movement.h"
#include "play/bots/pickups.h"
#include "play/bots/weapons.h"
#include "play/combat/damage.h"
#include "play/movement/position.h"
#include "render/palette/translations.h"
#include "support/arena.h"
#include "support/bot_match.h"
#include "support/printed.h"

namespace {

using content::Box;
using enum ActorType;

constexpr TestRules Duel{.deathmatch = true};

// The player is there, but no bot takes notice.
struct BotLevel : TestLevel {
    explicit BotLevel(const content::MapBuilder& map = Arena(), const TestRules& rules = Duel) : TestLevel(map, rules) {
        Record().cheats = Cheat::NoTarget;
    }
};

void Kill(AActor& body) { P_InflictDamage(body, nullptr, nullptr, TelefragDamage); }

void HoldTrigger(AActor& body, int tics) {
    // Calls the weapon code once per tic without running the level, so the counters advance while
    // targets and missiles stand still.
    for (int tic = 0; tic < tics; ++tic) BOT_FireWeapon(body);
}

// A wounded bot at (500, 100), with supplies in a row to the east of it.
AActor& AmongSupplies(TestLevel& level) {
    AActor& body = AddBot(level, {500, 100});
    body.health = 50;
    int x = 550;
    // x is raised before it is used, so the supplies lie at 600, 650, 700 and 750, with the
    // chaingun farthest away.
    for (const ActorType type : {SmallHealth, GreenArmor, HealthSphere, Chaingun}) level.Spawn(type, {x += 50, 100});
    return body;
}

}  // namespace

TEST(Bots, SixteenJoinInTheirOwnColoursAndLeaveTogether) {
    BotLevel level;
    const auto textColors = ColorTranslations[FirstTextTranslation];
    PrintedText printed;
    // Runs to MaxBots inclusive: the seventeenth call is the one that is refused.
    for (int bot = 0; bot <= MaxBots; ++bot) BOT_AddOne();
    EXPECT_TRUE(printed.Contains("Quoin has entered the game\nYou can add only 16 bots\n"));
    EXPECT_EQ(level.Count(Bot), 16);
    // Colours go by slot number plus one and start again after 10: slot 9 gets 10, and slot 15
    // gets 16 - 11 = 5.
    EXPECT_EQ(Bots[9].actor->translation, FirstBotTranslation + 10);
    EXPECT_EQ(Bots[15].actor->translation, FirstBotTranslation + 5);
    EXPECT_NE(ColorTranslations[FirstBotTranslation + 6], ColorTranslations[FirstBotTranslation + 7]);
    EXPECT_EQ(ColorTranslations[FirstTextTranslation], textColors);

    BOT_RemoveAll();
    EXPECT_EQ(std::pair(BotCount, level.Count(Bot)), std::pair(0, 0));
}

TEST(Bots, PresetsApplyToThoseYetToJoin) {
    BotLevel level;
    BOT_AddOne();
    for (const auto& [name, text] : {std::pair("botteam", "sixteen_letters_"), std::pair("botcolor", "12.7")}) {
        // The bot already in the game must keep its own team and colour through the change, while
        // the free slots take the new ones.
        C_LookupCVar(name)->SetAtOnce(text);
        C_LookupCVar(name)->NotifyChange();
    }
    EXPECT_EQ(std::tie(Bots[0].team, Bots[0].colorIndex), std::tuple("red", 1));
    // The team name is cut from 16 characters to 15, and 12.7 is brought down to 10, the last
    // colour.
    EXPECT_EQ(std::tie(Bots[1].team, Bots[1].colorIndex), std::tuple("sixteen_letters", 10));

    Bots[0].hasChainsaw = true;
    BotRespawnTics = 3;
    // A new level empties the slots, drops what was picked up and sets the countdown back to 40.
    // Slot 0 is then free, so the preset team reaches it as well.
    BotLevel newGame;
    EXPECT_EQ(std::tie(BotCount, BotRespawnTics, Bots[0].hasChainsaw), std::tuple(0, 40, false));
    EXPECT_EQ(Bots[0].team, "sixteen_letters");
}

TEST(Bots, UseWhateverStartsThereAre) {
    content::MapBuilder map;
    map.Room(Box(0, 0, 512, 512));
    // There is no deathmatch start, so the bot has to share the player's own start and then walk
    // clear of it.
    map.PlayerStart(1, {100, 200});
    BotLevel level(map, {});
    BOT_AddOne();
    EXPECT_EQ(Bots[0].actor->y, Units(200));
    level.RunUntil([&] { return Abs(Bots[0].actor->x - level.Player().x) > Units(64); }, {}, Seconds(2));

    StartTestEngine();
    PrintedText printed;
    BOT_AddOne();
    EXPECT_EQ(printed.Text(), "There is no start for a bot\n");
    // The refused bot is not counted. The one is the bot that joined before the engine was started
    // again.
    EXPECT_EQ(BotCount, 1);
}

TEST(Bots, ThatSpawnInsideOneAnotherPartAndThenKeepApart) {
    BotLevel level;
    // Makes the two team mates, so that they part instead of fighting.
    teamplay.SetAtOnce("1");
    AActor& guard = AddBot(level, {500, 500});
    AActor& walker = AddBot(level, {500, 500});
    // Holds one of them in place, so that it is the walker that has to get out.
    BotOf(guard).guarding = true;
    level.RunUntil([&] { return walker.x > Units(600); }, {}, Seconds(2));
    // Overlap is tolerated only until they have parted: from outside, the guard's place is blocked
    // to the walker again.
    EXPECT_FALSE(P_ProbePosition(walker, guard.x, guard.y));
}

TEST(Bots, TheDeadShareOneCountdownAndKeepOnlyTheChainsaw) {
    BotLevel level;
    AActor& first = AddBot(level, {500, 100});
    AActor& second = AddBot(level, {500, 900});
    Bots[1].hasChainsaw = Bots[1].hasPlasma = true;
    Kill(first);
    Kill(second);
    // Each dead bot takes one off the shared countdown of 40 every tic, so two of them use it up
    // in 20 tics. Slot 1 comes second in the tic and takes the last one, so it returns first. Slot
    // 0 is then alone and needs the full 40.
    EXPECT_EQ(level.RunUntil([&] { return Bots[1].actor != &second; }), 20);
    EXPECT_EQ(level.RunUntil([&] { return Bots[0].actor != &first; }), 40);
    EXPECT_TRUE(Bots[1].hasChainsaw && !Bots[1].hasPlasma);
    // The old body stays in the level as a live actor, but must no longer act as a bot.
    EXPECT_TRUE(first.IsLive() && !first.botActive);
}

TEST(Bots, DropAFlagOnlyInCaptureTheFlag) {
    BotLevel level;
    AActor& body = AddBot(level, {500, 100});
    Bots[0].carriesFlag = true;
    Kill(body);
    level.Run(1);
    EXPECT_EQ(level.Count(BlueFlag) + level.Count(RedFlag), 0);
}

TEST(Bots, GuardOnOrdersThatOnlyALoneGameAllows) {
    BotLevel level(Arena(), {});
    const AActor& body = AddBot(level, {500, 100});
    {
        // The flag is put back at the end of the block, so the same order is obeyed right after
        // it.
        const ScopedValue recording(DemoRecording, true);
        EXPECT_EQ(OutputOf("botguard"), "Bots take no orders in a network game or a demo.\n");
        EXPECT_FALSE(Bots[0].guarding);
    }
    C_ExecuteText("botguard");
    level.Run(10);
    EXPECT_EQ(body.x, Units(500));
    C_ExecuteText("botfree");
    level.Run(10);
    EXPECT_GT(body.x, Units(510));

    // Arbitrator counts from 0 and the messages from 1, so 2 is shown as player 3.
    Arbitrator = 2;
    EXPECT_EQ(OutputOf("addbot; removebots"), "Only player 3 can add bots\nOnly player 3 can remove bots\n");
}

TEST(BotMovement, HopsOntoLedgesAndOpensDoorsOnTheWayToAnItem) {
    const struct {
        content::RoomStyle obstacle;
        bool reachable;
    } cases[] = {{{.floor = 30}, true}, {{.floor = 46}, false}, {{.ceiling = 50}, false}};
    for (const auto& [obstacle, reachable] : cases) {
        content::MapBuilder map = Arena();
        map.Room(Box(600, 0, 700, 1024), obstacle);
        BotLevel level(map);
        AActor& body = AddBot(level, {400, 100});
        // The forecast is made before the level runs, and the walk that follows must bear it out:
        // the shotgun is picked up exactly where it was called reachable.
        EXPECT_EQ(BOT_CanReach(body, body, level.Spawn(Shotgun, {900, 100})), reachable);
        level.Run(Seconds(4));
        EXPECT_EQ(Bots[0].hasShotgun, reachable);
    }

    content::MapBuilder map = Arena();
    map.Door(Box(600, 0, 616, 1024));
    BotLevel level(map);
    AActor& body = AddBot(level, {400, 100});
    // The door is still shut here, so the forecast has to count it as passable. The run below then
    // shows the bot beyond its far side at 616.
    EXPECT_TRUE(BOT_CanReach(body, body, level.Spawn(Candle, {900, 100})));
    level.RunUntil([&] { return body.x > Units(650); }, {}, Seconds(4));
}

TEST(BotMovement, SidestepsOnlyAMissileThatIsComing) {
    BotLevel level;
    AActor& body = AddBot(level, {900, 512});
    level.PlacePlayer({128, 512});
    body.target = &level.Player();
    AActor& rocket = P_LaunchMissile(level.Player(), body, Rocket);
    BOT_CombatMove(body);
    EXPECT_TRUE(Bots[0].dodging);
    EXPECT_GT(Abs(body.velY), Units(1));

    // Player and bot share y 512, so reversing velX alone sends the rocket straight away from the
    // bot without changing its place.
    rocket.velX = -rocket.velX;
    BOT_CombatMove(body);
    EXPECT_FALSE(Bots[0].dodging);
}

TEST(BotMovement, BacksAwayFromAFloorThatHurts) {
    content::MapBuilder map = Arena();
    map.Room(Box(450, 0, 800, 1024), {.special = SectorKind::Hurt10});
    BotLevel level(map);
    AActor& body = AddBot(level, {400, 500});
    body.target = &SpawnDummy(level, {950, 500});
    // The bot is set to run at its target, which leads over the hurting floor 50 units ahead. A
    // negative velX shows that the run was turned round before it got there.
    Bots[0].forwardMove = BotRun;
    Bots[0].sideMove = BotWalk;
    BOT_CombatMove(body);
    EXPECT_LT(body.velX, 0);
    EXPECT_EQ(Bots[0].strafeTics, 30);
}

TEST(BotGoals, GoByNeedAndNotByDistance) {
    BotLevel level;
    AActor& body = AmongSupplies(level);
    // This is the reverse of the order in which the supplies lie: the farthest is wanted first and
    // the nearest last.
    for (const ActorType type : {Chaingun, HealthSphere, GreenArmor, SmallHealth}) {
        ASSERT_TRUE(BOT_FindItemGoal(body));
        EXPECT_EQ(Bots[0].goal->type, type);
        Bots[0].goal->Remove();
        // The goal has just been removed, so the check must drop it, or the next search could not
        // move on to the next item.
        EXPECT_FALSE(BOT_CheckGoal(body));
    }
    EXPECT_FALSE(BOT_FindItemGoal(body));
}

TEST(BotGoals, AJourneyIsOnlyForWhatIsWorthItAndOnlyAlongARoute) {
    {
        BotLevel level;
        EXPECT_EQ(BOT_FindRouteGoal(AmongSupplies(level)), nullptr);
    }
    TempFolder folder;
    // A single node is enough to make journeys possible. The supplies are the same as above, but
    // here the sphere comes before the chaingun.
    UseRoute(folder, {{{500, 300}}});
    BotLevel level;
    EXPECT_EQ(BOT_FindRouteGoal(AmongSupplies(level))->type, HealthSphere);  // nobody travels for a chaingun
}

TEST(BotPickups, FillTheRecord) {
    const struct {
        ActorType item;
        int health, armor, shells;
        bool taken;
    } cases[] = {
        {GreenArmor, 90, 150, 0, false}, {BlueArmor, 90, 200, 0, true},       {LargeHealth, 100, 150, 0, true},
        {HealthBonus, 91, 150, 0, true}, {HealthSphere, 190, 150, 0, true},   {MegaSphere, 200, 200, 0, true},
        {ShellBox, 90, 150, 0, true},    {Shotgun, 90, 150, 16, true},        {BlueCard, 90, 150, 0, true},
        {YellowCard, 90, 150, 0, false}, {SmallHealth, 100, 150, 0, true},    {ArmorBonus, 90, 151, 0, true},
        {Berserk, 100, 150, 0, true},    {Invulnerability, 90, 150, 0, true},
    };
    for (const auto& [item, health, armor, shells, taken] : cases) {
        BotLevel level;
        AActor& body = AddBot(level, {500, 100});
        body.health = 90;
        Bots[0].armor = 150;
        // The reference turns null when the actor is removed, which is how the table's last column
        // is read.
        const ActorRef thing = &level.Spawn(item, {520, 100});
        BOT_TouchItems(body);
        // The second touch must change nothing: a taken item is gone, and one that was refused is
        // refused again.
        BOT_TouchItems(body);
        EXPECT_EQ(std::tuple(body.health, Bots[0].armor, Bots[0].shells, !thing),
                  std::tuple(health, armor, shells, taken))
            << static_cast<int>(item);
    }
}

TEST(BotPickups, WeaponsThatStayAreTakenOnceAndPowersWearOff) {
    BotLevel level(Arena(), {.deathmatch = true, .dmflags = DmFlag::WeaponsStay});
    AActor& body = AddBot(level, {500, 100});
    level.Spawn(Shotgun, {500, 100});
    level.Spawn(Invisibility, {500, 100});
    BOT_TouchItems(body);
    BOT_TouchItems(body);
    // The shotgun stays in the level and gives its 40 shells once, although it was touched twice.
    EXPECT_EQ(std::tuple(Bots[0].shells, level.Count(Shotgun)), std::tuple(40, 1));
    EXPECT_EQ(level.RunUntil([&] { return !body.Has(ActorFlag::SHADOW); }), 2100);
}

TEST(BotWeapons, AreChosenByWhatIsLoaded) {
    using Weapon = BotWeapon;
    // Fields that a case leaves out take the record's defaults, which hold no bullets; otherwise
    // the first case would end with the pistol. The super shotgun wants 3 shells although a shot
    // costs 2, and 39 cells are one short of a blast.
    const struct {
        FBotRecord bot;
        Weapon chosen;
    } cases[] = {
        {{.shells = 2, .hasSuperShotgun = true}, Weapon::Fist},
        {{.shells = 3, .hasSuperShotgun = true}, Weapon::SuperShotgun},
        {{.bullets = 1, .shells = 1, .hasSuperShotgun = true}, Weapon::Pistol},
        {{.bullets = 1, .hasChaingun = true}, Weapon::Chaingun},
        {{.cells = 39, .weapon = Weapon::BlastCannon, .hasChainsaw = true, .hasBFG = true}, Weapon::Chainsaw},
        {{.cells = 39, .hasPlasma = true, .hasBFG = true}, Weapon::PlasmaGun},
        {{.rockets = 1, .bullets = 9, .hasLauncher = true}, Weapon::RocketLauncher},
    };
    BotLevel level;
    const AActor& body = AddBot(level, {500, 100});
    for (const auto& [bot, chosen] : cases) {
        // Replaces the whole record, so nothing is carried over from the case before.
        Bots[0] = bot;
        BOT_ChooseWeapon(body);
        EXPECT_EQ(Bots[0].weapon, chosen);
    }
}

TEST(BotWeapons, FireAtTheirOwnRates) {
    // firstShot counts from the first tic on the trigger, interval from shot to shot. The two
    // often differ by one.
    const struct {
        BotWeapon weapon;
        std::int32_t FBotRecord::*ammo;
        int firstShot, interval, cost;
    } cases[] = {
        {BotWeapon::Pistol, &FBotRecord::bullets, 15, 14, 1},
        {BotWeapon::Shotgun, &FBotRecord::shells, 37, 36, 1},
        {BotWeapon::SuperShotgun, &FBotRecord::shells, 9, 51, 2},
        {BotWeapon::Chaingun, &FBotRecord::bullets, 5, 4, 1},
        {BotWeapon::RocketLauncher, &FBotRecord::rockets, 26, 25, 1},
        {BotWeapon::PlasmaGun, &FBotRecord::cells, 5, 4, 1},
        {BotWeapon::BlastCannon, &FBotRecord::cells, 45, 45, 40},
    };
    for (const auto& [weapon, ammo, firstShot, interval, cost] : cases) {
        SCOPED_TRACE(static_cast<int>(weapon));
        // On a ledge, so that a level shot would miss.
        content::MapBuilder map = Arena({.ceiling = 256});
        const bool aimsUp = weapon != BotWeapon::BlastCannon;
        if (aimsUp) map.Room(Box(700, 0, 1024, 1024), {.floor = 40, .ceiling = 256});
        BotLevel level(map);
        AActor& body = AddBot(level, {400, 100});
        const AActor& dummy = *(body.target = &SpawnDummy(level, {720, 100}));
        Bots[0].weapon = weapon;
        // Sets the ammunition and binds a reference to it in one step. 1000 is plenty for four
        // shots, even at 40 cells each.
        std::int32_t& left = Bots[0].*ammo = 1000;
        // Pins down the exact tic: the pistol must spend nothing for 14 tics and one bullet on the
        // fifteenth.
        for (const int wait : {firstShot, interval, interval, interval}) {
            const int before = left;
            HoldTrigger(body, wait - 1);
            EXPECT_EQ(left, before);
            HoldTrigger(body, 1);
            EXPECT_EQ(left, before - cost);
        }
        // Stops the bot first, so that the run only lets the shots already fired arrive.
        body.botActive = false;
        level.Run(Seconds(2));
        EXPECT_GT(DamageTo(dummy), 0);
    }
}

TEST(BotWeapons, TheSawCutsOnlyWithinReach) {
    BotLevel level;
    AActor& body = AddBot(level, {400, 100});
    AActor& dummy = *(body.target = &SpawnDummy(level, {550, 100}));
    Bots[0].weapon = BotWeapon::Chainsaw;
    HoldTrigger(body, 20);
    EXPECT_EQ(std::pair(DamageTo(dummy), Bots[0].sawTics), std::pair(0, 0));
    // Moves the dummy from 150 units away to 50. One tic is then enough to cut, while 20 tics did
    // nothing before.
    level.Place(dummy, {450, 100});
    HoldTrigger(body, 1);
    EXPECT_TRUE(DamageTo(dummy) > 0 && Bots[0].sawTics == 4);
}

TEST(BotWeapons, MissilesLeadTheirTargetAndRocketsAreHeldBackNearAWall) {
    BotLevel level;
    AActor& body = AddBot(level, {100, 100});
    AActor& dummy = SpawnDummy(level, {600, 100});
    dummy.velY = Units(5);
    BOT_FirePlasma(body, dummy);
    const AActor& ball = level.First(PlasmaBall);
    // The ball keeps pace with the dummy sideways, which is what makes the two meet.
    EXPECT_NEAR(ball.velY, dummy.velY, Units(1));

    // Without speed there is no flight time to lead by, so the ball must point at the dummy
    // itself, due east at angle 0.
    ActorTypeInfoTable[PlasmaBall].speed = 0;
    BOT_FirePlasma(body, dummy);
    EXPECT_EQ(level.All(PlasmaBall).back()->angle, 0u);

    level.Place(body, {960, 100});
    level.Place(dummy, {1000, 300});
    // Moving at 40 units a tic, the dummy draws the aim towards the east wall, which is 64 units
    // from the bot. The rocket must be held back, and none may be left over from the trial.
    dummy.velX = Units(40);
    EXPECT_FALSE(BOT_FireRocket(body, dummy, Rocket));
    EXPECT_EQ(level.Count(Rocket), 0);
}

TEST(BotWeapons, ARocketLeavesOnTheCourseItWasAimedOnWhateverItsTrialFlightCrossed) {
    // Angles of line specials come in 256ths of a turn, so 64 is a quarter turn from east.
    constexpr int North = 64;
    content::MapBuilder map;
    map.Room(Box(0, 0, 160, 1024));
    map.Room(Box(160, 0, 1024, 1024));
    map.PlayerStart(1, {64, 960});
    map.DeathmatchStart({64, 960});
    // The line lies at x 160, between the bot and the dummy, so the trial flight crosses it too.
    // If the trial set it off, the rocket would leave with some velY.
    map.Between(0, 1).On(LineActivation::ProjectileCross, LineSpecial::FlingActivator, {North, 20}).Repeat();
    BotLevel level(map);
    AActor& body = AddBot(level, {100, 512});
    AActor& dummy = SpawnDummy(level, {600, 512});
    ASSERT_TRUE(BOT_FireRocket(body, dummy, Rocket));
    const AActor& rocket = level.First(Rocket);
    EXPECT_EQ(rocket.velY, 0);
    EXPECT_GT(rocket.velX, Units(19));

    // The rocket starts about half a step past 100, and three steps of about 20 carry it over the
    // line.
    level.Run(3);  // the real flight is flung
    EXPECT_GT(rocket.velY, Units(19));
}

TEST(BotMatches, EverybodyScoresInAFreeForAll) {
    // Respawning items keep the supplies from running out during two minutes of play.
    BotLevel level(Armoury(), {.deathmatch = true, .dmflags = DmFlag::ItemsRespawn});
    for (int bot = 0; bot < MaxBots; ++bot) BOT_AddOne();
    level.Run(Seconds(120));
    int frags = 0;
    for (const FBotRecord& bot : Bots) frags += bot.frags;
    EXPECT_GT(frags, 40);
    EXPECT_GT(level.Count(Bot), MaxBots + 40);  // the corpses stay
}

TEST(BotMatches, TeamMatesLeaveEachOtherAloneButNotThePlayer) {
    // A plain TestLevel, because BotLevel would hide the player from the bots and prove nothing
    // about teams.
    TestLevel level(Arena(), Duel);
    teamplay.SetAtOnce("1");
    // Written in capitals to show that team names match whatever their case: the bots are on
    // "red".
    level.Record().userInfo.team = "RED";
    for (int bot = 0; bot < 4; ++bot) BOT_AddOne();
    level.Run(Seconds(10));
    // 50 is what a bot joins with, so not a single bullet was fired at a mate or at the player.
    for (const FBotRecord& bot : BotsInGame()) EXPECT_EQ(bot.bullets, 50);

    // The same bots must turn on the player as soon as the team name no longer matches.
    level.Record().userInfo.team = "blue";
    level.RunUntil([&] { return level.Record().health <= 0; });
}

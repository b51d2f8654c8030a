/*
 * Builds small maps in memory, loads them through TestLevel and checks what the things placed in
 * them turn into: actors with their height, angle and flags, level totals, sector settings or
 * player starts. Some tests skip the map and pass a MapThing from ThingOf straight to
 * P_SpawnFromMapThing. The engine keeps its state in globals such as Sectors, PlayerStarts and
 * Multiplayer, so a test changes one after its level exists, then spawns, reloads or runs a tic to
 * see the effect.
 */
#include "play/level/map_things.h"

#include <gtest/gtest.h>

#include "core/console/cvar.h"
#include "core/math/random.h"
#include "play/bots/capture_the_flag.h"
#include "play/level/level_loader.h"
#include "play/level/play_tic.h"
#include "play/player/player_starts.h"
#include "render/textures/sprites.h"
#include "support/errors.h"
#include "support/printed.h"
#include "support/test_level.h"
#include "world/bot_record.h"

namespace {

using content::Box;
using content::MapBuilder;
namespace thing_flag = content::thing_flag;

// The floor is at 8 instead of zero, so a height counted from the floor can be told from an
// absolute one. With both a player 1 start and a deathmatch start, one player can enter under
// either kind of rules.
MapBuilder Hall(content::MapFormat format = content::MapFormat::Extended) {
    MapBuilder map(format);
    map.Room(Box(0, 0, 1024, 512), {.floor = 8, .ceiling = 208});
    map.PlayerStart(1, {64, 64});
    map.DeathmatchStart({64, 448});
    return map;
}

// Members not named here, such as the arguments, keep their defaults. The type is narrowed to 16
// bits, so an editor number must not pass 32767.
MapThing ThingOf(int editorNumber) {
    return {.x = 300,
            .y = 300,
            .type = static_cast<std::int16_t>(editorNumber),
            .flags = Flags<ThingFlag>::FromBits(0x7E7)};
}

TEST(MapThings, TakeTheirPlaceAndPropertiesFromTheMap) {
    MapBuilder map = Hall();
    // Twenty above the floor at 8 gives the 28 expected below, and the angle of 100 degrees comes
    // out as 90.
    map.Thing(ActorType::Sentry, {500, 100}, 100).Id(4).Height(20).Ambush().Special(LineSpecial::OpenDoor, {1, 16});
    map.Thing(ActorType::HangingCage, {600, 100}, -90).Height(10);
    map.Thing(ActorType::Warden, {700, 100}).Dormant();
    map.Thing(ActorType::HealthBonus, {800, 100});
    map.Thing(ActorType::SecretTrigger, {900, 100});
    TestLevel level(map);

    const AActor& sentry = level.Thing(4);
    EXPECT_EQ(sentry.z, Units(28));
    EXPECT_EQ(sentry.angle, Angle90);
    EXPECT_TRUE(sentry.Has(ActorFlag::AMBUSH));
    EXPECT_EQ(sentry.special, LineSpecial::OpenDoor);
    EXPECT_EQ(sentry.args[1], 16);
    // A hanging thing measures its height downwards: ceiling 208 less 10 puts its top at 198.
    EXPECT_EQ(level.First(ActorType::HangingCage).Top(), Units(198));
    EXPECT_EQ(level.First(ActorType::HangingCage).angle, Angle270);
    EXPECT_TRUE(level.First(ActorType::Warden).Has(ActorFlag2::DORMANT));
    EXPECT_EQ(TotalKills, 2);
    EXPECT_EQ(TotalItems, 1);
    EXPECT_EQ(TotalSecrets, 1);
}

TEST(MapThings, AppearBySkillModeAndRules) {
    using enum ActorType;
    constexpr int Everywhere = thing_flag::AllModes;
    constexpr int NotAlone = thing_flag::Cooperative | thing_flag::Deathmatch;
    // The rules in a row name just what differs from the defaults. A thing marked easy and hard
    // stays away on normal, while the hard bit also serves nightmare. NoHealth counts in
    // deathmatch alone, so large health appears under it in one row and not in the next.
    const struct {
        ActorType type;
        int skills;
        int modes;
        TestRules rules;
        int expected;
    } cases[] = {
        {Barrel, thing_flag::Easy, Everywhere, {.skill = Skill::Easy}, 1},
        {Barrel, thing_flag::Easy | thing_flag::Hard, Everywhere, {.skill = Skill::Normal}, 0},
        {Barrel, thing_flag::Hard, Everywhere, {.skill = Skill::Nightmare}, 1},
        {Barrel, thing_flag::AllSkills, thing_flag::Cooperative, {.deathmatch = true}, 0},
        {BlueCard, thing_flag::AllSkills, Everywhere, {.deathmatch = true}, 0},
        {Shotgun, thing_flag::AllSkills, NotAlone, {.players = 2}, 0},
        {Shotgun, thing_flag::AllSkills, NotAlone, {.deathmatch = true}, 1},
        {Wisp, thing_flag::AllSkills, Everywhere, {.dmflags = DmFlag::NoMonsters}, 0},
        {LargeHealth, thing_flag::AllSkills, Everywhere, {.dmflags = DmFlag::NoHealth}, 1},
        {LargeHealth, thing_flag::AllSkills, Everywhere, {.deathmatch = true, .dmflags = DmFlag::NoHealth}, 0},
        {Berserk, thing_flag::AllSkills, Everywhere, {.deathmatch = true, .dmflags = DmFlag::NoPowerUps}, 0},
        {MegaSphere, thing_flag::AllSkills, Everywhere, {.deathmatch = true, .dmflags = DmFlag::NoArmor}, 0},
        {MegaSphere, thing_flag::AllSkills, Everywhere, {.deathmatch = true, .dmflags = DmFlag::NoPowerUps}, 1},
    };
    for (const auto& c : cases) {
        MapBuilder map = Hall();
        map.Thing(c.type, {500, 100}).Skills(c.skills).Modes(c.modes);
        EXPECT_EQ(TestLevel(map, c.rules).Count(c.type), c.expected) << "case " << &c - cases;
    }
}

TEST(MapThings, AClassicMultiplayerThingIsAbsentForALonePlayer) {
    MapBuilder map = Hall(content::MapFormat::Classic);
    map.Thing(ActorType::Barrel, {500, 100}).Modes(thing_flag::Cooperative | thing_flag::Deathmatch);
    TestLevel level(map);
    for (const bool multiplayer : {false, true}) {
        // Things are filtered while a level loads, so the flag must change before the reload.
        Multiplayer = multiplayer;
        P_LoadLevel("MAP01", 0);
        EXPECT_EQ(level.Count(ActorType::Barrel), multiplayer ? 1 : 0);
    }
}

TEST(MapThings, WhatCannotBeShownIsReportedAndMarked) {
    TestLevel level(Hall());
    PrintedText printed;
    P_SpawnFromMapThing(ThingOf(31000), 0);
    EXPECT_EQ(printed.Take(), "Unknown type 31000 at (300, 300)\n");

    SpriteTable[static_cast<int>(SpriteId::BAR1)].frames.clear();
    P_SpawnFromMapThing(ThingOf(ActorTypeInfoTable[ActorType::Barrel].editorNumber), 0);
    EXPECT_TRUE(printed.Contains("at (300, 300) has no frames\n"));
    EXPECT_EQ(level.Count(ActorType::UnknownThing), 2);
}

TEST(MapThings, MarkersSetUpTheirSector) {
    TestLevel level(Hall());
    // The end of the marker's number carries the value: 1403 stands for kind 3.
    P_SpawnFromMapThing(ThingOf(1403), 0);
    EXPECT_EQ(Sectors[0].sequenceKind, 3);

    // This marker takes the kind from its first argument: 64 is capped at 63, and 255 sets the
    // kind to -1.
    MapThing anySequence = ThingOf(1411);
    for (const auto& [argument, expected] : {std::pair{63, 63}, {64, 63}, {255, -1}}) {
        anySequence.args[0] = static_cast<std::uint8_t>(argument);
        P_SpawnFromMapThing(anySequence, 0);
        EXPECT_EQ(Sectors[0].sequenceKind, expected);
    }

    // The marker floods the hall's one sector and then goes away, so a player far from it is under
    // water after a tic.
    P_SpawnFromMapThing(ThingOf(9045), 0);
    level.Run();
    EXPECT_EQ(level.Player().waterLevel, WaterLevel::Head);
    EXPECT_EQ(level.Count(ActorType::WaterZone), 0);
}

TEST(MapThings, NumberedFountainsAndAmbientSoundsCarryTheirNumber) {
    TestLevel level(Hall());
    P_SpawnFromMapThing(ThingOf(9029), 0);
    EXPECT_EQ(level.First(ActorType::ParticleFountain).effects, 3u << FountainColorShift);

    ActorStateTable[ActorTypeInfoTable[ActorType::AmbientSound].initialState].tics = 0;
    const auto seeds = RandomSeeds;
    P_SpawnFromMapThing(ThingOf(14012), 0);
    EXPECT_EQ(level.First(ActorType::AmbientSound).args[0], 12);
    EXPECT_NE(RandomSeeds[31], seeds[31]) << "the roll must not depend on the local delay";
}

TEST(MapThings, CardsMarkTheFlagBasesInCaptureTheFlag) {
    TestLevel level(Hall(), {.deathmatch = true});
    // In plain deathmatch a card isn't spawned, as the blue card's row above shows; in this mode
    // it becomes a flag.
    CtfMode = true;
    P_SpawnFromMapThing(ThingOf(ActorTypeInfoTable[ActorType::RedCard].editorNumber), 0);
    EXPECT_EQ(level.First(ActorType::RedFlag).x, Units(300));
    EXPECT_EQ(RedFlagBase->y, Units(300));
}

TEST(PlayerStarts, AreChosenByTheEntryPosition) {
    MapBuilder map = Hall();
    // The first argument names the entry position a start belongs to. The start from Hall gives
    // none and so serves position 0.
    map.PlayerStart(1, {900, 64}, 180).Args({2});
    map.PlayerStart(6, {900, 400}).Args({2});
    TestLevel level(map);
    EXPECT_EQ(level.Player().x, Units(64));
    EXPECT_FALSE(PlayerStarts[5].Exists());

    P_LoadLevel("MAP01", 2);
    EXPECT_EQ(level.Player().x, Units(900));
    EXPECT_EQ(level.Player().angle, Angle180);
    EXPECT_TRUE(PlayerStarts[5].Exists());

    // No start has position 3. The load itself passes, and the error comes when a tic tries to
    // bring the player in.
    P_LoadLevel("MAP01", 3);
    EXPECT_EQ(RecoverableErrorOf([&] { level.Run(); }), "No player 1 start\n");
    EXPECT_EQ(RecoverableErrorOf([&] { P_SpawnPlayerAtTeamStart(0); }), "No player 1 start\n");
}

TEST(PlayerStarts, CooperativePlayNeedsOneForEachPlayer) {
    MapBuilder map;
    map.Room(content::Box(0, 0, 256, 256));
    map.PlayerStart(1, {64, 64});
    TestLevel level(map, {.players = 2});
    // The ticker plays the tic in which it loaded a level before anybody can be reborn.
    EXPECT_EQ(RecoverableErrorOf([] { P_RunGameTic(); }), "No player 2 start\n");
}

TEST(PlayerStarts, ADeathmatchPlayerWithNoFreeSpotAndNoStartOfItsOwnBorrowsOne) {
    MapBuilder map;
    map.Room(content::Box(0, 0, 256, 256));
    map.PlayerStart(1, {64, 64});
    map.DeathmatchStart({192, 192});
    TestLevel level(map, {.players = 2, .deathmatch = true});
    // The player with index 0 takes the one deathmatch spot. Index 1 finds it occupied, the map
    // has no start numbered 2, and so it borrows the start numbered 1 at x 64.
    EXPECT_EQ(level.Player(0).x, Units(192));
    EXPECT_EQ(level.Player(1).x, Units(64));
}

TEST(PlayerStarts, ATeamStartServesThePlayerAskedForEvenWhenItIsTheOnlyOneAndTaken) {
    MapBuilder map = Hall();
    map.DeathmatchStart({500, 448});
    TestLevel level(map, {.players = 2, .deathmatch = true});
    // Puts player 0 on the only numbered start, so the spawn below has to kill it to make room.
    level.PlacePlayer({64, 64});

    P_SpawnPlayerAtTeamStart(1);
    EXPECT_EQ(level.Player(1).y, Units(64));
    EXPECT_EQ(level.Player(1).translation, 1);
    EXPECT_TRUE(level.Record(1).keys[5]);
    EXPECT_EQ(level.Record(0).playerState, PlayerState::Dead);
}

TEST(PlayerStarts, TelefraggingAtLoadCanRunATaggedSpecial) {
    MapBuilder map;
    map.Room(Box(0, 0, 256, 256), {.light = 100, .tag = 3});
    // The sentry stands where the player enters, so it dies during the load and its special runs
    // then. Sector tags must be usable by that time, or the light would stay at 100.
    map.Thing(ActorType::Sentry, {64, 64}).Special(LineSpecial::SetLight, {3, 200});
    map.PlayerStart(1, {64, 64});
    EXPECT_EQ(TestLevel(map).SectorTagged(3).lightLevel, 200);
}

TEST(PlayerStarts, TheDemoChaseCameraLeavesOtherCheatsAlone) {
    TestLevel level(Hall());
    level.Record().cheats = Cheat::God;
    chasedemo.SetAtOnce("1");
    DemoPlayback = true;
    P_LoadLevel("MAP01", 0);
    EXPECT_EQ(level.Record().cheats, Cheat::God | Cheat::ChaseCamera);
}

}  // namespace

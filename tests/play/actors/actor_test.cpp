/*
 * Runs actors in small levels and checks how they change state, are removed, come back and survive
 * a save. Tests overwrite entries of the global state and type tables to set up rare cases, then
 * step the level by tics and look at the actors and the lists they are linked into. The archive
 * tests write the simulation to memory, disturb it, load it again and compare a textual
 * description from before and after. Several expectations rest on the order of a list, since
 * actors linked last are found first in the cells and the thing id chains.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/archive/object_archive.h"
#include "core/files/lzo_file.h"
#include "play/actors/respawn.h"
#include "play/actors/states.h"
#include "play/actors/teams.h"
#include "play/actors/thing_ids.h"
#include "play/combat/damage.h"
#include "play/level/level_loader.h"
#include "play/level/save_sections.h"
#include "play/movement/cells.h"
#include "play/movement/linking.h"
#include "play/player/player_think.h"
#include "render/textures/skins.h"
#include "render/textures/sprites.h"
#include "support/errors.h"
#include "support/printed.h"
#include "support/simulation_state.h"
#include "support/test_level.h"
#include "world/bot_record.h"

namespace {

// Two entries of the state table that tests overwrite with short chains of their own.
constexpr StateId First{900};
constexpr StateId Second{901};
constexpr const char* CycleWarning = "Warning: State Cycle Detected\n";

content::MapBuilder RoomWith(ActorType type, int count = 1) {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 512, 512));
    map.PlayerStart(1, {32, 32});
    map.DeathmatchStart({32, 32});
    // The things stand one unit apart, so an x of 200 + i tells which one of the row an actor is.
    for (int i = 0; i < count; ++i) map.Thing(type, {200 + i, 400}, 90);
    return map;
}

// Stores with `persist`, runs `between`, and loads with `persist` again.
void RoundTrip(FunctionRef<void(FObjectArchive&)> persist, FunctionRef<void()> between) {
    FLZOMemFile file;
    file.OpenInMemory();
    FObjectArchive out(file);
    persist(out);
    // The writing archive has to let go of the file before its contents can be read back.
    out.ReleaseFile();
    between();
    file.ReadKeptImage();
    FObjectArchive in(file);
    persist(in);
}

// Saving and loading go through the same steps in the same order, because the archive is read as a
// stream. Only the first player is included, which suits levels with a single one.
void PersistPlay(FObjectArchive& archive) {
    DThinker::PersistAll(archive, false);
    Players[0].Persist(archive);
    if (archive.IsWriting()) {
        P_WriteSaveSections(archive);
    } else {
        SaveTail(archive).Load(SaveStage::AfterLevel);
    }
}

TEST(ActorStates, RunThroughInstantOnesAndEndInRemoval) {
    TestLevel level;
    AActor& actor = level.Spawn(ActorType::Barrel, {256, 256});
    ActorStateTable[First] = {.tics = 0, .next = Second};
    ActorStateTable[Second] = {.sprite = SpriteId::PLAY, .frame = 3, .tics = 2, .next = StateId::None};

    // First lasts no time, so entering it goes straight on to Second, and the call returns true
    // because the actor still exists.
    EXPECT_TRUE(P_EnterActorState(actor, First));
    EXPECT_EQ(IdOf(*actor.state), Second);
    EXPECT_EQ(actor.frame, 3);
    EXPECT_NE(actor.sprite, SpriteId::PLAY) << "the player's sprite stands for the actor's own";
    // Second lasts two tics: the barrel outlives the first, and the second leads to the state
    // None, which removes it.
    level.Run();
    EXPECT_EQ(level.Count(ActorType::Barrel), 1);
    level.Run();
    EXPECT_EQ(level.Count(ActorType::Barrel), 0);
}

TEST(ActorStates, ACycleOfInstantOnesStopsWithAWarning) {
    TestLevel level;
    PrintedText printed;
    AActor& actor = level.Spawn(ActorType::Barrel, {256, 256});
    ActorStateTable[First] = {.tics = 0, .next = Second};
    ActorStateTable[Second] = {.tics = 0, .next = First};
    // The actor survives the cycle and is left in one of its states; only a chain that ends in
    // None makes the call return false.
    EXPECT_TRUE(P_EnterActorState(actor, First));
    EXPECT_EQ(printed.Take(), CycleWarning);
    EXPECT_EQ(IdOf(*actor.state), Second);

    // With the cycle broken the same start runs to its end and removes the actor. No warning may
    // be left over from the first run.
    ActorStateTable[Second].next = StateId::None;
    EXPECT_FALSE(P_EnterActorState(actor, First));
    EXPECT_EQ(printed.Take(), "");
}

TEST(ActorStates, ActionsThatEnterEachOtherWithoutEndAreStopped) {
    TestLevel level;
    PrintedText printed;
    // Each look finds the player and enters the see state, which is two more looks.
    ActorStateTable[First] = {.tics = 0, .action = Action::Look, .next = Second};
    ActorStateTable[Second] = {.tics = 0, .action = Action::Look, .next = First};
    // The action now leads back into P_EnterActorState, so the cycle runs through nested calls as
    // well as through the next links, and watching the links of a single call would not end it.
    ActorTypeInfoTable[ActorType::Sentry].seeState = First;
    level.PlacePlayer({400, 256});

    EXPECT_TRUE(P_EnterActorState(level.Spawn(ActorType::Sentry, {256, 256}), First));
    EXPECT_TRUE(printed.Contains(CycleWarning));
}

TEST(ActorStates, BadNumbersFromAPatchAreRecoverable) {
    TestLevel level;
    const std::string before = DescribeSimulation();
    // These are the nearest numbers outside either end of the type table.
    for (const int type : {-1, ActorTypeCount}) {
        EXPECT_EQ(RecoverableErrorOf([&] {
                      level.Spawn(ActorType{type}, {99, 99});
                  }),
                  "Tried to spawn actor type " + std::to_string(type) + "\n");
    }
    ActorTypeInfoTable[ActorType::Barrel].initialState = StateId{StateCount};
    EXPECT_NE(RecoverableErrorOf([&] { level.Spawn(ActorType::Barrel, {99, 99}); }), NoError);
    EXPECT_NE(RecoverableErrorOf([&] { P_EnterActorState(level.Player(), StateId{-1}); }), NoError);
    // A refused spawn must leave nothing behind, neither a half-made actor nor a changed player.
    EXPECT_EQ(FirstDifference(before, DescribeSimulation()), "");
}

TEST(ActorRemoval, ClearsEveryReferenceAndList) {
    TestLevel level;
    AActor& barrel = level.Spawn(ActorType::Barrel, {256, 256});
    barrel.tid = 9;
    P_AddToTidHash(barrel);
    // Three kinds of reference are set up: from another actor, from a player's record and from a
    // sector.
    level.Player().target = level.Record().camera = Sectors[0].soundTarget = &barrel;

    barrel.Remove();
    // Removing twice, placing and entering a state must all do nothing to a removed actor. If
    // placing linked it again, the cell and sector lists would lead to an actor about to be freed.
    barrel.Remove();
    P_SetThingPosition(barrel, Units(260), Units(260), 0);
    EXPECT_FALSE(P_EnterActorState(barrel, First));
    EXPECT_EQ(FirstThingIn(Blockmap.CellAt(barrel.x, barrel.y)), nullptr);
    EXPECT_EQ(P_NextThingByTid(nullptr, 9), nullptr);
    EXPECT_EQ(Sectors[0].thingList, &level.Player());

    // A tic gives the removed actor time to be freed. A reference that was merely hidden until
    // then could now seem to point at the new barrel.
    level.Run();
    level.Spawn(ActorType::Barrel, {256, 256});  // may well take the same memory
    EXPECT_FALSE(level.Player().target || Sectors[0].soundTarget);
    // A record whose camera is gone looks through its own player again.
    EXPECT_EQ(level.Record().Camera(), &level.Player());
}

TEST(ActorRemoval, CellWalksSurviveWhatTheirVisitorDoes) {
    TestLevel level(RoomWith(ActorType::Candle, 4));
    const std::vector<AActor*> candles = level.All(ActorType::Candle);
    std::vector<AActor*> visited;
    P_ForThingsInBlock(Blockmap.CellAt(Units(200), Units(400)), [&](AActor& actor) {
        visited.push_back(&actor);
        // During the first visit, to candle 3, this removes candle 2, which is next in the cell,
        // and the following line moves candle 3 to another cell. A walk that had fetched its next
        // actor beforehand would visit the removed one, and a walk that followed the links
        // afterwards would stray into the new cell. The right path goes on to 1 and 0.
        candles[2]->Remove();
        level.Place(actor, {40, 40});
        return true;
    });
    EXPECT_EQ(visited, (std::vector{candles[3], candles[1], candles[0]}));
}

TEST(ThingIds, AreFoundNewestFirstAmongOthersOfTheirChain) {
    TestLevel level;
    const auto add = [&](ActorType type, int tid) {
        AActor& actor = level.Spawn(type, {256, 256});
        actor.tid = static_cast<std::int16_t>(tid);
        P_AddToTidHash(actor);
        return &actor;
    };
    AActor* const oldest = add(ActorType::MapSpot, 5);
    // Number 133 falls into the same chain as 5, so a search has to compare the number itself and
    // not only the chain.
    add(ActorType::MapSpot, 5 + 128);
    AActor* const middle = add(ActorType::Candle, 5);
    AActor* const newest = add(ActorType::Candle, 5);

    EXPECT_EQ(P_NextThingByTid(nullptr, 5), newest);
    EXPECT_EQ(P_FindThingByTidAndType(nullptr, 5, ActorType::MapSpot), oldest);
    newest->Remove();
    middle->Remove();
    // The search is asked to go on from an actor already removed, and it must pass over the middle
    // one, removed as well, to reach the oldest.
    EXPECT_EQ(P_NextThingByTid(newest, 5), oldest);
    EXPECT_EQ(P_NextThingByTid(oldest, 5), nullptr);
}

TEST(Teams, HoldOnlyPlayersAndBots) {
    TestLevel level({.players = 2});
    const AActor& monster = level.Spawn(ActorType::Sentry, {256, 256});
    const AActor& bot = level.Spawn(ActorType::Bot, {300, 256});
    // Outside deathmatch all players are on one side, whatever their team names.
    EXPECT_TRUE(P_OnSameTeam(level.Player(0), &level.Player(1)));
    EXPECT_FALSE(P_OnSameTeam(level.Player(), &monster) || P_OnSameTeam(monster, &level.Player()));
    EXPECT_FALSE(P_OnSameTeam(level.Player(), nullptr));

    deathmatch.SetAtOnce("1");
    level.Record(0).userInfo.team = "RED";
    // In deathmatch a team name counts for nothing until teamplay is on as well.
    EXPECT_FALSE(P_OnSameTeam(bot, &level.Player()));
    teamplay.SetAtOnce("1");
    EXPECT_TRUE(P_OnSameTeam(bot, &level.Player()));
    level.Record(0).userInfo.team = "";
    EXPECT_FALSE(P_OnSameTeam(level.Player(0), &level.Player(1))) << "no team is not a team";
}

TEST(ActorThink, PulsesAndFadesBetweenTheirLimits) {
    TestLevel level;
    AActor& sphere = level.Spawn(ActorType::Invisibility, {256, 256});
    sphere.alpha = FixedOne;
    AActor& fading = level.Spawn(ActorType::Barrel, {300, 300});
    fading.fadeDir = -1;

    // The sphere loses three quarters of its opacity in 24 tics, a thirty-second a tic on average,
    // and gains it back in the next 24. The barrel reaches 0 in that time and its direction is
    // cleared, so it stays there.
    level.Run(24);
    EXPECT_EQ(sphere.alpha, FixedOne / 4);
    EXPECT_EQ(fading.alpha, 0);
    EXPECT_EQ(fading.fadeDir, 0);
    level.Run(24);
    EXPECT_EQ(sphere.alpha, FixedOne);
}

TEST(ItemRespawn, ComesAfterThirtySecondsAtTheSpot) {
    TestLevel level(RoomWith(ActorType::Shells), {.deathmatch = true, .dmflags = DmFlag::ItemsRespawn});
    level.First(ActorType::Shells).Remove();
    level.Spawn(ActorType::Invulnerability, {300, 300}).Remove();  // queues nothing, and must not upset the queue

    // The result is the number of tics run, so the item must come back at exactly this tic,
    // neither sooner nor later.
    EXPECT_EQ(level.RunUntil([&] { return level.Count(ActorType::Shells) > 0; }), Seconds(30) + 1);
    EXPECT_EQ(level.First(ActorType::Shells).y, Units(400));
    EXPECT_EQ(level.First(ActorType::Shells).angle, Angle90);
    EXPECT_EQ(level.Count(ActorType::ItemFog), 1);

    // The queue is empty again by now. A removal that queues nothing must not make it hand out the
    // old shells a second time.
    level.Spawn(ActorType::Invulnerability, {300, 300}).Remove();
    level.Run(Seconds(40));
    EXPECT_EQ(level.Count(ActorType::Shells), 1);
}

TEST(ItemRespawn, ForgetsTheOldestOfTooMany) {
    TestLevel level(RoomWith(ActorType::Shells, 128), {.deathmatch = true, .dmflags = DmFlag::ItemsRespawn});
    for (AActor* item : level.All(ActorType::Shells)) item->Remove();
    level.Run(Seconds(40));
    // Of 128 removed items only 127 are remembered. The one lost is the first removed, which stood
    // at 200, so the row now begins at 201.
    EXPECT_EQ(level.Count(ActorType::Shells), 127);
    EXPECT_EQ(level.First(ActorType::Shells).x, Units(201));
}

TEST(ItemRespawn, DoesNotBringBackTheItemsOfADiscardedLevel) {
    TestLevel level(RoomWith(ActorType::Shells), {.deathmatch = true, .dmflags = DmFlag::ItemsRespawn});
    // Loading throws away the old level's items without anyone having picked them up. If that
    // queued them, a second box of shells would appear beside the new level's own.
    P_LoadLevel("MAP01", 0);
    level.Run(Seconds(31));
    EXPECT_EQ(level.Count(ActorType::Shells), 1);
}

TEST(MonsterRespawn, IsAtTheSpawnSpotOrElseWhereTheCorpseLies) {
    TestLevel level(RoomWith(ActorType::Snapper), {.dmflags = DmFlag::MonstersRespawn});
    // Monsters that do not notice the player stay where they come back, so their positions can be
    // compared exactly.
    level.Record().cheats = Cheat::NoTarget;
    AActor& placed = level.First(ActorType::Snapper);
    // Dying away from its place on the map shows which spot is used: 200 is where the map put it,
    // 400 where it fell. The summoned one has no place on the map and returns where it died.
    level.Place(placed, {400, 400});
    AActor& summoned = level.Spawn(ActorType::Brinekin, {400, 100});
    // These references read as null once a corpse is gone, which is how the loop below knows that
    // both monsters have been replaced.
    const ActorRef corpses[] = {&placed, &summoned};
    for (AActor* monster : corpses) P_InflictDamage(*monster, nullptr, nullptr, monster->health);

    EXPECT_GT(level.RunUntil([&] { return !corpses[0] && !corpses[1]; }, {}, Seconds(1000)), Seconds(12));
    EXPECT_EQ(level.First(ActorType::Snapper).x, Units(200));
    EXPECT_EQ(level.First(ActorType::Brinekin).x, Units(400));
    EXPECT_EQ(level.First(ActorType::Brinekin).y, Units(100));
}

TEST(ActorArchive, RestoresTheStateAndTheOrderOfEveryList) {
    TestLevel level(RoomWith(ActorType::Candle, 3));
    std::vector<AActor*> candles = level.All(ActorType::Candle);
    // Linking the candles again in this order makes the lists differ from the order of creation. A
    // load that simply linked actors as it read them would be found out.
    for (const int i : {1, 2, 0}) {
        level.Place(*candles[i], {400 + i, 400});
        candles[i]->tid = 3;
        P_AddToTidHash(*candles[i]);
    }
    candles[0]->target = candles[2];
    candles[1]->translation = 9;
    level.Run(10, {.pitch = 300, .forward = RunMove});

    // Loading makes new actors, so pointers cannot be compared; the candles' differing x
    // coordinates stand for them. It walks four lists: the cell, the sector's things, the chain of
    // the thing id, and the things touching the sector.
    const auto orders = [] {
        std::vector<FixedPoint> xs;
        for (AActor* a = FirstThingIn(Blockmap.CellAt(Units(400), Units(400))); a; a = a->blockNext) xs.push_back(a->x);
        for (AActor* a = Sectors[0].thingList; a; a = a->sectorNext) xs.push_back(a->x);
        for (AActor* a = nullptr; (a = P_NextThingByTid(a, 3));) xs.push_back(a->x);
        for (auto* node = Sectors[0].touchingThings; node; node = node->nextOfSector) xs.push_back(node->actor->x);
        return xs;
    };
    const std::string state = DescribeSimulation();
    const auto ordersBefore = orders();
    // The changed health proves that the load really restores something, since a load that did
    // nothing would leave a difference.
    RoundTrip([](FObjectArchive& archive) { PersistPlay(archive); }, [&] { level.Record().health = 1; });
    EXPECT_EQ(FirstDifference(state, DescribeSimulation()), "");
    EXPECT_EQ(orders(), ordersBefore);

    // Checks the comparison itself: a change of one unit in one field must show up.
    level.Player().velX += 1;
    EXPECT_NE(FirstDifference(state, DescribeSimulation()).find("velX"), std::string::npos);
}

TEST(ActorArchive, RefusesValuesThatWouldIndexOutsideATable) {
    // Each row spoils one field and names what the error must mention. The value is written as it
    // is, and the round trip has to end in a recoverable error before anything uses it as an
    // index.
    const std::pair<const char*, void (*)(AActor&)> cases[] = {
        {"actor type", [](AActor& a) { a.type = ActorType{ActorTypeCount}; }},
        {"colour translation", [](AActor& a) { a.translation = 99; }},
        {"player number", [](AActor& a) { a.lookIndex = 8; }},
        {"pitch", [](AActor& a) { a.pitch = FixedMax; }},
        {"walking direction", [](AActor& a) { a.movedir = MoveDirection{9}; }},
        {"ready weapon", [](AActor& a) { a.player->readyWeapon = Weapon::NoChange; }},
        {"pending weapon", [](AActor& a) { a.player->pendingWeapon = Weapon{9}; }},
        {"fixed colormap", [](AActor& a) { a.player->fixedColormap = 33; }},
        {"skin", [](AActor& a) { a.player->userInfo.skin = -1; }},
    };
    for (const auto& [what, damage] : cases) {
        // A load that breaks off leaves the game half restored, so every row starts with a new
        // level.
        TestLevel level;
        damage(level.Player());
        const std::string error =
            RecoverableErrorOf([] { RoundTrip([](FObjectArchive& archive) { PersistPlay(archive); }, [] {}); });
        EXPECT_NE(error.find(what), std::string::npos) << what << ": " << error;
    }
}

TEST(ActorArchive, KeepsTheSteepestAimOfAMonster) {
    TestLevel level;
    // This pitch must pass the check that refuses FixedMax above, and come back as it was instead
    // of being cut to the limit.
    level.Spawn(ActorType::Sentry, {400, 400}).pitch = HighestLookPitch - 1;
    RoundTrip([](FObjectArchive& archive) { PersistPlay(archive); }, [] {});
    EXPECT_EQ(level.First(ActorType::Sentry).pitch, HighestLookPitch - 1);
}

TEST(PlayerArchive, ASkinThatIsGoneGivesWayToTheBaseSkin) {
    TestLevel level({.players = 2});
    // SkinCount() and the size of the sprite table are one past their last entries, as in a save
    // made while more skins were loaded. Unlike the skin -1 above, such a number is no error: it
    // falls back to skin 0 and the player's sprite.
    level.Record(1).userInfo.skin = SkinCount();
    level.Player(1).sprite = static_cast<SpriteId>(SpriteTable.size());
    RoundTrip(
        [](FObjectArchive& archive) {
            DThinker::PersistAll(archive, false);
            for (const int number : {0, 1}) Players[number].Persist(archive);
        },
        [] {});
    EXPECT_EQ(level.Record(1).userInfo.skin, 0);
    EXPECT_EQ(level.Player(1).sprite, SpriteId::PLAY);
}

TEST(PlayerArchive, RestoresUserInfoOnlyForOtherPlayersOfALocalGame) {
    TestLevel level({.players = 2});
    for (const bool net : {false, true}) {
        NetGame = net;
        Players[0].userInfo.team = Players[1].userInfo.team = "saved";
        RoundTrip(
            [](FObjectArchive& archive) {
                DThinker::PersistAll(archive, false);
                for (const int number : {0, 1}) Players[number].Persist(archive);
            },
            [] { Players[0].userInfo.team = Players[1].userInfo.team = "current"; });
        // The first player is the one at this machine and keeps the current settings in either
        // case. The second gets the saved ones back only in a local game, because in a network
        // game that player's current settings count.
        EXPECT_EQ(Players[0].userInfo.team, "current");
        EXPECT_EQ(Players[1].userInfo.team, net ? "current" : "saved");
    }
}

}  // namespace

TEST(Spawning, ARandomHeightLiesBetweenFortyUnitsAndTheCeiling) {
    TestLevel level;
    std::set<FixedPoint> heights;
    for (int i = 0; i < 20; ++i) {
        // The constant stands in place of a height and asks the constructor to choose one.
        const AActor& wisp = *new AActor(Units(256), Units(256), SPAWNZ_RANDOM, ActorType::Wisp);
        EXPECT_GE(wisp.z, Units(40));
        // The whole body has to fit under the ceiling, so the actor's height is added to its z.
        EXPECT_LE(wisp.z + wisp.height, wisp.ceilingZ);
        heights.insert(wisp.z);
    }
    // A fixed height would satisfy both limits, so twenty actors must also show more than ten
    // different ones.
    EXPECT_GT(heights.size(), 10U);
}

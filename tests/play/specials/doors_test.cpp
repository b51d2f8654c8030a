/*
 * Checks doors and key locks by running a small level tic by tic. Most door tests start from one
 * map, set the door off through the player's use or through RunSpecial, and then measure the gap
 * between its floor and ceiling. The exact tic counts matter, since they show when a door starts,
 * waits, turns and lets go of its sector. The lock test needs no door and calls the key check
 * directly, comparing its answer and the printed text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/string_table.h"
#include "play/specials/line_activation.h"
#include "support/printed.h"
#include "support/special_calls.h"

namespace {

using content::Box;
using content::MapBuilder;
using enum LineSpecial;

// Index of the door among the sectors, which follows from it being the second room added in
// TwoRoomsWithDoor.
constexpr int DoorRoom = 1;
constexpr int Open = 124;

// The player faces the door, within reach. It opens at two units per tic and waits 20 tics.
MapBuilder TwoRoomsWithDoor() {
    MapBuilder map;
    map.Room(Box(0, 0, 128, 128));
    map.Door(Box(128, 0, 192, 128), {.tag = 1});
    map.Room(Box(192, 0, 320, 128));
    // The tag argument is 0, so the door is found through the line that was used, not by its tag.
    // Speed 16 moves it two units a tic.
    map.Around(DoorRoom).Use(RaiseDoor, {0, 16, 20}).Repeat();
    map.PlayerStart(1, {96, 64});
    return map;
}

int Gap() { return WholeUnits(Sectors[DoorRoom].ceilingHeight - Sectors[DoorRoom].floorHeight); }

int GapAfter(TestLevel& level, int tics) {
    level.Run(tics);
    return Gap();
}

TEST(Doors, OpenWaitAndClose) {
    TestLevel level(TwoRoomsWithDoor());
    level.Use();
    // Using the door already runs one tic, so 61 more complete the 62 that 124 units take.
    EXPECT_EQ(Gap(), 2);
    EXPECT_EQ(GapAfter(level, 61), Open);
    EXPECT_EQ(GapAfter(level, 1 + 20), Open);
    EXPECT_EQ(GapAfter(level, 1), Open - 2);
    // From 122 the door needs 61 tics to shut; the last one lets the mover finish, so that the
    // sector is no longer busy.
    EXPECT_EQ(GapAfter(level, 62), 0);
    EXPECT_FALSE(IsBusy(Sectors[DoorRoom]));
}

TEST(Doors, ReopenWhenSomeoneStandsBeneath) {
    TestLevel level(TwoRoomsWithDoor());
    level.Use();
    level.Run(62);
    level.PlacePlayerIn(Sectors[DoorRoom]);
    const std::vector<int> gaps = Watch(level, 100, [] { return Gap(); });
    // The door comes down to 56, where it meets the player, and goes back up. Sampling stops after
    // 100 tics, during the next wait, so the last gap is still the full one.
    EXPECT_EQ(std::ranges::min(gaps), 56);
    EXPECT_EQ(gaps.back(), Open);
}

TEST(Doors, TurnRoundWhenUsedAgainButNeverShutForAMonsterOrAPush) {
    TestLevel level(TwoRoomsWithDoor());
    Line& face = level.LineWith(RaiseDoor);
    level.Use();
    level.Run(9);
    level.Use();
    // Ten tics of opening made the gap 20, and the second use turned the door and ran one tic
    // downwards.
    EXPECT_EQ(Gap(), 18);

    AActor& monster = level.Spawn(ActorType::Barrel, {256, 64});
    EXPECT_TRUE(RunSpecial(RaiseDoor, {0, 16, 20}, &monster, &face));
    EXPECT_EQ(GapAfter(level, 1), 20);
    // The door is rising again, and a monster may not send it back down, so the call is refused.
    EXPECT_FALSE(RunSpecial(RaiseDoor, {0, 16, 20}, &monster, &face));
    face.flags.bits = (face.flags.bits & ~LineActivationMask) | int(LineActivation::Push) << LineActivationShift;
    // For a push the call succeeds but the door keeps rising, from 20 to 22.
    EXPECT_TRUE(RunSpecial(RaiseDoor, {0, 16, 20}, &level.Player(), &face));
    EXPECT_EQ(GapAfter(level, 1), 22);
}

TEST(Doors, UsedByHandTakeOverABusyCeilingAndKeepItWhenTheOldMoverEnds) {
    TestLevel level(TwoRoomsWithDoor());
    // Two units at speed 8 take two tics, so this mover ends during the run below while the door
    // is still opening. Its end must not clear the sector's claim by the door.
    RunSpecial(CeilingUpBy, {1, 8, 2});
    EXPECT_FALSE(RunSpecial(OpenDoor, {1, 16}));
    level.Use();
    level.Run(10);
    EXPECT_TRUE(IsBusy(Sectors[DoorRoom]));
}

TEST(Doors, NeedALineWithABackWhenUntaggedAndAKnownKind) {
    TestLevel level(TwoRoomsWithDoor());
    // The first line without a back sector, so an untagged door has nothing to act on there.
    Line& wall = *std::ranges::find(Lines, nullptr, &Line::backSector);
    EXPECT_FALSE(RunSpecial(OpenDoor, {0, 16}, &level.Player()));
    EXPECT_FALSE(RunSpecial(OpenDoor, {0, 16}, nullptr, &wall));
    EXPECT_FALSE(RunSpecial(GeneralDoor, {1, 16, 5}));
}

TEST(Doors, LockedOnesYieldToTheKeyOrABotAndStayOpenWithoutADelay) {
    TestLevel level(TwoRoomsWithDoor());
    const SpecialArgs locked{1, 64, 0, LOCK_RedCard};
    // With no activator there is nobody to hold a key, so the lock refuses.
    EXPECT_FALSE(RunSpecial(LockedDoor, locked));
    EXPECT_FALSE(RunSpecial(LockedDoor, locked, &level.Player()));
    level.Record().keys[Key::RedCard] = true;
    EXPECT_TRUE(RunSpecial(LockedDoor, locked, &level.Player()));
    // A delay of 0 means no closing: at 8 units a tic the door is up within 16 tics and is still
    // open ten seconds later.
    EXPECT_EQ(GapAfter(level, Seconds(10)), Open);
    EXPECT_TRUE(RunSpecial(LockedDoor, locked, &level.Spawn(ActorType::Bot, {256, 64})));
}

TEST(Doors, TimedBySectorKind) {
    MapBuilder map = TwoRoomsWithDoor();
    map.Style(DoorRoom).special = SectorKind::DoorOpensIn5Minutes;
    TestLevel opening(map);
    EXPECT_EQ(GapAfter(opening, Seconds(300)), 0);
    // 62 tics of opening, one to change over and 150 of waiting; the next tic starts the descent.
    EXPECT_EQ(GapAfter(opening, 63 + 150), Open);
    EXPECT_EQ(GapAfter(opening, 1), Open - 2);

    // Assigning the whole style also resets the fields not named here, the tag among them.
    map.Style(DoorRoom) = {.ceiling = 100, .special = SectorKind::DoorClosesIn30Seconds};
    TestLevel closing(map);
    EXPECT_EQ(Sectors[DoorRoom].special, 0);
    EXPECT_EQ(GapAfter(closing, Seconds(30)), 100);
    closing.PlacePlayerIn(Sectors[DoorRoom]);
    // 44 units at two a tic take 22 tics, which brings the ceiling to the player's head. It then
    // returns to its own height of 100, not to Open.
    EXPECT_EQ(GapAfter(closing, 22), 56);
    EXPECT_EQ(GapAfter(closing, 60), 100);
}

TEST(Locks, PassOrNameWhatIsMissing) {
    using enum Key;
    // An empty value marks a lock that opens and must print nothing.
    const std::optional<StringId> passes;
    const struct {
        int lock;
        std::vector<Key> keys;
        bool remote;
        std::optional<StringId> refusal;
    } cases[] = {
        {LOCK_RedCard, {RedSkull}, false, StringId::PD_REDC},
        {LOCK_BlueSkull, {BlueCard}, true, StringId::PD_BLUES},
        {LOCK_YellowSkull, {YellowSkull}, false, passes},
        {LOCK_RedCard | LOCK_EitherShape, {RedSkull}, false, passes},
        {LOCK_YellowSkull | LOCK_EitherShape, {RedCard}, false, StringId::PD_YELLOWK},
        {LOCK_BlueCard | LOCK_EitherShape, {}, true, StringId::PD_BLUEO},
        {LOCK_AnyKey, {}, false, StringId::PD_ANY},
        {LOCK_AnyKey, {BlueSkull}, false, passes},
        {LOCK_AllKeys, {RedCard, BlueSkull, YellowCard}, false, StringId::PD_ALL6},
        {LOCK_AllKeys | LOCK_EitherShape, {RedCard, BlueSkull, YellowCard}, false, passes},
        {LOCK_AllKeys | LOCK_EitherShape, {RedCard, RedSkull, BlueCard}, false, StringId::PD_ALL3},
        {42, {}, false, passes},
    };
    TestLevel level({.players = 2});
    PrintedText printed;
    for (const auto& [lock, keys, remote, refusal] : cases) {
        // Keys are cleared for each case, or those of earlier rows would open later locks.
        level.Record().keys = {};
        for (const Key key : keys) level.Record().keys[key] = true;
        EXPECT_EQ(P_TestKeyLock(&level.Record(), lock, remote), !refusal) << lock;
        const std::string said = printed.Take();
        EXPECT_TRUE(refusal ? said.find(D_String(*refusal)) != std::string::npos : said.empty()) << lock << said;
    }
    // The second player is refused as well, but without a message.
    EXPECT_FALSE(P_TestKeyLock(&level.Record(1), LOCK_AnyKey, false));
    EXPECT_EQ(printed.Take(), "");
}

}  // namespace

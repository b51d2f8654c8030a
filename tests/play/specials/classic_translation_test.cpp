/*
 * Checks how line and sector numbers of the classic map format turn into extended specials, flags
 * and arguments. Two tables feed the converters directly. The last test builds a classic map
 * instead and walks the player onto a teleport pad, which shows the converted lines and the
 * destination's thing number working together.
 */
#include "play/specials/classic_translation.h"

#include <gtest/gtest.h>

#include "play/actors/thing_ids.h"
#include "support/special_calls.h"

namespace {

using enum LineSpecial;

TEST(ClassicLines, BecomeExtendedOnes) {
    constexpr int Tag = 77;
    constexpr int Use = 0x400, Monster = 0x800, Shoot = 0xC00, UseThrough = 0x1800, Again = 0x200, Monsters = 0x2000;
    // From 0x2F80 up the number itself holds the settings. In 0x338A the low three bits, 2, mean a
    // single use; the next two, 1, give speed 4; bits 6 and 7 give step 16; the top two of 0x38A
    // give 3. Rows whose low bits are 6 or 7 get 0 in place of the tag.
    const struct {
        int classic, classicFlags, flags;
        LineSpecial special;
        std::array<std::int16_t, 5> args;
    } cases[] = {
        {0, 0x3FF, 0x1FF, None, {}},
        {1, 0x004, 0x004 | Use | Again | Monsters, RaiseDoor, {0, 16, 150}},
        {1, 0x200, UseThrough | Again | Monsters, RaiseDoor, {0, 16, 150}},
        {2, 0x200, 0, OpenDoor, {Tag, 16}},
        {27, 0, Use | Again, LockedDoor, {Tag, 16, 150, 131}},
        {46, 0, Shoot | Again | Monsters, OpenDoor, {Tag, 16}},
        {265, 0, Monster | Again, LineTeleport, {Tag, Tag, 1}},
        {270, 0, 0, None, {}},
        {272, 0, 0, SectorSetUp, {Tag, 255, 1}},
        {335, 0, 0, SectorSetUp, {Tag, 2}},
        {0x2F7F, 0, 0, None, {}},
        {-5, 0, 0, None, {}},
        {0x2F80, 0, 0, GeneralCrusher, {Tag, 8, 8, 0, 10}},
        {0x2FFD, 0, Shoot | Again | Monsters, GeneralCrusher, {Tag, 64, 64, 1, 10}},
        {0x338A, 0x200, UseThrough, GeneralStairs, {Tag, 4, 16, 3}},
        {0x3677, 0, Use | Again | Monsters, GeneralLift, {0, 64, 24, 3}},
        {0x3800, 0, 0, GeneralDoor, {Tag, 16, 0, 0, 100}},
        {0x3BE6, 0, Use, GeneralDoor, {0, 16, 1, 0, 229}},
        {0x3EC4, 0, Shoot | Monsters, GeneralDoor, {Tag, 16, 2, 72}},
        {0x4000, 0, 0, GeneralCeiling, {Tag, 8, 0, 1}},
        {0x5F61, 0, Again, GeneralCeiling, {Tag, 8, 24, 0, 31}},
        {0x67C8, 0, 0, GeneralFloor, {Tag, 16, 32, 0, 9}},
    };
    for (const auto& [classic, classicFlags, flags, special, args] : cases) {
        SCOPED_TRACE(classic);
        Line line;
        P_ConvertLineSpecial(line, {std::uint16_t(classicFlags), std::int16_t(classic), Tag});
        EXPECT_EQ(line.flags.bits, flags);
        EXPECT_EQ(line.special, special);
        EXPECT_EQ(line.args, args);
        // The id keeps the tag even where the first argument is 0 or the special is None.
        EXPECT_EQ(line.id, Tag);
    }
}

TEST(ClassicSectors, BecomeExtendedOnes) {
    // The low five bits gain 64 up to 20 and lose 20 from 21 on, while the higher bits move up by
    // three: 0x39F splits into 31, which becomes 11, and 0x380, which becomes 0x1C00. A plain 9 is
    // an exception and becomes a flag alone.
    const std::pair<int, int> cases[] = {{0, 64}, {9, 0x400},         {20, 84},
                                         {21, 1}, {0x29, 0x100 | 73}, {0x39F, 0x1C00 | 11}};
    for (const auto& [classic, extended] : cases) EXPECT_EQ(P_ConvertSectorSpecial(classic), extended) << classic;
}

TEST(ClassicTeleports, PadOfFourLinesTagsItsFirstDestinationOnce) {
    content::MapBuilder map(content::MapFormat::Classic);
    map.Room(content::Box(0, 0, 256, 256));
    map.Around(map.Room(content::Box(128, 96, 192, 160))).Classic(97, 5);
    map.Room(content::Box(512, 0, 768, 256), {.tag = 5});
    map.Thing(ActorType::TeleportDestination, {600, 100});
    map.Thing(ActorType::TeleportDestination, {700, 200});
    map.PlayerStart(1, {64, 128});
    TestLevel level(map);

    // No second thing may carry number 5, although two destinations stand in the tagged room.
    EXPECT_EQ(P_NextThingByTid(&level.Thing(5), 5), nullptr);
    // The first room ends at x = 256, so only a teleport can take the player past it.
    level.RunUntil([&] { return level.Player().x > Units(256); }, {.forward = WalkMove});
    EXPECT_EQ(level.Player().x, Units(600));
}

}  // namespace

/*
 * Covers what makes a line's special run and what becomes of the line afterwards: the actors and
 * triggers it answers to, switch textures, exits and the lookup of tags. Most tests build a map,
 * act on it through a TestLevel and then look at shared state such as Lines, Sectors, Level and
 * PendingAction. The closing suite feeds extreme arguments to the specials in turn and checks that
 * the game plays on the same after a reload.
 */
#include "play/specials/line_activation.h"

#include <gtest/gtest.h>

#include "core/console/cvar.h"
#include "game/flow/level_entry.h"
#include "play/specials/tags.h"
#include "render/textures/textures.h"
#include "support/errors.h"
#include "support/printed.h"
#include "support/special_calls.h"

namespace {

using content::Box;
using content::MapBuilder;
using enum LineSpecial;

// The player faces a switch on the east wall, within reach.
MapBuilder RoomWithSwitch(LineSpecial special, content::ArgList args, int flags = 0) {
    MapBuilder map;
    map.Room(Box(0, 0, 256, 256), {.tag = 1});
    map.Line({256, 96}, {256, 160}).Use(special, args).Flags(flags).Texture("SW1PLAIN");
    map.PlayerStart(1, {224, 128});
    return map;
}

bool IsOn(const Line& line) { return line.SideOn(FrontSide)->middleTexture == R_FindTextureIndex("SW2PLAIN"); }

TEST(LineActivation, AnswersToTheRightActorAndTrigger) {
    using enum LineActivation;
    using enum ActorType;
    constexpr int Secret = content::line_flag::Secret, Monsters = content::line_flag::MonstersMayActivate;
    constexpr LineActivation Unnamed{7};  // what the flags can hold beyond the kinds that have a meaning
    // The tag matters to monsters: a Sentry may use RaiseDoor with tag 0 but not with tag 9. The
    // Monsters flag opens further specials to it, yet Secret still shuts it out when both are set.
    const struct {
        ActorType who;
        LineActivation line, tried;
        LineSpecial special;
        int tag, flags;
        bool answers;
    } cases[] = {
        {Player, Cross, Cross, FloorDownBy, 9, 0, true},
        {Player, Use, Cross, FloorDownBy, 9, 0, false},
        {Player, UseThrough, Use, FloorDownBy, 9, Secret, true},
        {Player, MonsterCross, Cross, FloorDownBy, 9, 0, false},
        {Sentry, Cross, MonsterCross, RaiseDoor, 9, 0, true},
        {Sentry, Cross, MonsterCross, LiftDownWithLip, 9, 0, true},
        {Sentry, Cross, MonsterCross, FloorDownBy, 9, 0, false},
        {Sentry, Cross, MonsterCross, FloorDownBy, 9, Monsters, true},
        {Sentry, MonsterCross, MonsterCross, FloorDownBy, 9, 0, true},
        {Sentry, Use, Use, RaiseDoor, 0, 0, true},
        {Sentry, Use, Use, RaiseDoor, 9, 0, false},
        {Sentry, Push, Push, Teleport, 9, 0, true},
        {Sentry, Use, Use, RaiseDoor, 0, Secret | Monsters, false},
        {Rocket, Impact, Impact, FloorDownBy, 9, 0, true},
        {Bot, Use, Use, FloorDownBy, 9, Secret, true},
        {Player, Unnamed, Unnamed, FloorDownBy, 9, 0, true},
        {Sentry, Unnamed, Unnamed, FloorDownBy, 9, 0, false},
        {Sentry, Unnamed, Unnamed, FloorDownBy, 9, Monsters, true},
    };
    TestLevel level;
    Line& line = Lines[0];
    for (const auto& row : cases) {
        // Each row overwrites the flags, special and first argument of one and the same line, so
        // nothing carries over from the row before.
        line.flags.bits = row.flags | int(row.line) << LineActivationShift;
        line.special = row.special;
        line.args[0] = row.tag;
        AActor& actor = row.who == Player ? level.Player() : level.Spawn(row.who, {256, 256});
        // The subtraction gives the row number only because the loop binds row by reference; a
        // copy would not lie inside the array.
        EXPECT_EQ(P_TryActivateLine(line, actor, FrontSide, row.tried), row.answers) << &row - cases;
    }
}

TEST(LineActivation, WorksByWalkingShootingAndPushing) {
    MapBuilder map;
    map.Room(Box(0, 0, 256, 256), {.light = 0, .tag = 1});
    // The amounts 1, 2 and 4 let the sum tell which lines fired: 3 is walking and pushing, 7 adds
    // the shot. Walking back in the second run adds nothing more, as another 1 would make 8.
    map.Line({128, 256}, {128, 0}).Walk(Brighten, {1, 1});
    map.Line({256, 0}, {256, 256}).Push(Brighten, {1, 2});
    map.Line({0, 0}, {0, 256}).Shoot(Brighten, {1, 4});
    map.PlayerStart(1, {64, 128});
    TestLevel level(map);
    level.Run(Seconds(2), {.forward = WalkMove});
    EXPECT_EQ(Sectors[0].lightLevel, 3);
    level.PlacePlayer({200, 128}, 180);
    level.Run(Seconds(2), {.buttons = BT_Attack, .forward = WalkMove});
    EXPECT_EQ(Sectors[0].lightLevel, 7);
}

TEST(Switches, AreUsedUpOnlyWhenTheirSpecialActs) {
    TestLevel level(RoomWithSwitch(FloorDownBy, {1, 8, 4}));
    // Fetched before the press, because a used-up line has lost the special it is looked up by.
    const Line& line = level.LineWith(FloorDownBy);
    // Raising the floor by 2 units keeps the sector busy, so the first press is refused and has to
    // leave the switch as it was. Five tics later the floor is free again.
    RunSpecial(FloorUpBy, {1, 8, 2});
    level.Use();
    EXPECT_FALSE(IsOn(line));
    level.Run(5);
    level.Use();
    // Longer than the second after which a repeatable switch springs back, so a switch that is
    // still on stays on for good.
    level.Run(Seconds(2));
    EXPECT_TRUE(IsOn(line));
    EXPECT_EQ(line.special, None);
}

TEST(Switches, RepeatableOnesSpringBackASecondAfterTheFirstPress) {
    TestLevel level(RoomWithSwitch(Brighten, {1, 1}, content::line_flag::Repeatable));
    const Line& line = level.LineWith(Brighten);
    for (const bool on : {true, false, true}) {
        level.Use();
        EXPECT_EQ(IsOn(line), on);
    }
    // The second runs from the first press. Three of its 35 tics went by during the presses, and
    // the third press did not start it anew.
    EXPECT_EQ(level.RunUntil([&] { return !IsOn(line); }), Seconds(1) - 3);
    EXPECT_EQ(Watch(level, 5, [&] { return IsOn(line); }), std::vector(5, 0));
}

TEST(Switches, ListSkipsOtherEditionsAndMissingTexturesAndNeedsNoTerminator) {
    ByteWriter list;
    const auto add = [&](const char* off, const char* on, int level) {
        list.FixedText(off, 9);
        list.FixedText(on, 9);
        list.LE16(level);
    };
    // The entries to be skipped name another texture for the pressed state, so IsOn tells whether
    // one of them was taken. Names of nine letters fill their field without a terminator and still
    // have to match the textures of eight. The last three letters are an entry cut short, with no
    // end marker after it.
    add("SW1PLAIN", "DOOR", 0x11);
    add("SW1PLAIN", "DOOR", 4);
    add("SW1PLAIN", "MISSING", 1);
    add("SW1PLAINX", "SW2PLAINX", 3);
    list.Text("SW1");
    content::WadFile wad = RoomWithSwitch(Brighten, {1, 1}).ToWad();
    wad.Add("SWITCHES", list.data);
    TestLevel level(wad);
    const Line& line = level.LineWith(Brighten);
    level.Use();
    EXPECT_TRUE(IsOn(line));
}

TEST(Exits, NeedAnActivatorAndForAChosenMapTheFrontSide) {
    TestLevel level;
    AActor* const player = &level.Player();
    EXPECT_FALSE(RunSpecial(Exit, {}));
    EXPECT_FALSE(RunSpecial(ExitToMap, {200}, player));
    EXPECT_FALSE(P_RunSpecial(ExitToMap, {nullptr, player, {10}}, BackSide));
    EXPECT_EQ(PendingAction, PA_None);

    player->special = ExitToMap;  // a thing's special does not inherit the side of the last line
    player->args = {10};
    EXPECT_TRUE(P_RunThingSpecial(*player, player));
    EXPECT_EQ(Level.nextMap, "MAP10");
    EXPECT_EQ(PendingAction, PA_LevelCompleted);
    // A later exit replaces the destination that is already pending.
    EXPECT_TRUE(RunSpecial(ExitToEnding, {}, player));
    EXPECT_EQ(Level.nextMap, "EndGameC");
}

TEST(Exits, KillWhereTheyAreForbidden) {
    TestLevel level({.players = 2, .deathmatch = true, .dmflags = DmFlag::NoExit});
    EXPECT_FALSE(RunSpecial(Exit, {}, &level.Player()));
    EXPECT_LE(level.Player().health, 0);

    // The same refusal that killed the first player leaves the second with 1 health in a sector of
    // this kind.
    Sectors[0].special = int(SectorKind::HurtAndExit);  // where nobody can die
    EXPECT_FALSE(RunSpecial(SecretExit, {}, &level.Player(1)));
    EXPECT_EQ(level.Player(1).health, 1);
    EXPECT_EQ(PendingAction, PA_None);
}

TEST(Exits, ByTheTimeLimit) {
    TestLevel level({.deathmatch = true});
    timelimit.SetAtOnce("0.5");
    PrintedText printed;
    // Half a minute is 30 * 35 = 1050 tics, and one more passes before the exit is pending.
    EXPECT_EQ(level.RunUntil([] { return PendingAction == PA_LevelCompleted; }), 1050 + 1);
    EXPECT_TRUE(printed.Contains("Timelimit hit."));
}

TEST(Tags, AreToldApartWithinOneBucket) {
    MapBuilder map;
    const int tags[] = {3, -1, 7, 3};  // all are 3 modulo 4
    for (int room = 0; room < 4; ++room) map.Room(Box(room * 64, 0, room * 64 + 64, 64), {.tag = tags[room]});
    map.PlayerStart(1, {32, 32});
    TestLevel level(map);
    // Tag 11 is 3 modulo 4 as well but belongs to no sector, so the search has to compare whole
    // tags and come back empty.
    const std::pair<int, std::vector<int>> cases[] = {{3, {0, 3}}, {-1, {1}}, {7, {2}}, {11, {}}};
    for (const auto& [tag, expected] : cases) {
        std::vector<int> found;
        for (const Sector& sector : SectorsTagged(tag)) found.push_back(IndexOf(sector));
        EXPECT_EQ(found, expected);
    }
}

// Sectors, lines, things and a polyobject that answer to the number 1, with a second of each kind at 255.
MapBuilder Playground() {
    MapBuilder map;
    map.Room(Box(0, 0, 512, 512));
    for (const int tag : {1, 255}) {
        const int x = tag == 1 ? 64 : 320;
        map.Around(map.Room(Box(x, 64, x + 128, 192), {.floor = 8, .special = SectorKind::StairOdd, .tag = tag}))
            .Special(IdentifyLine, {tag});
        for (const ActorType type : {ActorType::Sentry, ActorType::MapSpot, ActorType::TeleportDestination,
                                     ActorType::Camera, ActorType::PathNode, ActorType::SecretTrigger}) {
            map.Thing(type, {x + 64, 128}).Id(tag);
        }
        // The mirror number is 255 for polyobject 1 and 1 for polyobject 255, so each names the
        // other.
        map.Polyobject(tag, content::Square({x + 64, 400}, 16), {x + 64, 400}, {.mirror = 256 - tag});
    }
    map.Pillar(Box(248, 300, 264, 512));
    map.PlayerStart(1, {256, 256});
    return map;
}

class EverySpecial : public testing::TestWithParam<int> {};

TEST_P(EverySpecial, SurvivesExtremeArgumentsAndAReload) {
    const int extreme = GetParam();
    TestLevel level(Playground());
    for (int special = 0; special < LineSpecialCount; ++special) {
        // A fresh start keeps the effects of one special from blocking the next. It also sets the
        // lines up again, so the edge is looked up after it and not once for the whole loop.
        G_StartGameOnMap("MAP01");
        Line* const edge = &level.LineWith(IdentifyLine);
        for (const int first : {1, 0, extreme}) {
            for (const bool withLineAndActor : {false, true}) {
                const std::string error = RecoverableErrorOf([&] {
                    RunSpecial(LineSpecial(special), {first, extreme, extreme, extreme, extreme},
                               withLineAndActor ? &level.Player() : nullptr, withLineAndActor ? edge : nullptr);
                });
                // A line and a polyobject numbered 1 both exist, so a complaint about a missing
                // one is accepted only when the first argument is something else.
                const bool namesNothing =
                    error.find("Invalid polyobj") != error.npos || error.find("Lineid") != error.npos;
                EXPECT_TRUE(error == NoError || (namesNothing && first != 1)) << special << error;
            }
        }
        // Gives the started effects a few tics to get under way, so that the reload has moving
        // state to restore.
        level.Run(3);
        ASSERT_EQ(DifferenceAfterReload(level, Seconds(2)), "") << special;
    }
}

INSTANTIATE_TEST_SUITE_P(, EverySpecial, testing::Values(0, 1, 255, -1, 32767, INT32_MAX, INT32_MIN));

}  // namespace

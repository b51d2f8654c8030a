/*
 * Assembles small script programs, loads them as part of a map and checks what they leave behind
 * in variables, sectors, lines and printed text. A test builds code with ScriptAssembler, passes
 * it to LevelWith, starts scripts with Start or lets open scripts start with the level, and steps
 * the tics. Results mostly travel through MapVariables, a global that can still be read after the
 * level object is gone. Later tests run faulty, runaway and damaged scripts and expect a message
 * or an error while the rest goes on.
 */
#include "play/scripts/scripts.h"

#include <gtest/gtest.h>

#include <random>

#include "content/kit/script_assembler.h"
#include "core/archive/object_archive.h"
#include "core/files/lzo_file.h"
#include "core/math/random.h"
#include "game/flow/level_entry.h"
#include "play/scripts/running_scripts.h"
#include "play/scripts/script_effects.h"
#include "render/textures/flats.h"
#include "render/textures/textures.h"
#include "support/errors.h"
#include "support/printed.h"
#include "support/special_calls.h"

namespace {

using content::Box;
using content::Label;
using content::ScriptAssembler;
using Values = std::vector<int>;
using enum LineSpecial;

// Sector 0 is tagged 1 and has a line with identifier 1 across it, a polyobject 1, and things 1 and 2.
content::MapBuilder ScriptedRoom(const ByteVector& behavior) {
    // Both sentries carry identifier 2, so counting by identifier finds two things. The teleport
    // destination at x 300 has identifier 1, which also serves as the place where scripts spawn
    // things.
    content::MapBuilder map;
    map.Room(Box(0, 0, 512, 512), {.tag = 1});
    map.Line({100, 0}, {100, 512}).Special(IdentifyLine, {1});
    map.Polyobject(1, content::Square({400, 400}, 16), {400, 400});
    map.Thing(ActorType::TeleportDestination, {300, 100}).Id(1);
    for (const int x : {200, 300}) map.Thing(ActorType::Sentry, {x, 250}).Id(2).Dormant();
    map.PlayerStart(1, {50, 50});
    map.PlayerStart(2, {50, 150});
    map.Scripts(behavior);
    return map;
}

TestLevel LevelWith(const ScriptAssembler& code) { return TestLevel(ScriptedRoom(code.Assemble()), {.players = 2}); }

// Returns whether the special accepted the start, which is false for a script already running.
// With no activator the script runs on behalf of nobody.
bool Start(int number, AActor* activator = nullptr, Line* line = nullptr) {
    return RunSpecial(StartScript, {number}, activator, line);
}

Values MapValues(int count) { return {MapVariables.begin(), MapVariables.begin() + count}; }
// Gives the value of map variable 0 after each tic, so the timing of a script can be compared as a
// list.
Values WatchVariable(TestLevel& level, int tics) {
    return Watch(level, tics, [] { return MapVariables[0]; });
}

// Stores the script actions that wait for the map, starts a game there and reads them back.
void CarryDeferredScriptsInto(const char* map) {
    FLZOMemFile file;
    file.OpenInMemory();
    // The writer must let go of the file before its image is read back. After the game has started
    // on the map, Level.record is that map's own record, so the actions return to where they were
    // taken from.
    FObjectArchive writing(file);
    P_PutDeferredScripts(writing, *G_MapRecordByName(map));
    writing.ReleaseFile();
    G_StartGameOnMap(map);
    file.ReadKeptImage();
    FObjectArchive reading(file);
    P_GetDeferredScripts(reading, *Level.record);
}

// A script that adds one to map variable 0 on every tic.
ScriptAssembler& Counter(ScriptAssembler& code) { return code.Op(PCODE_IncMapVar, {0}).Delay(1).Op(PCODE_Restart); }

TEST(ScriptCode, Calculates) {
    const struct {
        PCode operation;
        int a, b, result;
    } cases[] = {
        {PCODE_Add, INT32_MAX, 1, INT32_MIN},
        {PCODE_Subtract, 3, 5, -2},
        {PCODE_Multiply, 65536, 65537, 65536},
        {PCODE_Divide, -7, 2, -3},
        {PCODE_Modulus, -7, 2, -1},
        {PCODE_Equal, 4, 4, 1},
        {PCODE_NotEqual, 4, 4, 0},
        {PCODE_Less, -1, 0, 1},
        {PCODE_Less, 4, 4, 0},
        {PCODE_Greater, 5, 4, 1},
        {PCODE_Greater, 4, 4, 0},
        {PCODE_LessEqual, 4, 4, 1},
        {PCODE_GreaterEqual, 3, 4, 0},
        {PCODE_AndLogical, 1, 2, 1},
        {PCODE_OrLogical, 0, 2, 1},
        {PCODE_AndBitwise, 6, 3, 2},
        {PCODE_OrBitwise, 6, 3, 7},
        {PCODE_XorBitwise, 6, 3, 5},
        {PCODE_ShiftLeft, 3, 33, 6},
        {PCODE_ShiftRight, -8, 2, -2},
        {PCODE_NotLogical, 0, 7, 0},
        {PCODE_Negate, 0, 7, -7},
        {PCODE_Drop, 9, 7, 9},
        {PCODE_Nop, 9, 7, 7},
    };
    ScriptAssembler code;
    code.OpenScript(1);
    Values expected;
    for (const auto& [operation, a, b, result] : cases) {
        // The number of results so far is the index of the next variable, which keeps program and
        // expected list in step.
        code.Call(operation, {a, b}).Op(PCODE_AssignMapVar, {int(expected.size())});
        expected.push_back(result);
    }
    LevelWith(code.End()).Run();
    EXPECT_EQ(MapValues(std::ssize(expected)), expected);
}

TEST(ScriptCode, KeepsThreeKindsOfVariable) {
    ScriptAssembler code;
    code.OpenScript(1);
    for (int kind = 0; kind < 3; ++kind) {
        // The codes for script, map and world variables lie next to each other, so adding kind
        // picks the variant. Variable 9 is the last that a script has.
        const auto apply = [&](PCode first) -> ScriptAssembler& { return code.Op(first + kind, {9}); };
        // For the script variable: 10 + 5 = 15, times 7 is 105, less 2 is 103, over 3 is 34,
        // modulo 20 is 14, and two up and one down give 15. Starting from 11 and 12 the others end
        // at 17 and 20.
        const std::pair<PCode, int> steps[] = {{PCODE_AssignScriptVar, 10 + kind},
                                               {PCODE_AddScriptVar, 5},
                                               {PCODE_MulScriptVar, 7},
                                               {PCODE_SubScriptVar, 2},
                                               {PCODE_DivScriptVar, 3},
                                               {PCODE_ModScriptVar, 20}};
        for (const auto& [operation, value] : steps) {
            code.Push({value});
            apply(operation);
        }
        for (const PCode operation : {PCODE_IncScriptVar, PCODE_IncScriptVar, PCODE_DecScriptVar}) apply(operation);
    }
    for (int kind = 0; kind < 3; ++kind) code.Op(PCODE_PushScriptVar + kind, {9}).Op(PCODE_AssignMapVar, {kind});
    LevelWith(code.End()).Run();
    EXPECT_EQ(MapValues(3), (Values{15, 17, 20}));
    EXPECT_EQ(WorldVariables[9], 20);
}

TEST(ScriptCode, BranchesOnItsArguments) {
    ScriptAssembler code;
    code.Script(1).Op(PCODE_PushScriptVar, {0});
    // A case that matches takes the value off the stack and jumps; otherwise the value stays. That
    // is why an argument of 3 reaches "store" itself and is the result of the last row.
    code.Op(PCODE_CaseGoto, {1, Label{"one"}}).Op(PCODE_CaseGoto, {2, Label{"two"}}).Goto("store");
    code.Here("one").Push({100}).Op(PCODE_PushScriptVar, {1}).IfGoto("store").Op(PCODE_Negate).Goto("store");
    code.Here("two").Push({200}).Op(PCODE_PushScriptVar, {2}).IfNotGoto("store").Op(PCODE_Negate);
    code.Here("store").Op(PCODE_AssignMapVar, {0}).End();
    TestLevel level = LevelWith(code);
    const std::array<int, 4> cases[] = {{1, 5, 0, 100}, {1, 0, 5, -100}, {2, 5, 0, 200}, {2, 0, 5, -200}, {3, 0, 0, 3}};
    for (const auto& [a, b, c, result] : cases) {
        // The second argument is the map, where 0 means the current one, and the script's own
        // arguments follow it.
        RunSpecial(StartScript, {1, 0, a, b, c});
        EXPECT_EQ(WatchVariable(level, 1), Values{result});
    }
}

TEST(ScriptCode, AsksAboutTheGame) {
    const int sentry = int(ActorType::Sentry);
    ScriptAssembler code;
    code.Script(1).Op(PCODE_PlayerCount).Op(PCODE_GameType).Op(PCODE_GameSkill).Op(PCODE_Timer).Op(PCODE_LineSide);
    code.Call(PCODE_ThingCount, {sentry, 0}).Op(PCODE_ThingCountDirect, {0, 2}).Op(PCODE_ThingCountDirect, {999, 2});
    code.Call(PCODE_Random, {-5, 94}).Op(PCODE_RandomDirect, {7, 7});
    // Ten answers lie on the stack with the last on top. Storing from 9 down to 0 puts them into
    // the variables in the order they were asked.
    for (int index = 9; index >= 0; --index) code.Op(PCODE_AssignMapVar, {index});
    TestLevel level = LevelWith(code.End());
    level.Run(5);
    // One dead sentry separates the two counts: counting by type skips it and gives 1, while
    // counting by identifier includes it and gives 2.
    level.Thing(2).health = 0;
    Multiplayer = true;

    // Draws the four bytes that the script will draw, highest first, and then puts the streams
    // back so that the script gets the same ones. The range -5 to 94 has 100 values, hence the
    // remainder by 100 less 5.
    const auto streams = RandomSeeds;
    std::uint32_t roll = 0;
    for (int byte = 0; byte < 4; ++byte) roll = roll * 256 + M_NextRandom(RandomStream::Script);
    RandomSeeds = streams;
    // Called directly because the script must be started from the back side for the line side to
    // read 1.
    P_RunSpecial(StartScript, {nullptr, nullptr, {1}}, BackSide);
    level.Run();
    EXPECT_EQ(MapValues(10), (Values{2, 1, int(Skill::Normal), 5, 1, 1, 2, 0, int(roll % 100) - 5, 7}));
}

TEST(ScriptCode, ChangesLinesAndFlats) {
    ScriptAssembler code;
    code.Script(1).Call(PCODE_ChangeFloor, {1, "FLOOR2"}).Op(PCODE_ChangeCeilingDirect, {1, "GRNROCK"});
    // Neither 99 nor -1 names a string here, and the flats set just before must stay. Texture
    // position 3 below is likewise ignored, so DOOR remains.
    code.Op(PCODE_ChangeFloorDirect, {1, 99}).Call(PCODE_ChangeCeiling, {1, -1});
    code.Call(PCODE_SetLineTexture, {1, 1, 2, "DOOR"}).Call(PCODE_SetLineTexture, {1, 1, 3, "STEP"});
    code.Call(PCODE_SetLineBlocking, {1, 2}).Call(PCODE_SetLineMonsterBlocking, {1, 1});
    // The special keeps its low 8 bits, so 256 + 12 becomes 12, and arguments keep 16 bits, so
    // 65536 + 5 becomes 5.
    code.Call(PCODE_SetLineSpecial, {1, 256 + 12, 1, 2, 3, 4, 65536 + 5}).End();
    code.Script(2).Op(PCODE_ClearLineSpecial).Call(PCODE_SetLineBlocking, {1, 1}).End();
    TestLevel level = LevelWith(code);
    // Found before the script runs, because the script replaces the special by which the line is
    // found.
    Line& line = level.LineWith(IdentifyLine);
    Start(1);
    level.Run();
    EXPECT_EQ(Sectors[0].floorFlat, R_FlatNumForName("FLOOR2"));
    EXPECT_EQ(Sectors[0].ceilingFlat, R_FlatNumForName("GRNROCK"));
    EXPECT_EQ(line.SideOn(BackSide)->lowerTexture, R_FindTextureIndex("DOOR"));
    // Blocking of 2 sets 0x8000 as well as 1, and monster blocking sets 2. Script 2 later asks for
    // blocking of 1, which must take 0x8000 away and leave the other two.
    EXPECT_EQ(line.flags.bits & 0x8003, 0x8003);
    EXPECT_EQ(line.special, RaiseDoor);
    EXPECT_EQ(line.args, (std::array<std::int16_t, 5>{1, 2, 3, 4, 5}));

    // Clearing the special works on the line that started the script, so the line has to be handed
    // over.
    Start(2, nullptr, &line);
    level.Run();
    EXPECT_EQ(line.special, None);
    EXPECT_EQ(line.flags.bits & 0x8003, 0x0003);
}

TEST(ScriptCode, RunsSpecialsAsFromItsOwnSideOfTheLine) {
    ScriptAssembler code;
    code.Script(1).Push({1, 3, 0, 4}).Op(PCODE_Special4, {PanFloor}).Delay(2).Special(Teleport, {1}).End();
    TestLevel level = LevelWith(code);
    Start(1, &level.Player());
    // This special comes from the back side while the script waits. A teleport does nothing from
    // the back, so the player moves only if the script goes by its own side.
    P_RunSpecial(Brighten, {}, BackSide);
    level.Run(3);
    EXPECT_EQ(Sectors[0].floorPlacement.xOffset, Units(3));
    EXPECT_EQ(Sectors[0].floorPlacement.yOffset, Units(4));
    EXPECT_EQ(level.Player().x, Units(300));
}

TEST(ScriptPrints, ReachTheRightPlayers) {
    ScriptAssembler code;
    // The percent sign must come through as plain text, \x41 is decoded to A, string 99 does not
    // exist and prints nothing, and 256 + '!' keeps its low byte.
    code.Script(1).Op(PCODE_BeginPrint).Call(PCODE_PrintString, {"100%s \\x41"}).Call(PCODE_PrintNumber, {-12});
    code.Call(PCODE_PrintString, {99})
        .Call(PCODE_PrintCharacter, {256 + '!'})
        .Op(PCODE_EndPrint)
        .PrintToAll("Bold")
        .End();
    TestLevel level = LevelWith(code);
    // With nobody as activator, or the viewing player, both texts show. The other player brings up
    // just the bold one, and a monster neither.
    const std::tuple<AActor*, bool, bool> cases[] = {{nullptr, true, true},
                                                     {&level.Player(0), true, true},
                                                     {&level.Player(1), false, true},
                                                     {&level.Thing(2), false, false}};
    for (const auto& [activator, plain, bold] : cases) {
        PrintedText printed;
        Start(1, activator);
        level.Run();
        EXPECT_EQ(printed.Contains("100%s A-12!"), plain);
        EXPECT_EQ(printed.Contains("Bold"), bold);
    }
}

// A second start of one player leaves a spare body, which prints nothing, as a monster would.
TEST(ScriptPrints, FromASpareBodyShowNothing) {
    ScriptAssembler code;
    code.Script(1).Op(PCODE_BeginPrint).Call(PCODE_PrintString, {"Plain"}).Op(PCODE_EndPrint);
    code.PrintToAll("Bold").End();
    content::MapBuilder map = ScriptedRoom(code.Assemble());
    map.PlayerStart(1, {50, 300});
    TestLevel level(map, {.players = 2});
    AActor* spare = nullptr;
    for (AActor& actor : FActorScan()) {
        // Belongs to the first player by its pointer, yet is not the body that the player uses.
        if (actor.player == &Players[0] && &actor != Players[0].body) spare = &actor;
    }
    ASSERT_NE(spare, nullptr);
    PrintedText printed;
    Start(1, spare);
    level.Run();
    EXPECT_FALSE(printed.Contains("Plain"));
    EXPECT_FALSE(printed.Contains("Bold"));
}

TEST(ScriptPrints, DecodeEscapes) {
    // Hexadecimal takes at most two digits and octal three, so \x4aa is J and a, and \1011 is A
    // and 1. An unknown escape keeps its letter, a backslash before a line end vanishes with it,
    // \x without a digit ends the text, and a lone backslash at the end is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {R"(a\nb\tc\rd)", "a\nb\tc\rd"}, {R"(\x4aa\X4Bz)", "JaKz"}, {R"(\1011\7x)", "A1\7x"}, {R"(\cgX)", "\x8AgX"},
        {R"(\\\"\q)", "\\\"q"},          {"a\\\nb", "ab"},          {R"(a\xzb)", "a"},        {"end\\", "end"},
    };
    for (const auto& [written, meant] : cases) EXPECT_EQ(P_DecodeEscapes(written), meant);
}

TEST(ScriptWaits, EndOnTheRightTic) {
    // A delay of n lets the next code run on tic n + 1. The floor needs 4 tics and the polyobject
    // 7 before their waits can end, and a polyobject that does not exist holds its wait no longer
    // than tic 2.
    const struct {
        PCode wait;
        int operand, tics;
    } cases[] = {
        {PCODE_Delay, 3, 4},       {PCODE_DelayDirect, 1, 2},
        {PCODE_TagWait, 1, 6},     {PCODE_TagWaitDirect, 1, 6},
        {PCODE_PolyWait, 1, 8},    {PCODE_PolyWaitDirect, 9, 2},
        {PCODE_ScriptWait, 2, 10}, {PCODE_ScriptWaitDirect, 2, 10},
        {PCODE_ScriptWait, 3, 14}, {PCODE_ScriptWaitDirect, 3, 1},
    };
    for (const auto& [wait, operand, tics] : cases) {
        const bool direct = wait == PCODE_DelayDirect || wait == PCODE_TagWaitDirect || wait == PCODE_PolyWaitDirect ||
                            wait == PCODE_ScriptWaitDirect;
        ScriptAssembler code;
        // The floor sinks 4 units and the polyobject moves 7, both at one unit a tic, to give the
        // waits something to wait for.
        code.Script(1).Special(FloorDownBy, {1, 8, 4}).Special(PolyMove, {1, 8, 0, 7});
        (direct ? code.Op(wait, {operand}) : code.Call(wait, {operand})).Op(PCODE_IncMapVar, {0}).End();
        // Script 3 does not run until script 2 starts it on tic 10. The stack form waits for it
        // all the same and ends on tic 14, while the direct form finds it not running and goes on
        // at once.
        code.OpenScript(2).Delay(9).Special(StartScript, {3}).End();
        code.Script(3).Delay(3).End();
        TestLevel level = LevelWith(code);
        Start(1);
        EXPECT_EQ(level.RunUntil([] { return MapVariables[0] == 1; }), tics) << wait << " " << operand;
    }
}

TEST(Scripts, SuspendResumeAndEnd) {
    ScriptAssembler code;
    Counter(code.Script(1));
    code.Script(2).Push({50}).Op(PCODE_Suspend).Op(PCODE_AssignMapVar, {0}).Delay(0).Op(PCODE_IncMapVar, {0}).End();
    TestLevel level = LevelWith(code);
    // Ending a script that is not running still counts as done.
    EXPECT_TRUE(RunSpecial(EndScript, {1}));
    EXPECT_TRUE(Start(1));
    EXPECT_FALSE(Start(1));
    EXPECT_EQ(WatchVariable(level, 2), (Values{1, 2}));
    RunSpecial(SuspendScript, {1});
    EXPECT_EQ(WatchVariable(level, 2), (Values{2, 2}));
    // Starting a suspended script resumes it, so the count goes on from 2 to 3 instead of a second
    // copy starting.
    EXPECT_TRUE(Start(1));
    EXPECT_EQ(WatchVariable(level, 1), Values{3});
    RunSpecial(EndScript, {1});
    Start(2);
    EXPECT_EQ(WatchVariable(level, 2), (Values{3, 3}));
    Start(2);
    // The 50 was on the stack during the suspension and must survive it. The value staying at 50
    // shows that a delay of 0 is not passed within these tics.
    EXPECT_EQ(WatchVariable(level, 3), (Values{50, 50, 50}));
}

TEST(Scripts, StartedAlwaysRunSideBySideOutOfReach) {
    ScriptAssembler code;
    TestLevel level = LevelWith(Counter(code.Script(1)));
    RunSpecial(StartScriptAlways, {1});
    RunSpecial(StartScriptAlways, {1});
    // Scripts started this way are not reached by their number, so both go on and the variable
    // rises by two a tic.
    RunSpecial(EndScript, {1});
    // The player has no key, so the lock refuses. Without a lock the same script starts, as number
    // 1 does not count as running.
    EXPECT_FALSE(RunSpecial(StartLockedScript, {1, 0, 0, 0, LOCK_AnyKey}, &level.Player()));
    EXPECT_EQ(WatchVariable(level, 2), (Values{2, 4}));
    EXPECT_TRUE(RunSpecial(StartLockedScript, {1}));
}

TEST(Scripts, AreFoundInADirectoryOfAnySize) {
    for (int count = 0; count < 10; ++count) {
        ScriptAssembler code;
        // Only even numbers are defined, so odd ones test the gaps between entries and -1, 0 and
        // 21 test both ends, for directories from empty up to nine scripts.
        for (int number = count; number > 0; --number) code.Script(2 * number).End();
        LevelScripts = ScriptLump(code.Assemble());
        for (int number = -1; number < 22; ++number) {
            EXPECT_EQ(P_LookupScript(number) != nullptr, number > 0 && number <= 2 * count && number % 2 == 0);
        }
    }
}

TEST(Scripts, ForAnotherMapWaitThereAndRunNewestFirst) {
    ScriptAssembler code;
    code.Script(1).Op(PCODE_PushScriptVar, {0}).Op(PCODE_AssignMapVar, {0}).End();
    code.OpenScript(2).Op(PCODE_IncMapVar, {1}).End();
    content::WadFile wad;
    ScriptedRoom(code.Assemble()).AddTo(wad, "MAP10");
    TestLevel level(wad);
    PrintedText printed;
    // The current map lacks script 1, so a start here fails. The same start with map 10 is kept
    // for later and also returns false.
    EXPECT_FALSE(Start(1));
    EXPECT_EQ(printed.Take(), "P_StartScript: Unknown script 1\n");
    EXPECT_FALSE(RunSpecial(StartScript, {1, 10, 11}));
    RunSpecial(StartScript, {1, 10, 22});
    // Script 2 starts with its map, so this must take effect before its first tic; map variable 1
    // stays 0 as proof.
    RunSpecial(EndScript, {2, 10});
    RunSpecial(StartScript, {7, 10});

    CarryDeferredScriptsInto("MAP10");

    P_DoDeferredScripts();
    level.Run();
    // Both starts of script 1 were kept. The newer one, with 22, is carried out first, and the
    // older is refused because the script is then already running.
    EXPECT_EQ(MapValues(2), (Values{22, 0}));
    EXPECT_TRUE(printed.Contains("P_DoDeferredScripts: Unknown script 7"));
    EXPECT_TRUE(Level.record->deferredScripts.empty());
}

TEST(Scripts, ASuspensionForAnotherMapHoldsItsScriptThereUntilStartedAgain) {
    ScriptAssembler code;
    Counter(code.OpenScript(3));
    content::WadFile wad;
    ScriptedRoom(code.Assemble()).AddTo(wad, "MAP10");
    TestLevel level(wad);
    EXPECT_TRUE(RunSpecial(SuspendScript, {3, 10}));

    CarryDeferredScriptsInto("MAP10");
    P_DoDeferredScripts();

    const Values held = WatchVariable(level, 5);
    // Five copies of the first value: the count may be whatever it was when the hold took effect,
    // but must not move.
    EXPECT_EQ(held, Values(5, held.front()));
    Start(3);
    const Values going = WatchVariable(level, 3);
    EXPECT_EQ(going, (Values{held.front() + 1, held.front() + 2, held.front() + 3}));
}

TEST(Scripts, ComeBackFromASnapshotMidWait) {
    ScriptAssembler code;
    Counter(code.OpenScript(1));
    // The wait falls with a value on the stack and a print begun, so both are part of what a
    // snapshot has to carry.
    code.Script(2).Push({7}).Op(PCODE_BeginPrint).Delay(10).Op(PCODE_AssignMapVar, {1}).Special(Teleport, {1}).End();
    code.OpenScript(3).Call(PCODE_ScriptWait, {2}).Op(PCODE_Timer).Op(PCODE_AssignMapVar, {2}).End();
    TestLevel level = LevelWith(code);
    Start(2, &level.Player(), &Lines[0]);
    // The second copy's activator is removed while the copy waits, so its snapshot must cope with
    // an activator that no longer exists.
    RunSpecial(StartScriptAlways, {2}, &level.Thing(2));
    level.Thing(2).Remove();
    level.Run(5);
    EXPECT_EQ(DifferenceAfterReload(level, 10), "");
    // 5 tics before the reload and 10 after it make 15. Script 2 goes on after its delay of 10,
    // when the timer reads 10, and releases script 3 on that same tic.
    EXPECT_EQ(MapValues(3), (Values{15, 7, 10}));
    EXPECT_FALSE(Start(1));
}

TEST(ScriptFaults, EndThatScriptWithAMessageAndNothingElse) {
    const std::pair<Values, const char*> cases[] = {
        {{105}, "Unknown P-Code 105 in script 1\n"},
        {{-1}, "Unknown P-Code -1 in script 1\n"},
        {{PCODE_Restart}, "Runaway script 1 terminated\n"},
        {{PCODE_Special1Direct, int(FlickerLight), 1, PCODE_Restart}, "Runaway script 1 terminated\n"},
        {{PCODE_Special2Direct, int(Spawn), 2, int(ActorType::Barrel), PCODE_Restart}, "Runaway script 1 terminated\n"},
        {{PCODE_Timer, PCODE_Restart}, "Stack overflow in script 1\n"},
        {{PCODE_Delay}, "Stack underflow in script 1\n"},
        {{PCODE_Timer, PCODE_LineSide, PCODE_Divide}, "Division by zero in script 1\n"},
        {{PCODE_LineSide, PCODE_ModWorldVar, 0}, "Division by zero in script 1\n"},
        {{PCODE_PushNumber, INT32_MIN, PCODE_PushNumber, -1, PCODE_Modulus}, "Division overflow in script 1\n"},
        {{PCODE_RandomDirect, 5, 4}, "Empty random range in script 1\n"},
        {{PCODE_IncScriptVar, 10}, "Bad variable number in script 1\n"},
        {{PCODE_IncWorldVar, -1}, "Bad variable number in script 1\n"},
        {{PCODE_Special1Direct, 256, 0}, "Bad special number in script 1\n"},
        {{PCODE_Goto, 1 << 20}, "Bad code address in script 1\n"},
        {{PCODE_Goto, 9}, "Bad code address in script 1\n"},
        {{PCODE_ScriptWaitDirect, 1000}, "Bad script number in script 1\n"},
        {{PCODE_Timer, PCODE_BeginPrint, PCODE_Drop, PCODE_EndPrint}, "Bad print in script 1\n"},
        {{PCODE_Special3Direct, int(PolyTurnLeft), 9, 8, 64}, "EV_RotatePoly: Invalid polyobj num: 9 in script 1\n"},
    };
    for (const auto& [words, message] : cases) {
        ScriptAssembler code;
        // The counter in script 2 shows that a fault in script 1 costs the other script not a
        // single tic.
        Counter(code.OpenScript(2)).OpenScript(1);
        for (const int word : words) code.Op(word);
        TestLevel level = LevelWith(code);
        PrintedText printed;
        EXPECT_EQ(WatchVariable(level, 3), (Values{1, 2, 3}));
        EXPECT_EQ(printed.Text(), message);
    }
}

// Each number up to the last p-code does something of its own; none is refused as unknown.
TEST(ScriptFaults, NoneForAnyKnownPCode) {
    ScriptAssembler code;
    for (int pcode = 0; pcode < PCodeCount; ++pcode) {
        // The pushed ones feed codes that take values from the stack. Scripts are numbered from 1,
        // hence pcode + 1.
        code.Script(pcode + 1).Push({1, 1, 1, 1, 1, 1, 1, 1}).Op(pcode);
        for (int word = 0; word < 6; ++word) code.Op(PCODE_Terminate);  // or an operand of 1
    }
    TestLevel level = LevelWith(code);
    PrintedText printed;
    for (int pcode = 0; pcode < PCodeCount; ++pcode) {
        Start(pcode + 1, &level.Player(), &Lines[0]);
        level.Run(2);
        // Other faults are allowed here, since the operands are arbitrary for many codes.
        EXPECT_EQ(printed.Take().find("Unknown P-Code"), std::string::npos) << "p-code " << pcode;
    }
}

TEST(ScriptFaults, RunawayGuardAllowsExactlyHalfAMillionCodesPerTic) {
    ScriptAssembler code;
    // The Nop makes the count odd: 1 + 249999 pairs are 499999 codes, and the 500000th is one more
    // increment, giving 250000. A limit one lower would show 249999.
    LevelWith(code.OpenScript(1).Op(PCODE_Nop).Here("again").Op(PCODE_IncMapVar, {0}).Goto("again")).Run();
    EXPECT_EQ(MapVariables[0], 250000);
}

TEST(ScriptFaults, ScriptsThatKeepOvertakingEachOtherAreRunaways) {
    ScriptAssembler code;
    // Script 9 is not running, so the wait is over at once and Restart leads back to it. Without a
    // limit that holds across such waits the tic would never end.
    for (const int number : {1, 2}) code.OpenScript(number).Op(PCODE_ScriptWaitDirect, {9}).Op(PCODE_Restart);
    TestLevel level = LevelWith(code);
    PrintedText printed;
    level.Run();
    EXPECT_TRUE(printed.Contains("Runaway script"));
}

TEST(ScriptFaults, ScriptsThatMultiplyAreCappedAndCanStillBeSaved) {
    ScriptAssembler code;
    // Each copy starts another and stays, so the number about doubles each tic: around a thousand
    // after ten tics and a million after twenty. The cap must hold, and be reported once rather
    // than for each refused start.
    TestLevel level = LevelWith(code.OpenScript(1).Special(StartScriptAlways, {1}).Delay(1).Op(PCODE_Restart));
    PrintedText printed;
    level.Run(Seconds(1));
    EXPECT_EQ(printed.Text(), "Too many scripts to start script 1\n");
    EXPECT_EQ(DifferenceAfterReload(level, 2), "");
}

TEST(ScriptFaults, SlowMakerOfThinkersEndsBeforeTheZoneIsFullAndTheOthersGoOn) {
    ScriptAssembler code;
    code.OpenScript(1);
    // A hundred spawns a tic stay far below the limit on codes, so it is the total of things made
    // that has to stop the script. More than 7000 bonuses mean that it lasted over 70 tics.
    for (int count = 0; count < 100; ++count) code.Special(Spawn, {1, ActorType::HealthBonus});
    code.Delay(1).Op(PCODE_Restart);
    // This script also runs a special on each tic, but must be left to reach its full count of
    // 100.
    Counter(code.OpenScript(2).Special(Brighten, {1, 1}));
    TestLevel level = LevelWith(code);
    PrintedText printed;
    level.Run(100);
    EXPECT_EQ(printed.Text(), "Runaway script 1 terminated\n");
    EXPECT_EQ(MapVariables[0], 100);
    EXPECT_GT(level.Count(ActorType::HealthBonus), 7000);
}

TEST(ScriptFaults, MakersThatAreStartedAnewEndWithTheirStarter) {
    ScriptAssembler code;
    code.OpenScript(1);
    // Each copy of script 2 spawns one thing and ends, so no single copy ever looks excessive. The
    // limit has to fall on script 1, which starts them.
    for (int count = 0; count < 500; ++count) code.Special(StartScriptAlways, {2});
    code.Delay(1).Op(PCODE_Restart);
    code.Script(2).Special(Spawn, {1, ActorType::HealthBonus}).End();
    TestLevel level = LevelWith(code);
    PrintedText printed;
    level.Run(Seconds(1));
    EXPECT_TRUE(printed.Contains("No room for more thinkers in script 1\n"));
    EXPECT_LT(level.Count(ActorType::HealthBonus), 8300);
}

TEST(ScriptFaults, CrowdOfRunawaysSharesOneAllowanceThatSparesOrdinaryScripts) {
    ScriptAssembler code;
    Counter(code.OpenScript(0));  // started first, so it runs last
    for (int number = 1; number <= 100; ++number) code.OpenScript(number).Op(PCODE_IncMapVar, {1}).Op(PCODE_Restart);
    LevelWith(code).Run(2);
    EXPECT_EQ(MapVariables[0], 2);
    // A round is two codes, so 250000 rounds are the full half million. Eight scripts get that
    // much before the shared allowance is gone, and the other 92 are left 1000 codes each, which
    // is 500 rounds.
    EXPECT_NEAR(MapVariables[1], 8 * 250000 + 92 * 500, 10);
}

TEST(ScriptFaults, LoopsThatDeferOrRecolourLeaveLittleBehind) {
    ScriptAssembler code;
    // Each round stores another start for MAP10. The store stops at 1000 with one message, and the
    // loop itself is then ended as a runaway.
    code.OpenScript(1).Special(StartScript, {1, 10}).Op(PCODE_Restart);
    code.OpenScript(2).Push({1});
    // Random colours ask for a new tint on nearly each round, so that whatever a tint leaves
    // behind would pile up.
    for (int channel = 0; channel < 3; ++channel) code.Op(PCODE_RandomDirect, {0, 255});
    TestLevel level = LevelWith(code.Op(PCODE_Special4, {SectorTint}).Op(PCODE_Restart));
    PrintedText printed;
    level.Run();
    // Script 2 reports first because scripts started later run earlier.
    EXPECT_EQ(printed.Text(),
              "Runaway script 2 terminated\nNo more scripts can wait for map MAP10\nRunaway script 1 terminated\n");
    EXPECT_EQ(G_MapRecordByName("MAP10")->deferredScripts.size(), 1000u);
}

TEST(ScriptLumps, AreCheckedWhenLoaded) {
    ScriptAssembler code;
    const ByteVector sound = code.Script(1).Print("text").End().Assemble();
    ByteReader header(sound);
    // Past the four marker bytes lies the offset of the directory. There the script count comes
    // first, then number, offset and argument count of the one script, and then the string count
    // at 16 and the first string's offset at 20.
    header.Skip(4);
    const std::uint32_t directory = header.LE32();
    const std::tuple<std::uint32_t, std::uint32_t, const char*> cases[] = {
        {4, 0xFFFFFFF0, "directory offset"},     {directory, 1000, "script count"},
        {directory + 4, -1, "script number"},    {directory + 8, 10, "script offset"},
        {directory + 8, 4000, "script offset"},  {directory + 16, -1, "string count"},
        {directory + 20, 4000, "string offset"},
    };
    for (const auto& [offset, value, part] : cases) {
        // Each case damages a fresh copy in one place, so the message can be traced to that field.
        ByteWriter damaged{sound};
        damaged.PatchLE32(offset, value);
        EXPECT_EQ(RecoverableErrorOf([&] { ScriptLump lump(damaged.data); }), std::string("BEHAVIOR: bad ") + part);
    }
    // A lump with another marker is accepted, but yields no scripts.
    EXPECT_TRUE(ScriptLump(ByteVector{'A', 'C', 'S', 'E', 1}).Directory().empty());
}

TEST(ScriptLumps, OfRandomCodeDoNoHarm) {
    // With a fixed seed this generator gives the same sequence everywhere, so a failure can be
    // repeated.
    std::mt19937 random(1);
    ScriptAssembler code;
    for (int number = 1; number <= 300; ++number) {
        code.Script(number).Push({1, 1, 2, 1, 1, 0, 1, "FLOOR"});
        // A word may be run as a code or read as the operand of the one before it, depending on
        // where execution arrives.
        for (int word = 0; word < 12; ++word) code.Op(int(random() % PCodeCount));
        code.End();
    }
    TestLevel level = LevelWith(code);
    for (int number = 1; number <= 300; ++number) {
        Start(number, &level.Player(), &Lines[0]);
        // An error may leave the level half way through a tic, so the next script gets a newly
        // started map. There is no expectation to check: the test passes by getting through all
        // 300 scripts.
        if (RecoverableErrorOf([&] { level.Run(2); }) != NoError) G_StartGameOnMap("MAP01");
    }
}

}  // namespace

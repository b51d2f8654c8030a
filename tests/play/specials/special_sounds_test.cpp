// Which sounds and sequences the specials and scripts start, and that those of movers stop with them.
#include <gtest/gtest.h>

#include "content/kit/script_assembler.h"
#include "core/exit_functions.h"
#include "core/text/strings.h"
#include "game/flow/level_entry.h"
#include "play/polyobjects/polyobjects.h"
#include "sound/channels.h"
#include "sound/sequences.h"
#include "support/sound_data.h"
#include "support/special_calls.h"
#include "world/polyobject.h"

namespace {

using content::Box;
using enum LineSpecial;

constexpr int Stage = 1;  // a tag, and the number of a polyobject, a destination and a script
constexpr int Fast = 56;  // just short of a blazing door
constexpr int Spark = 2;
constexpr int Secret = 3;

// Every sequence hums a sound of its own name until it is stopped.
content::WadFile StageWithSounds() {
    // Both texts grow together: each sequence is entered as a sound and as a sequence that repeats
    // this sound, so the name heard on a channel tells which sequence runs. Even the one called
    // Silence hums here, which lets the tests see it.
    std::string sndinfo, sndseq;
    const auto addSequence = [&](const char* name, const char* numbers) {
        sndinfo += Format("%s TONE\n", name);
        sndseq += Format(":%s %s\n playrepeat %s end\n", name, numbers, name);
    };
    for (const char* name : {"Floor", "Platform", "Silence", "CeilingNormal", "CeilingSemiSilent", "DoorOpenNormal",
                             "DoorCloseNormal", "DoorOpenBlazing", "DoorCloseBlazing"}) {
        addSequence(name, "");
    }
    // These two also carry a number. Number 0 picks OwnDoor for a door and OwnLift for the
    // platform kind, so one sector number serves both.
    addSequence("OwnDoor", "door 0");
    addSequence("OwnLift", "platform 0");
    for (const char* name : {"misc/teleport", "misc/secret", "misc/keytry", "world/quake", "world/spark1",
                             "world/spark2", "world/spark3", "switches/normbutn", "switches/exitbutn"}) {
        sndinfo += Format("%s TONE\n", name);
    }

    content::ScriptAssembler code;
    // The 42 lies at the bottom of the stack through all the calls and is popped into map variable
    // 0 at the end; a call that took too many or too few operands would leave another value there.
    // The delays put the sounds in tics of their own. 99 stands where the number of a string
    // belongs, and must add nothing to "a".
    code.Script(1).Push({42}).Call(PCODE_SectorSound, {"a", 127}).Call(PCODE_SectorSound, {99, 127}).Delay(1);
    code.Call(PCODE_AmbientSound, {"b", 127}).Delay(1).Call(PCODE_ThingSound, {Stage, "c", 64}).Delay(1);
    code.Call(PCODE_ActivatorSound, {"d", 127}).Delay(1).Call(PCODE_LocalAmbientSound, {"e", 127}).Delay(1);
    code.Call(PCODE_SoundSequence, {"Floor"}).Op(PCODE_AssignMapVar, {0}).End();

    content::MapBuilder map;
    map.Room(Box(0, 0, 128, 128), {.ceiling = 200});
    map.Room(Box(128, 0, 256, 128), {.floor = 32, .ceiling = 160, .tag = Stage});
    map.Room(Box(256, 0, 384, 128), {.floor = 64, .ceiling = 200, .special = SectorKind::StairOdd});
    map.Line({0, 0}, {0, 128}).Use(Brighten, {Stage, 1}).Repeat().Texture("SW1PLAIN");
    map.Polyobject(Stage, content::Square({320, 64}, 8), {320, 64});
    map.Thing(ActorType::TeleportDestination, {96, 96}).Id(Stage);
    map.Thing(ActorType::SparkSpot, {96, 32}).Id(Spark);
    map.Thing(ActorType::SecretTrigger, {96, 32}).Id(Secret);
    map.PlayerStart(1, {32, 64}, 180);
    map.Scripts(code.Assemble());
    content::WadFile wad = SoundData(sndinfo, sndseq);
    map.AddTo(wad, "MAP01");
    return wad;
}

class SpecialSounds : public testing::Test {
protected:
    // The level is a member, so it is built before this body turns the sound on. The destructor
    // body in turn runs the exit functions while the level still exists.
    SpecialSounds() { StartTestSound(); }
    ~SpecialSounds() override { I_RunExitFunctions(); }

    // Sequences are run first, so that one started a moment ago already has its sound on a
    // channel. The names of busy channels are joined in channel order, as in
    // misc/teleport+misc/teleport.
    static std::string Heard() {
        S_RunSequences();
        std::string names;
        for (const SoundChannel& channel : SoundChannels()) {
            if (channel.IsBusy()) names += (names.empty() ? "" : "+") + SoundTable[channel.RequestedIndex].Name;
        }
        return names.empty() ? "-" : names;
    }

    // Each change in what is heard, now and over the next tics. A dash is silence.
    std::string Listen(int tics) {
        // What is heard before the first tic makes the first entry. A door that opens, waits and
        // closes gives "DoorOpenNormal - DoorCloseNormal -". A sound followed by the same one
        // without a silent tic between them leaves no trace.
        std::string last = Heard();
        std::string changes = last;
        while (tics-- > 0) {
            level.Run();
            if (const std::string now = Heard(); now != last) changes += " " + (last = now);
        }
        return changes;
    }

    // What is heard in each tic, when nothing rings on from the one before.
    std::string Starts(int tics) {
        // Emptying the channels before each tic leaves only what that tic starts. The results are
        // joined without a space, so three silent tics read as "---".
        std::string heard;
        while (tics-- > 0) {
            S_HaltEveryChannel();
            level.Run();
            heard += Heard();
        }
        return heard;
    }

    TestLevel level{StageWithSounds()};
};

TEST_F(SpecialSounds, OfMoversLastAsLongAsTheyMove) {
    // A mover that comes to rest within the two seconds ends in a dash; the general crusher keeps
    // going, so its entry has none. The polyobjects and the toggled lift sound the same whether
    // the sector has a number or not.
    const struct {
        LineSpecial special;
        SpecialArgs args;
        const char* usual;
        const char* own;  // in a sector with a sequence number
    } cases[] = {
        {RaiseDoor, {Stage, Fast, 5}, "DoorOpenNormal - DoorCloseNormal -", "OwnDoor - OwnDoor -"},
        {RaiseDoor, {Stage, 64, 5}, "DoorOpenBlazing - DoorCloseBlazing -", "OwnDoor - OwnDoor -"},
        {CloseDoorAWhile, {Stage, Fast, 1}, "DoorCloseNormal - DoorOpenNormal -", "OwnDoor - OwnDoor -"},
        {FloorUpBy, {Stage, Fast, 16}, "Floor -", "OwnLift -"},
        {StairsUp, {Stage, Fast, 32}, "Floor -", "Floor -"},  // the base is silent, the next step is not
        {ElevatorUpBy, {Stage, Fast, 16}, "Floor -", "OwnLift -"},
        {ClosePillar, {Stage, Fast}, "Floor -", "OwnLift -"},
        {WaggleFloor, {Stage, 8, 8}, "-", "-"},
        {CeilingUpBy, {Stage, Fast, 16}, "CeilingNormal -", "OwnLift -"},
        {QuietCrushOnce, {Stage, Fast, Fast}, "CeilingSemiSilent -", "OwnLift -"},
        {GeneralCrusher, {Stage, Fast, Fast, 1}, "Silence", "OwnLift"},
        {LiftDown, {Stage, Fast, 5}, "Platform - Platform -", "OwnLift - OwnLift -"},
        {LiftUpBy, {Stage, Fast, 5, 2}, "Floor - Platform -", "OwnLift - OwnLift -"},
        {LiftToNextAndChange, {Stage, Fast}, "Floor -", "OwnLift -"},
        {ToggleLift, {Stage}, "Silence -", "Silence -"},
        {PolyTurnLeft, {Stage, 64, 32}, "OwnDoor -", "OwnDoor -"},
        {PolyMove, {Stage, Fast, 0, 16}, "OwnDoor -", "OwnDoor -"},
        {PolySlideDoor, {Stage, Fast, 0, 16, 5}, "OwnDoor - OwnDoor -", "OwnDoor - OwnDoor -"},
    };
    for (const auto& [special, args, usual, own] : cases) {
        for (const bool numbered : {false, true}) {
            // A fresh map for each run keeps moved floors and sequence numbers from reaching the
            // next one.
            G_StartGameOnMap("MAP01");
            if (numbered) RunSpecial(SectorSequence, {Stage, 0});
            RunSpecial(special, args);
            EXPECT_EQ(Listen(Seconds(2)), numbered ? own : usual) << int(special);
        }
    }
}

TEST_F(SpecialSounds, OfCrushersStopWhileTheyAreHalted) {
    for (const auto& [start, halt, sound] :
         {std::tuple{Crusher, HaltCrusher, "CeilingNormal"}, std::tuple{FloorCrush, HaltFloorCrush, "Floor"}}) {
        for (int round = 0; round < 2; ++round) {
            RunSpecial(start, {Stage, 8});
            EXPECT_EQ(Listen(3), sound);
            RunSpecial(halt, {Stage});
            EXPECT_EQ(Listen(3), "-");
        }
    }
}

TEST_F(SpecialSounds, OfALiftThatGivesUpStop) {
    Sector& stage = level.SectorTagged(Stage);
    level.PlacePlayerIn(stage);
    // The lift is asked to rise 16 times 8 units, from 32 up to the ceiling at 160. The player on
    // it does not fit, so it stops short, and its sound must end too.
    RunSpecial(LiftByAndChange, {Stage, Fast, 16});
    EXPECT_EQ(Listen(Seconds(1)), "Floor -");
    EXPECT_LT(stage.floorHeight, Units(160));
}

TEST_F(SpecialSounds, OfThingsAndLocks) {
    const std::tuple<LineSpecial, SpecialArgs, const char*> cases[] = {
        {Teleport, {Stage}, "misc/teleport+misc/teleport"},
        {SilentTeleport, {Stage}, "-"},
        {LockedDoor, {Stage, 8, 0, LOCK_RedCard}, "misc/keytry"},
        {RouseThings, {Spark}, "world/spark"},
        {RouseThings, {Secret}, "misc/secret"},
        {Earthquake, {1, 1, 0, 0, Stage}, "- world/quake"},
    };
    for (const auto& [special, args, sound] : cases) {
        G_StartGameOnMap("MAP01");
        RunSpecial(special, args, &level.Player(), &Lines[0]);
        // Only the beginning is compared, so world/spark matches whichever of the three numbered
        // sounds is played. The quake is silent until its first tic, hence the dash in front of
        // it.
        const std::string heard = Listen(1);
        EXPECT_TRUE(heard.starts_with(sound)) << heard;
    }
}

TEST_F(SpecialSounds, OfSwitchesComeWithEachFlip) {
    level.Run();
    level.Use();
    EXPECT_EQ(Heard(), "switches/normbutn");
    // The 33 dashes are silent tics; in the 34th the repeatable switch flips back with the same
    // sound.
    EXPECT_EQ(Starts(34), std::string(33, '-') + "switches/normbutn");
    S_HaltEveryChannel();
    level.LineWith(Brighten).special = Exit;
    level.Use();
    EXPECT_EQ(Heard(), "switches/exitbutn");
}

TEST_F(SpecialSounds, OfAPolyobjectCanBeAskedForByName) {
    Polyobject& door = *PO_FindPolyobj(Stage);
    // Names are matched without regard to case: "platform" finds Platform, and "FLOOR" below finds
    // Floor. A new sequence takes the place of the running one, or both names would be heard.
    S_StartNamedPolySequence(door, "platform");
    EXPECT_EQ(Listen(2), "Platform");
    EXPECT_EQ(SoundChannels()[0].Origin, SoundOrigin(door.StartSpot));
    S_StartNamedPolySequence(door, "NoSuchSequence");  // leaves the one that runs alone
    EXPECT_EQ(Listen(1), "Platform");
    S_StartNamedPolySequence(door, "FLOOR");
    EXPECT_EQ(Listen(1), "Floor");
    S_StopPolySequence(door);
    EXPECT_EQ(Listen(1), "-");
}

TEST_F(SpecialSounds, OfScriptsNeedALineOrAnActivatorOnlyInPart) {
    RunSpecial(StartScript, {1});
    // One entry per tic: without a line and an activator, the local sound in the fifth and the
    // sequence in the sixth stay silent. Six tics also bring the script to its end before it is
    // started again.
    EXPECT_EQ(Starts(6), "abcd--");
    RunSpecial(StartScript, {1}, &level.Player(), &Lines[0]);
    EXPECT_EQ(Starts(6), "abcdeFloor");
    EXPECT_EQ(MapVariables[0], 42);  // each took just its own operands
}

}  // namespace

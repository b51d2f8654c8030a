// A game must come out the same whether it is played through, saved and loaded, or replayed from a demo.

#include <gmock/gmock.h>

#include <random>
#include <set>

#include "core/archive/object_archive.h"
#include "core/console/buttons.h"
#include "core/exit_functions.h"
#include "core/files/bytes.h"
#include "core/files/lzo_file.h"
#include "game/demos/recorder.h"
#include "game/flow/command_builder.h"
#include "game/saves/savegame.h"
#include "sound/sequences.h"
#include "sound/sound.h"
#include "support/another_process.h"
#include "support/archived_bytes.h"
#include "support/running_game.h"
#include "support/simulation_state.h"
#include "support/sound_data.h"
#include "support/test_game.h"
#include "support/works.h"
#include "world/actor.h"

namespace {

// Play() changes its behaviour at this tic: up to and including it the player stands still but for
// two single presses, and after it he roams at random.
constexpr int SaveTic = WorksBusyTic;
constexpr int LastTic = SaveTic + 1000;

// The loading test looks for each of these names right after the load, so each must still be
// running then. One sits in a random delay, and the other two repeat a sound.
constexpr std::string_view Sequences = R"(
    :DoorCloseNormal  play a  delayrand 200 300  play b  end
    :Floor  volume 50  playrepeat c  stopsound blip  end
    :Grind  door 0
        playloop d 30  end)";

content::WadFile Works() {
    content::WadFile wad = SoundData("", Sequences);
    WorksMap().AddTo(wad, "MAP01");
    return wad;
}

// Just the process that saves or records starts with these rules. The one that loads or replays
// starts at another skill, so it has to take the rules from the file to match.
const TestRules Rules{.dmflags = DmFlag::ItemsRespawn | DmFlag::MonstersRespawn, .seed = 5};

// The input depends on nothing but the tic. The switch is pressed shortly before the save.
void Play(int firstTic, int endTic) {
    for (int tic = firstTic; tic < endTic; ++tic) {
        // Seeding by tic / 8 gives tics 16 to 23 the same numbers, so a button is held for eight
        // tics. As no generator lives on between tics, a game joined at SaveTic gets the same
        // input as one played from 0.
        std::mt19937 dice(tic / 8);
        const bool roaming = tic > SaveTic;
        for (const Button button : {Button::Forward, Button::MoveLeft, Button::Attack, Button::Use}) {
            ButtonStates[static_cast<int>(button)] = roaming && dice() % 2 == 0;
        }
        // The two presses must follow the loop, which has just released every button. They last
        // for one tic, as the loop releases them again in the next.
        if (tic == 20) ButtonStates[static_cast<int>(Button::Attack)] = true;
        if (tic == SaveTic - 5) ButtonStates[static_cast<int>(Button::Use)] = true;
        // The remainder runs from 0 to 200, so the motion lies between -100 and 100.
        G_SetMouseMotion(roaming ? static_cast<int>(dice() % 201) - 100 : 0, 0);
        // One refresh per tic ties the sound sequences to the tic count, which lets two processes
        // compare them.
        S_RefreshSound(LocalPlayer().body);
        TestGame::Run();
    }
}

// The simulation's state leaves them out, since they run by the frame.
std::string RunningSequences() {
    return std::string(TextOf(ArchivedBytes([](FObjectArchive& archive) { S_ArchiveSequenceList(archive); })));
}

std::string IdleThinkerClasses() {
    std::set<const FClassRecord*> present{&DThinker::Record};
    // The exact class is noted, so a living object of a derived class does not count for its
    // parent.
    for (const DThinker& thinker : Thinkers<DThinker>()) present.insert(&thinker.ClassRecord());
    std::string names;
    for (const FClassRecord* record : ClassRegistry()) {
        if (record->DescendsFrom(DThinker::Record) && !present.contains(record))
            names += record->Name + std::string(" ");
    }
    return names;
}

}  // namespace

TEST(Continuity, AGameLoadedByANewProcessGoesOnAsIfNeverInterrupted) {
    const TempFolder shared;
    InAnotherProcess([&] {
        TestGame game(Works(), Rules);
        StartTestSound();
        Play(0, SaveTic - 1);
        // The request comes before tic SaveTic - 1 is run, and the loaded game takes up the input
        // at SaveTic.
        G_RequestSaveGame(0, "fight");
        Play(SaveTic - 1, SaveTic);
        shared.Write("idle", IdleThinkerClasses());
        Play(SaveTic, SaveTic + 1);
        // Taken after tic SaveTic has run, as in the loading process below, so that both lists
        // have advanced equally.
        shared.Write("sequences", RunningSequences());
        Play(SaveTic + 1, LastTic);
        shared.Write("saved.bks", game.folder.Read(G_SavegamePath(0)));
        shared.Write("state", DescribeSimulation());
    });
    // Empty means that every registered kind of thinker was alive at the save, so that none
    // escapes the comparison.
    EXPECT_EQ(shared.Read("idle"), "");

    TestGame game(Works(), {.skill = Skill::Easy});
    StartTestSound();
    G_RequestLoadGame(shared.Path("saved.bks"));
    Play(SaveTic, SaveTic + 1);
    EXPECT_EQ(RunningSequences(), shared.Read("sequences"));
    // Two empty lists would be equal as well, so the names must be there.
    for (const char* name : {"DoorCloseNormal", "Floor", "Grind"}) {
        EXPECT_THAT(RunningSequences(), testing::HasSubstr(name));
    }
    Play(SaveTic + 1, LastTic);
    EXPECT_EQ(FirstDifference(shared.Read("state"), DescribeSimulation()), "");
    I_RunExitFunctions();
}

TEST(Continuity, ADemoRecordedWithSoundReplaysWithoutInANewProcess) {
    const TempFolder shared;
    InAnotherProcess([&] {
        TestGame game(Works(), Rules);
        StartTestSound();
        G_OpenDemoRecording(shared.Path("fight"));
        G_WriteDemoHeader();
        Play(0, LastTic);
        shared.Write("state", DescribeSimulation());
        G_FinishRecording();
    });

    TestGame game(Works(), {.skill = Skill::Nightmare});
    // The replaying process first plays a different game, past the point where the player roams,
    // so that anything left over from it would show in the replay.
    Play(0, 2 * SaveTic);
    game.Type("playdemo " + shared.Path("fight"));
    game.Run(LastTic - 1);
    EXPECT_EQ(FirstDifference(shared.Read("state"), DescribeSimulation()), "");
}

TEST(Continuity, TheProgramRecordsPlaysAndTimesADemo) {
    Program program;
    InAnotherProcess([&] {
        RunningGame game({"-record", program.Folder().Path("walk"), "+forward"});
        game.RunTics(20);
        G_FinishRecording();
    });

    for (const char* quickly : {"-nodraw", "-noblit"}) {
        // The 20 is the number of tics that were recorded, so a demo that stops early fails here.
        EXPECT_TRUE(program.Run({"-timedemo", "walk", quickly}).Logged("timed 20 gametics in ")) << quickly;
    }
    program.Start({"-playdemo", "walk.lmp"});
    EXPECT_TRUE(program.AwaitLogged("Demo ended.\n"));
    program.Wait(0);

    // A timed demo whose level cannot be entered ends the program too, with the fault.
    constexpr std::size_t MapNameOffset = 24;
    std::string lost = program.Folder().Read("walk.lmp");
    // Guards the patch below: if the name stood elsewhere, other bytes would be overwritten. The
    // explicit length keeps the closing zero in the string.
    ASSERT_EQ(lost.substr(MapNameOffset, 6), std::string("MAP01\0", 6));
    // LOST and its zero fill the five bytes of MAP01, so nothing after them moves.
    program.Folder().Write("lost.lmp", lost.replace(MapNameOffset, 5, "LOST\0", 5));
    const ProgramResult failed = program.Run({"-timedemo", "lost", "-nodraw"}, 20);
    EXPECT_NE(failed.exitCode, ProgramResult::TimedOut);
    EXPECT_NE(failed.exitCode, 0);
    EXPECT_TRUE(failed.Logged("Could not find map LOST")) << failed.log;
}

// A game must come out the same whether it is played through, saved and loaded, or replayed from a demo.

#include <gmock/gmock.h>

#include <random>
#include <set>

#include "content/kit/script_assembler.h"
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
#include "support/running_game.h"
#include "support/simulation_state.h"
#include "support/sound_data.h"
#include "support/test_game.h"
#include "world/actor.h"

namespace {

using content::Box;
using enum LineSpecial;

constexpr int SaveTic = 100;
constexpr int LastTic = SaveTic + 1000;
constexpr int QuakeSpot = 9;

// Each has a niche of its own, which its first argument names.
const struct {
    LineSpecial special;
    std::array<int, 4> arguments;
} Machines[] = {
    {FloorUpBy, {1, 100}},         {Crusher, {4, 10}},         {CloseDoor, {2}},
    {LiftUpBy, {2, 50, 8}},        {ClosePillar, {1}},         {ElevatorUpBy, {1, 200}},
    {WaggleFloor, {16, 32}},       {GlowLight, {255, 64, 50}}, {FlickerLight, {255, 64}},
    {StrobeLight, {255, 0, 5, 9}}, {SectorTint, {255, 128}},
};

constexpr SectorKind Lights[] = {SectorKind::PhasedLight, SectorKind::FlashingLight, SectorKind::GlowingLight,
                                 SectorKind::FireLight, SectorKind::FirstConveyor};

constexpr std::string_view Sequences = R"(
    :DoorCloseNormal  play a  delayrand 200 300  play b  end
    :Floor  volume 50  playrepeat c  stopsound blip  end
    :Grind  door 0
        playloop d 30  end)";

// A fight in a hall, with every kind of thinker at work around it.
content::WadFile Works() {
    content::MapBuilder map;
    content::ScriptAssembler script;
    map.Room(Box(0, 0, 1280, 768), {.tag = 100});
    script.OpenScript(1);

    int tag = 0;
    const auto addNiche = [&](content::RoomStyle style) {
        ++tag;
        map.Room(Box(tag * 72, 768, tag * 72 + 64, 832), style.Tag(tag));
    };
    for (const auto& [special, a] : Machines) {
        addNiche({});
        script.Special(special, {tag, a[0], a[1], a[2], a[3]});
    }
    for (const SectorKind kind : Lights) addNiche(content::RoomStyle{}.Special(kind));

    for (const int number : {1, 2, 3}) {
        const int x = number * 300;
        map.Room(Box(x - 100, -256, x + 180, 0), {.ceiling = 120});
        map.Polyobject(number, Box(x, -136, x + 64, -120), {x, -128});
    }
    script.Special(PolyTurnLeft, {1, 4, 255})
        .Special(PolyMove, {2, 1, 0, 100})
        .Special(PolySlideDoor, {3, 2, 0, 64, 70});
    script.Special(Earthquake, {3, 200, 1, 8, QuakeSpot}).Delay(SaveTic - 10).Special(Brighten, {100, 1});
    script.Here("again").Special(Darken, {100, 1}).Delay(17).Goto("again");
    map.Scripts(script.Assemble());

    map.Line({0, 0}, {0, 64}).Special(Wind, {100, 4, 64});
    map.Line({0, 192}, {0, 320}).Use(Brighten, {1, 8}).Repeat().Texture("SW1PLAIN");
    map.PlayerStart(1, {48, 256}, 180);
    map.Thing(ActorType::Barrel, {900, 100}).Id(QuakeSpot);
    map.Thing(ActorType::GreenArmor, {48, 256});
    map.Thing(ActorType::Sower, {1200, 100}, 180);
    for (const int y : {100, 300, 500}) map.Thing(ActorType::SowerTarget, {1000, y});
    int x = 400;
    for (const ActorType type : {ActorType::Sentry, ActorType::Brinekin, ActorType::Snapper, ActorType::Strider,
                                 ActorType::Mender, ActorType::Hive, ActorType::Warden}) {
        map.Thing(type, {x += 100, 400}, 180);
    }
    content::WadFile wad = SoundData("", Sequences);
    map.AddTo(wad, "MAP01");
    return wad;
}

const TestRules Rules{.dmflags = DmFlag::ItemsRespawn | DmFlag::MonstersRespawn, .seed = 5};

// The input depends on nothing but the tic. The switch is pressed shortly before the save.
void Play(int firstTic, int endTic) {
    for (int tic = firstTic; tic < endTic; ++tic) {
        std::mt19937 dice(tic / 8);
        const bool roaming = tic > SaveTic;
        for (const Button button : {Button::Forward, Button::MoveLeft, Button::Attack, Button::Use}) {
            ButtonStates[static_cast<int>(button)] = roaming && dice() % 2 == 0;
        }
        if (tic == 20) ButtonStates[static_cast<int>(Button::Attack)] = true;
        if (tic == SaveTic - 5) ButtonStates[static_cast<int>(Button::Use)] = true;
        G_SetMouseMotion(roaming ? static_cast<int>(dice() % 201) - 100 : 0, 0);
        S_RefreshSound(LocalPlayer().body);
        TestGame::Run();
    }
}

// The simulation's state leaves them out, since they run by the frame.
std::string RunningSequences() {
    FLZOMemFile file;
    file.OpenInMemory();
    FObjectArchive archive(file);
    S_ArchiveSequenceList(archive);
    archive.ReleaseFile();

    file.ReadKeptImage();
    ByteVector bytes(file.Length());
    file.GetBytes(bytes);
    return std::string(TextOf(bytes));
}

std::string IdleThinkerClasses() {
    std::set<const FClassRecord*> present{&DThinker::Record};
    for (const DThinker& thinker : Thinkers<DThinker>()) present.insert(&thinker.ClassRecord());
    std::string names;
    for (const FClassRecord* record : ClassRegistry()) {
        if (record->DescendsFrom(DThinker::Record) && !present.contains(record))
            names += record->Name + std::string(" ");
    }
    return names;
}

// Runs the first half of a test in a process of its own, which hands over only files.
template <class Half>
void InAnotherProcess(Half half) {
    EXPECT_EXIT((half(), _exit(testing::Test::HasFailure())), testing::ExitedWithCode(0), "");
}

}  // namespace

TEST(Continuity, AGameLoadedByANewProcessGoesOnAsIfNeverInterrupted) {
    const TempFolder shared;
    InAnotherProcess([&] {
        TestGame game(Works(), Rules);
        StartTestSound();
        Play(0, SaveTic - 1);
        G_RequestSaveGame(0, "fight");
        Play(SaveTic - 1, SaveTic);
        shared.Write("idle", IdleThinkerClasses());
        Play(SaveTic, SaveTic + 1);
        shared.Write("sequences", RunningSequences());
        Play(SaveTic + 1, LastTic);
        shared.Write("saved.bks", game.folder.Read(G_SavegamePath(0)));
        shared.Write("state", DescribeSimulation());
    });
    EXPECT_EQ(shared.Read("idle"), "");

    TestGame game(Works(), {.skill = Skill::Easy});
    StartTestSound();
    G_RequestLoadGame(shared.Path("saved.bks"));
    Play(SaveTic, SaveTic + 1);
    EXPECT_EQ(RunningSequences(), shared.Read("sequences"));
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
        EXPECT_TRUE(program.Run({"-timedemo", "walk", quickly}).Logged("timed 20 gametics in ")) << quickly;
    }
    program.Start({"-playdemo", "walk.lmp"});
    EXPECT_TRUE(program.AwaitLogged("Demo ended.\n"));
}

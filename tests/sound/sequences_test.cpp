/*
 * Runs sound sequences from a small set of scripts and watches, pass by pass, what the first sound
 * channel plays. Listen() advances the sequences and turns each pass into one character, so that
 * timing, loops and silence can be compared as a string. Further tests store running sequences in
 * an archive in memory and load them back, with the scripts or the map changed in between, and
 * feed the parser faulty scripts. Sequences are started on sectors, polyobjects and actors.
 */
#include "sound/sequences.h"

#include <gmock/gmock.h>

#include "core/archive/object_archive.h"
#include "core/exit_functions.h"
#include "core/files/lzo_file.h"
#include "play/polyobjects/polyobjects.h"
#include "sound/channels.h"
#include "sound/sequence_scripts.h"
#include "support/errors.h"
#include "support/sound_data.h"
#include "support/test_level.h"
#include "world/map_record.h"
#include "world/polyobject.h"

namespace {

using testing::HasSubstr;

// The second Lift replaces the first, so "e" is never heard. Script numbers wrap at 64: 69 stands
// for door 5 and 68 for environment 4, and a word among the numbers does not end the list.
constexpr std::string_view Scripts = R"(
    :Lift play e end
    :Lift
        door 3 4 word 69
        playuntildone a
        volume 50
        delayrand 2 2
        playrepeat b
        stopsound c
    end
    :Once play d end
    :Backwards volume -5 delayrand 1 0 play d end
    :Uncut play d nostopcutoff end
    :PlatformMetal playtime a 2 delay 1 attenuation static play b end
    :Wind play c end
    :Breeze environment 3 x 68
        play d end)";

class Sequences : public testing::Test {
protected:
    // The level, a member, is loaded before this body runs, so sound starts with its definitions
    // and scripts in place.
    Sequences() { StartTestSound(); }
    ~Sequences() override { I_RunExitFunctions(); }

    // What is heard after each of so many passes; '-' is silence and a capital a loop.
    static std::string Listen(int passes) {
        std::string heard;
        while (passes-- > 0) {
            S_RunSequences();
            // Only slot 0 is watched, so a sound in another slot would count as silence.
            const SoundChannel& channel = SoundChannels()[0];
            heard +=
                channel.IsBusy() ? SoundTable[channel.RequestedIndex].Name[0] - (channel.Looping ? 'a' - 'A' : 0) : '-';
        }
        return heard;
    }

    TestLevel level{SoundData("", Scripts)};
    // Declared after the level because members are initialised in that order, and Sectors[0]
    // exists only once the map is loaded.
    Sector& sector = Sectors[0];
};

TEST_F(Sequences, RunAWordAPassAndEndWithTheirStopSound) {
    S_StartSectorSequence(sector, 5, SEQKIND_DOOR);
    EXPECT_EQ(Listen(3), "aaa");
    // playuntildone waits for its channel to fall idle, and halting ends the sound at once.
    S_HaltEveryChannel();
    // The five silent passes are the end of the wait for "a", the volume, the delayrand word and
    // its two tics; then "b" loops.
    EXPECT_EQ(Listen(7), "-----BB");
    EXPECT_EQ(SoundChannels()[0].Volume, 0.5f);
    S_StopSectorSequence(sector);
    // Stopping the sequence plays the sound that the script names with stopsound.
    EXPECT_EQ(Listen(2), "cc");

    S_HaltEveryChannel();
    for (const int unmapped : {-1, 6, 67}) S_StartSectorSequence(sector, unmapped, SEQKIND_DOOR);
    EXPECT_EQ(Listen(1), "-");
    S_StartNamedSectorSequence(sector, "once");
    // Names are found regardless of case. Reaching the end cuts the sound off, which nostopcutoff
    // prevents in the next sequence, even when that one is stopped.
    EXPECT_EQ(Listen(2), "d-");
    S_StartNamedSectorSequence(sector, "uncut");
    EXPECT_EQ(Listen(2), "dd");
    S_StopSectorSequence(sector);
    EXPECT_EQ(Listen(1), "d");
}

TEST_F(Sequences, NumbersOutOfOrderOrBelowZeroDoNotDerailThem) {
    S_StartNamedSectorSequence(sector, "Backwards");
    // The silent passes are the volume, the delayrand word and one tic of delay, so limits in the
    // wrong order still give a short wait.
    EXPECT_EQ(Listen(5), "---d-");
}

TEST_F(Sequences, GoOnFromAnArchiveThatTheScriptsStillFit) {
    S_StartNamedSectorSequence(sector, "Lift");
    Listen(1);
    S_HaltEveryChannel();
    // Four passes take it past the volume and delayrand words and one tic into the delay of two,
    // so the archive has to keep a position, a volume and a remaining delay.
    Listen(4);
    FLZOMemFile file;
    file.OpenInMemory();
    FObjectArchive stored(file);
    S_ArchiveSequenceList(stored);
    stored.ReleaseFile();
    const auto load = [&] {
        file.ReadKeptImage();
        FObjectArchive archive(file);
        S_ArchiveSequenceList(archive);
    };

    // Clears what is still running, so that anything heard afterwards comes from the archive.
    S_HaltAllSequences();
    load();
    // One tic of the delay was left, and then the loop starts.
    EXPECT_EQ(Listen(3), "-BB");
    SndSeqScript& script = SeqScripts[*SequenceByName("Lift")];
    // The stored position now lies beyond the end of the script, and loading must refuse it
    // instead of reading past the words.
    script.Words.resize(2);
    EXPECT_THAT(RecoverableErrorOf(load), HasSubstr("position in a sound sequence"));
    script.Name = "Other";
    EXPECT_EQ(RecoverableErrorOf(load), "Unknown sound sequence 'Lift'\n");
    // After a refused archive no sequence is left running.
    EXPECT_EQ(Listen(1), "-");
}

// A polyobject is stored by its number, which stays when another build of the map lists the polyobjects in another
// order.
TEST(SequenceArchive, NamesThePolyobjectByItsNumber) {
    const auto level = [](bool reversed) {
        content::MapBuilder map;
        for (const int number : reversed ? std::array{2, 1} : std::array{1, 2}) {
            // The place follows from the number and not from the order, so both builds have the
            // same geometry and differ only in how they list the polyobjects.
            const content::Point centre{0, (number - 1) * 600};
            map.Room(content::Square(centre, 256));
            map.Polyobject(number, content::Square(centre, 32), centre);
        }
        map.PlayerStart(1, {100, 100});
        content::WadFile wad = SoundData("", ":Hum playrepeat a end");
        map.AddTo(wad, "MAP01");
        return std::make_unique<TestLevel>(wad);
    };
    FLZOMemFile file;
    file.OpenInMemory();
    {
        // Lives in a block of its own, so that the first level is gone before the second is
        // loaded.
        const auto stored = level(false);
        StartTestSound();
        // Together with the assertion on the loaded level this secures the premise: the first
        // entry is a different polyobject in each build, so an archive that stored positions would
        // fail here.
        ASSERT_NE(Polyobjects[0].Tag, 1);
        S_StartNamedPolySequence(*PO_FindPolyobj(1), "Hum");
        FObjectArchive storing(file);
        S_ArchiveSequenceList(storing);
        storing.ReleaseFile();
    }
    const auto loaded = level(true);
    ASSERT_EQ(Polyobjects[0].Tag, 1);
    file.ReadKeptImage();
    FObjectArchive loading(file);
    S_ArchiveSequenceList(loading);
    S_RunSequences();
    EXPECT_EQ(SoundChannels()[0].Origin, SoundOrigin(PO_FindPolyobj(1)->StartSpot));
    I_RunExitFunctions();
}

TEST_F(Sequences, NumberedMapsFindTheStandardNamesAndTimedPlays) {
    S_StartSectorSequence(sector, 10, SEQKIND_ENVIRONMENT);
    EXPECT_EQ(Listen(1), "-") << "the standard names wait for maps named by number";
    TalmuStyleMaps = true;
    // The standard names are assigned while parsing, so the scripts are read again after the flag
    // is set.
    S_ParseSndSeq();

    S_StartSectorSequence(sector, 2, SEQKIND_PLATFORM);
    EXPECT_EQ(Listen(1), "a");
    S_HaltEveryChannel();
    // After "a" come the word and two tics of the timed play, the word and one tic of the delay,
    // and the attenuation: six silent passes before "b".
    EXPECT_EQ(Listen(7), "------b");  // each word takes a pass, and each tic of a delay another
    EXPECT_EQ(SoundChannels()[0].AttenuationFactor, 3.0f);

    for (const auto& [number, heard] : {std::pair{10, "c"}, {3, "d"}, {4, "d"}, {5, "-"}}) {
        // Frees slot 0, the only one that Listen() looks at, from the sound of the previous round.
        S_HaltEveryChannel();
        S_StartSectorSequence(sector, number, SEQKIND_ENVIRONMENT);
        EXPECT_EQ(Listen(1), heard) << number;
    }
}

TEST(SequenceScripts, MistakesAreScriptErrors) {
    for (const auto& [script, message] : {std::pair{":A play a", "has no end"},
                                          {":A :B end", "Nested Script Error"},
                                          {":A attenuation loud end", "Bad syntax."},
                                          {":A hum end", "Bad syntax."}}) {
        // The script is part of the WAD, so each case needs an engine start of its own.
        StartTestEngine(SoundData("", script));
        EXPECT_THAT(RecoverableErrorOf(S_ParseSndSeq), HasSubstr(message));
    }
}

}  // namespace

TEST_F(Sequences, OneOnAnActorIsSavedWithItsSource) {
    AActor& source = level.Spawn(ActorType::Barrel, {128, 128});
    S_StartNamedActorSequence(source, "once");
    EXPECT_EQ(Listen(1), "d");
    EXPECT_EQ(SoundChannels()[0].Origin, SoundOrigin(source));
    S_StopActorSequence(source);
    // This script names no stop sound, so stopping it leaves silence.
    EXPECT_EQ(Listen(1), "-");

    S_StartActorSequence(source, 3, SEQKIND_DOOR);
    FLZOMemFile file;
    file.OpenInMemory();
    FObjectArchive storing(file);
    // The actors go into the archive before the sequences that refer to them, and loading keeps
    // the same order.
    DThinker::PersistAll(storing, false);
    S_ArchiveSequenceList(storing);
    storing.ReleaseFile();

    file.ReadKeptImage();
    FObjectArchive loading(file);
    DThinker::PersistAll(loading, false);
    S_ArchiveSequenceList(loading);
    EXPECT_EQ(Listen(1), "a");
    // The barrel is looked up anew, because loading replaces the actors and the sequence must
    // belong to the restored one.
    EXPECT_EQ(SoundChannels()[0].Origin, SoundOrigin(level.First(ActorType::Barrel)));
}

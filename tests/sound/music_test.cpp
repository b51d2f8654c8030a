/*
 * Feeds hand-made MIDI and MUS bytes to the converters and compares the resulting event streams
 * and error messages, then plays songs into a mixer and measures the recordings, and last drives
 * music through the engine's own calls and console commands. Byte builders at the top supply the
 * headers, so a test spells out only the events. The Songs tests need no engine, just a mixer and
 * a synthesiser of their own. The Music tests start the engine and sound, and each ends by running
 * the exit functions.
 */
#include "sound/music/music.h"

#include <gmock/gmock.h>

#include "content/kit/song.h"
#include "core/config/command_line.h"
#include "core/exit_functions.h"
#include "sound/music/song_kinds.h"
#include "support/printed.h"
#include "support/recording.h"
#include "support/sound_data.h"
#include "support/test_level.h"

namespace {

using host::MidiStreamEvent;
using testing::ElementsAre;

ByteVector MidiFile(const std::vector<ByteVector>& tracks, int division = 96) {
    ByteWriter file;
    file.Text("MThd");
    // The header holds three 16-bit fields, which makes 6 bytes: format 1, the number of tracks
    // and the division.
    file.BE32(6);
    for (const int field : {1, static_cast<int>(tracks.size()), division}) file.BE16(field);
    for (const ByteVector& track : tracks) {
        file.Text("MTrk");
        // The length is that of the bytes given, so a track that breaks off early is still framed
        // correctly and the fault lies in its events.
        file.BE32(track.size());
        file.Bytes(track);
    }
    return file.data;
}

ByteVector MusScore(const ByteVector& events, std::uint8_t channels = 2) {
    // These are 14 bytes, and the little-endian 14 at offset 6 says that the events start right
    // behind them. The length field stays 0, which the converter accepts.
    ByteWriter file{{'M', 'U', 'S', 0x1A, 0, 0, 14, 0, channels, 0, 0, 0, 0, 0}};
    file.Bytes(events);
    return file.data;
}

// Four bars at 240 beats a minute: one note from 1 s to 1.5 s, and another that ends with the piece at 4 s.
content::Song TwoNotes() {
    constexpr int Organ = 16;
    const content::Instrument organ{.program = Organ, .sample = content::Tone(content::Timbre::Pure, 0.5f, 261.63f)};
    // At 240 beats a minute a step lasts 1/16 s, so 16 + 8 + 32 + 8 = 64 steps make 4 s. Note 69
    // is the A at 440 Hz that the tracker's pitch is checked against.
    return {240, 69, {0, 2, 4, 5, 7, 9, 11}, {0}, {{organ, 0, ".:16 0:8 .:32 0:8", "k", 127}}};
}

TEST(MidiFiles, TracksMergeByTimeWithRunningStatusAndWithoutSysEx) {
    // In the first track the note at 90 is followed by SysEx at 100, which is skipped, and at 120
    // by a note that reuses status 0x90. What stands behind the end-of-track event is ignored, and
    // an empty track is allowed.
    const auto score = I_ConvertMidiFile(MidiFile({
        {90, 0x90, 60, 64, 10, 0xF0, 2, 1, 0xF7, 20, 61, 65, 0, 0xFF, 0x2F, 0, 0, 0x90, 1, 1},
        {},
        {90, 0xC1, 5, 0x81, 0, 0xFF, 0x51, 3, 1, 2, 3},
    }));
    ASSERT_TRUE(score);
    // Times are relative to the event before, whichever track it came from. The delta 0x81 0x00 is
    // 128, so the tempo change falls at 90 + 128 = 218, which is 98 after the note at 120. At
    // equal times the earlier track goes first. The status is the lowest byte, and a tempo has
    // 0x01 at the top.
    EXPECT_THAT(score->buffers.at(0), ElementsAre(MidiStreamEvent{90, 0x403C90}, MidiStreamEvent{0, 0x05C1},
                                                  MidiStreamEvent{30, 0x413D90}, MidiStreamEvent{98, 0x01010203}));
    EXPECT_EQ(score->usedPrograms, 1 << 5);
}

TEST(MusScores, EventsBecomeMidiOnChannelsInOrderOfUse) {
    // The high bit of an event byte announces a delay: 0x81 2 is 1 * 128 + 2 = 130. The high bit
    // of a note announces a volume, which later notes on that channel keep. Controller 99 is
    // unknown and produces nothing.
    const auto score = I_ConvertMusData(MusScore({0x95, 0x80 | 60, 0xFF, 0x81, 2,  0x15, 62, 0x1F, 35,   0x42, 0,
                                                  7,    0x22,      0x81, 0x32, 12, 0x42, 99, 1,    0x05, 0xBC, 0x60}));
    ASSERT_TRUE(score);
    using E = MidiStreamEvent;
    // MUS channel 5 is used first and becomes MIDI channel 0, channel 2 becomes 1, and 15 is
    // percussion on 9. The stream opens with a tempo of 0x07A120 = 500000 microseconds a beat. The
    // pitch wheel value 0x81 = 129 becomes 129 * 64 = 8256, in 7-bit halves 0x40 and 0x40.
    EXPECT_THAT(score->buffers.at(0), ElementsAre(E{0, 0x0107A120}, E{0, 0x7F3C90}, E{130, 0x7F3E90}, E{0, 0x402399},
                                                  E{0, 0x07C1}, E{0, 0x4040E1}, E{0, 0x037EB1}, E{0, 0x403C80}));
}

TEST(Scores, CorruptOnesAreRefusedWithTheReason) {
    // The MIDI cases are a division of zero, a data byte with no status to reuse, a note cut
    // short, a tempo of two bytes instead of three and a length far beyond the track. The last two
    // MUS cases lack an end and use an unknown event type.
    const std::pair<ByteVector, const char*> cases[] = {
        {MidiFile({{0, 0x90, 60, 64}}, 0), "Read error on input file or file is corrupt.\n"},
        {MidiFile({{0, 60, 64}}), "MIDI file is corrupt!\n"},
        {MidiFile({{0, 0x90, 60}}), "MIDI file is corrupt!\n"},
        {MidiFile({{0, 0xFF, 0x51, 2, 1, 2}}), "MIDI file is corrupt!\n"},
        {MidiFile({{0, 0xFF, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}), "MIDI file is corrupt!\n"},
        {{'M', 'U', 'S', 0x1A}, "MUS error: Not a MUS file.\n"},
        {MusScore({0x60}, 16), "MUS error: MUS file has more than 16 channels.\n"},
        {MusScore({0x10, 60}), "MUS error: MUS file is corrupt.\n"},
        {MusScore({0x50, 0x60}), "MUS error: MUS file is corrupt.\n"},
    };
    for (const auto& [data, message] : cases) {
        PrintedText printed;
        // The second byte tells the formats apart: "MUS" has a 'U' there and "MThd" a 'T'.
        EXPECT_FALSE(data[1] == 'U' ? I_ConvertMusData(data) : I_ConvertMidiFile(data));
        EXPECT_EQ(printed.Text(), message);
    }
}

class Songs : public testing::Test {
protected:
    // Songs are locals of the tests and so are destroyed before the mixer and synthesiser they
    // were given.
    host::Mixer mixer{RecordingRate};
    host::Synthesiser synthesiser{host::DefaultSoundFont().value(), RecordingRate};
};

TEST_F(Songs, EveryKindPlaysItsNotesOnTimeAndLoops) {
    MidiStreamSong midi(*I_ConvertMidiFile(TwoNotes().MidiLump()), synthesiser, mixer);
    MidiStreamSong mus(*I_ConvertMusData(TwoNotes().MusLump()), synthesiser, mixer);
    TrackerSong tracker(TwoNotes().ModuleLump(), mixer);
    // All three are attached to one mixer, so each is halted before the next starts, or the
    // recordings would overlap.
    for (MusicSong* song : std::initializer_list<MusicSong*>{&midi, &mus, &tracker}) {
        for (const bool looping : {true, false}) {
            song->ApplyVolume(0.25f);
            ASSERT_TRUE(song->Start(looping));
            const Recording heard = Recording::Of(mixer, 5.4);
            song->Halt();
            EXPECT_NEAR(heard.Onset(), 1.004, 0.008);
            // A loop begins again at 4 s and repeats the first note from 5 to 5.5 s. Without
            // looping, that stretch has to be much quieter than the first note.
            EXPECT_EQ(heard.Stretch(5.1, 5.2).Level() > heard.Stretch(1.1, 1.2).Level() / 2, looping);
            if (song == &tracker) {
                EXPECT_NEAR(heard.Stretch(1.05, 1.25).Pitch(), 440, 8);
            }
        }
    }
}

TEST_F(Songs, AHeldSongGoesOnWhereItWasAtTheVolumeAskedFor) {
    MidiStreamSong song(*I_ConvertMidiFile(TwoNotes().MidiLump()), synthesiser, mixer);
    song.Start(false);
    Recording::Of(mixer, 0.75);
    song.Hold();
    // An onset of -1 means that no sound was found: the note due at 1 s must not come while the
    // song is held.
    EXPECT_EQ(Recording::Of(mixer, 1).Onset(), -1);
    song.Continue();
    const Recording loud = Recording::Of(mixer, 0.5);
    // The song stood at 0.75 s, so its note at 1 s follows 0.25 s after it continues.
    EXPECT_NEAR(loud.Onset(), 0.254, 0.008);

    song.Halt();
    song.ApplyVolume(0.5f);
    song.Start(false);
    // The stretch covers 0.75 to 1.25 s of the piece, as the louder recording does, so the ratio
    // of the levels is the volume alone.
    EXPECT_NEAR(Recording::Of(mixer, 1.25).Stretch(0.75, 1.25).Level() / loud.Level(), 0.5, 0.03);
}

TEST_F(Songs, AModuleGoesOnThroughAHold) {
    TrackerSong song(TwoNotes().ModuleLump(), mixer);
    song.Start(false);
    Recording::Of(mixer, 0.75);
    song.Hold();
    // Unlike a MIDI stream, the module keeps running: from 0.75 s its note still arrives 0.25 s
    // later.
    EXPECT_NEAR(Recording::Of(mixer, 0.5).Onset(), 0.254, 0.008);
    song.Continue();
    EXPECT_GT(Recording::Of(mixer, 0.2).Level(), 0);
}

TEST_F(Songs, OneThatTakesNoTimeCannotHoldUpTheMixer) {
    // The first track has no length at all, and the second sets a tempo of zero, so its delay of 9
    // takes no time either. Looped, both could repeat without end inside one mixer call. Only the
    // first contains a note to hear.
    for (const ByteVector& track : {ByteVector{0, 0x90, 60, 64}, ByteVector{0, 0xFF, 0x51, 3, 0, 0, 0, 9, 0xC0, 1}}) {
        MidiStreamSong song(*I_ConvertMidiFile(MidiFile({track})), synthesiser, mixer);
        song.Start(true);
        EXPECT_EQ(Recording::Of(mixer, 0.02).Onset() >= 0, track[1] == 0x90);
    }
}

TEST(Music, NamesLeadOnlyWhereTheirSourceMayGo) {
    StartTestEngine(SoundData());
    StartTestSound();
    TempFolder folder;
    folder.Enter();
    // The contents are too short for a MUS file, so the answer "MUS error" proves that the file
    // was opened, and "Music lum" that the name led to no song.
    const std::string path = folder.Write("song", "MUS\x1A");
    const auto answerTo = [](std::string_view name, MusicSource source) {
        PrintedText printed;
        S_SwitchMusic(name, true, source);
        return printed.Text().substr(0, 9);
    };
    EXPECT_EQ(answerTo("song", MusicSource::LumpOnly), "Music lum");
    EXPECT_EQ(answerTo("song", MusicSource::PlainFile), "MUS error");
    EXPECT_EQ(answerTo(path, MusicSource::PlainFile), "Music lum");
    EXPECT_EQ(answerTo(path, MusicSource::AnyPath), "MUS error");
    // A device is not read as a song, even where any path is allowed.
    EXPECT_EQ(answerTo("/dev/zero", MusicSource::AnyPath), "Music lum");
    EXPECT_EQ(answerTo("F_START", MusicSource::LumpOnly), "MIDAS fai");
    C_StartCVarCallbacks();
    EXPECT_EQ(OutputOf("snd_mididevice 99"), "ID out of range. Using MIDI mapper.\n");
    I_RunExitFunctions();
}

TEST(Music, TheDeviceListHasTheSynthesiserWhenThereIsSoundOut) {
    StartTestEngine(SoundData());
    StartTestSound();
    EXPECT_EQ(OutputOf("snd_listmididevices"), "-1. MIDI Mapper\n 0. Software synthesiser\n");
    I_RunExitFunctions();
}

TEST(Music, TheDeviceListIsEmptyWithoutSound) {
    StartTestEngine(SoundData());
    // Replaced before StartTestSound(), so that sound starts with the option in place.
    CommandLine.Replace({"ulmaris", "-nosound"});
    StartTestSound();
    EXPECT_EQ(OutputOf("snd_listmididevices"), "No MIDI devices installed.\n");
    I_RunExitFunctions();
}

}  // namespace

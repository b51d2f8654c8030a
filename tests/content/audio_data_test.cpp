// The sample game's sounds and songs, as the engine reads and plays them.

#include <gtest/gtest.h>

#include "sound/music/song_kinds.h"
#include "sound/sequence_scripts.h"
#include "sound/sound_lump.h"
#include "sound/sound_table.h"
#include "support/paths.h"
#include "support/recording.h"
#include "world/actor_type.h"
#include "world/map_record.h"

namespace {

void MountSampleGame() { W_InitMultipleFiles({EngineDataPath(), SampleFolder() + "/varn2.wad"}); }

TEST(AudioData, EverySoundThatTheTablesNameHasAPlayableLump) {
    MountSampleGame();
    S_LoadSndInfo();
    for (const SoundEntry& entry : SoundTable) {
        // Ends the test at a missing lump, as there would be nothing to read on the next line.
        ASSERT_NE(entry.Lump, NoLump) << entry.Name;
        EXPECT_TRUE(ReadSoundLump(W_ReadLump(entry.Lump), entry.Name.c_str())) << entry.Name;
    }
    for (const ActorTypeInfo& type : ActorTypeInfoTable) {
        for (const std::string_view name :
             {type.alertSound, type.attackSound, type.painSound, type.deathSound, type.activeSound}) {
            // An empty name means that the type makes no such sound.
            if (name.empty()) continue;
            // A leading star marks a sound that depends on the player's class, so *pain is looked
            // up as pain among the sounds of "male".
            EXPECT_NE(name[0] == '*' ? S_LookupPlayerSound("male", name.substr(1)) : S_LookupSound(name), NoSound)
                << name;
        }
    }
    // Sequences refer to sounds by name, so they are parsed after the sound table has been filled.
    S_ParseSndSeq();
    for (const SndSeqScript& script : SeqScripts) {
        for (const SndSeqWord word : script.Words) EXPECT_NE(word.Argument(), NoSound) << script.Name;
    }
}

TEST(AudioData, EveryBuiltInMapHasItsMusic) {
    MountSampleGame();
    // Without any record the loop would pass having checked nothing.
    ASSERT_FALSE(G_AllMapRecords().empty());
    for (const MapRecord* map : G_AllMapRecords()) EXPECT_NE(W_TryNumForName(map->music), NoLump) << map->music;
}

TEST(AudioData, AtTheDefaultVolumesEverySongIsHeardAndLeavesRoomForEffects) {
    MountSampleGame();
    host::Mixer mixer(RecordingRate);
    // Mixer and synthesiser are declared outside the loop, so that they outlive every song that
    // plays through them.
    host::Synthesiser synthesiser(host::DefaultSoundFont().value(), RecordingRate);
    for (const char* name :
         {"D_VN2TTL", "D_VN2INT", "D_RUNNIN", "D_STALKS", "D_COUNTD", "D_BETWEE", "D_VARN", "D_THE_DA"}) {
        const ByteVector data = W_ReadLump(W_GetNumForName(name));
        std::unique_ptr<MusicSong> song;
        // The first bytes tell the format: "MU" begins a MUS file, M with another letter a MIDI
        // file, and anything else is taken for a tracker module.
        if (data[0] == 'M') {
            song = std::make_unique<MidiStreamSong>(
                (data[1] == 'U' ? I_ConvertMusData(data) : I_ConvertMidiFile(data)).value(), synthesiser, mixer);
        } else {
            song = std::make_unique<TrackerSong>(data, mixer);
        }
        // The two kinds have volume scales of their own, 0.5 for the MIDI device and 9 / 64, about
        // 0.14, for modules, yet both must come out within the same bounds below.
        song->ApplyVolume(song->UsesMidiDevice() ? 0.5f : 9.0f / 64);
        song->Start(true);
        const double level = Recording::Of(mixer, 20).Level();
        EXPECT_GT(level, 0.015) << name;
        // The upper bound keeps most of the range free for effects mixed over the music.
        EXPECT_LT(level, 0.1) << name;
    }
}

}  // namespace

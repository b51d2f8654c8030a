// The targets for sound lumps and songs.

#include "content/kit/song.h"
#include "core/console/command.h"
#include "fuzz/game.h"
#include "fuzz/target.h"
#include "host/mixer.h"
#include "sound/music/music.h"
#include "sound/music/songs.h"
#include "sound/output.h"
#include "sound/sound.h"
#include "sound/sound_table.h"
#include "world/actor.h"
#include "world/player.h"

using namespace content;

namespace {

// Takes 4096 samples from the mixer and drops them, far more than the 64 that RunPass renders.
void Listen() {
    std::int16_t samples[4096];
    I_Mixer()->Render(samples);
}

// The same tone goes in once for each of the two lump formats.
Inputs SoundSeeds() {
    const Wave blip = Tone(Timbre::Saw, 0.002f, 441);
    return {SingleLump("RAW", blip.RawLump()), SingleLump("RIFF", blip.RiffLump())};
}

void RunSound(const Input& input) {
    // Silences the last input's sound before its data is replaced underneath it.
    S_HaltEveryChannel();
    ReplaceLumps(SpareSound, input);
    SoundEntry& entry = SoundTable[S_LookupSound(SpareSound)];
    entry.Lump = W_GetNumForName(SpareSound);
    // ReplaceLumps changes the contents behind the same lump number, so data kept from the
    // previous input has to be dropped here or it would be played again.
    entry.Data.reset();
    S_PlayLocal(EntityChannel::Voice, SpareSound);
    // The second start differs from the first in its pitch setting, in looping and in coming from
    // an actor. ResetGame puts the cvar back.
    C_ExecuteText("toggle snd_pitched");
    S_LoopFromActor(*LocalPlayer().body, EntityChannel::Body, SpareSound);
    Listen();
    RunPass(false);
}

Song ShortSong() {
    return {.beatsPerMinute = 240,
            .key = 60,
            .scale = {0, 2, 3, 5, 7, 8, 10},
            .chords = {0, 3},
            .voices = {{.instrument = {.program = 11}, .figure = "0+2:16 4", .sections = "c"},
                       {.instrument = {.program = 36, .isDrum = true}, .figure = "0:16 .", .sections = "k"}}};
}

// The synthesiser reads its font when the first song is made.
void StartGameWithSynthesiser() {
    StartGame();
    I_CreateSong(ShortSong().MidiLump());
}

// The generator's songs use few kinds of event, so each format has one more seed with all the others.
Inputs MusSeeds() {
    const ByteVector events{0x40, 0,    5,  0x40, 3,    100,  0x90, 0xBC, 90,   2,   0x20,
                            0x70, 0x30, 11, 0x1F, 0x23, 0x80, 0x3C, 0x81, 0x00, 0x60};
    // Four bytes of signature and seven 16-bit fields make 18. The value is also written as the
    // second field, as the offset at which the events start.
    constexpr int HeaderLength = 18;
    ByteWriter score;
    score.Text("MUS\x1A");
    for (const int field : {static_cast<int>(events.size()), HeaderLength, 1, 0, 1, 0, 5}) score.LE16(field);
    score.Bytes(events);
    return {SingleLump("MUS", ShortSong().MusLump()), SingleLump("MUS", score.data)};
}

Inputs MidiSeeds() {
    const ByteVector events{0,    0xFF, 0x51, 3, 0,  0x40, 0, 0,    0xF0, 2, 0x7E, 0xF7, 0,    0xC0, 5, 0,
                            0x90, 60,   90,   1, 62, 90,   1, 0xA0, 60,   9, 1,    0xB0, 7,    100,  1, 0xD0,
                            9,    1,    0xE0, 0, 70, 0x81, 0, 0x80, 60,   0, 0,    0xFF, 0x2F, 0};
    constexpr int Tracks = 2, Division = 96;
    ByteWriter file;
    file.Text("MThd");
    // The header chunk's length is that of the three 16-bit fields that follow.
    file.BE32(6);
    for (const int field : {1, Tracks, Division}) file.BE16(field);
    // Both tracks get the same events, so the reader has to merge events that fall on the same
    // tick.
    for (int track = 0; track < Tracks; ++track) {
        file.Text("MTrk");
        file.BE32(events.size());
        file.Bytes(events);
    }
    return {SingleLump("MIDI", ShortSong().MidiLump()), SingleLump("MIDI", file.data)};
}

void RunSong(const Input& input) {
    ReplaceLumps(SpareSong, input);
    S_SwitchMusic(SpareSong, true, MusicSource::LumpOnly);
    // Samples are drawn both before and after the pause, so that playing is tried from the start
    // and after resuming.
    Listen();
    S_SuspendMusic();
    S_ContinueMusic();
    Listen();
    // The song has to end here, or it would still be playing when the next input's lumps are put
    // in its place.
    S_EndMusic();
}

}  // namespace

const Target SoundTarget{"sounds", StartGame, SoundSeeds, RunSound, ManyInputs};
// MUS and MIDI share their start and their run and differ in the seeds alone.
const Target MusTarget{"mus", StartGameWithSynthesiser, MusSeeds, RunSong, ManyInputs};
const Target MidiTarget{"midi", StartGameWithSynthesiser, MidiSeeds, RunSong, ManyInputs};

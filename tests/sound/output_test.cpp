// Effects and music from the engine's calls to the mixer's output, while the audio thread runs.
#include "sound/output.h"

#include <gtest/gtest.h>

#include "content/kit/song.h"
#include "core/console/cvar.h"
#include "core/exit_functions.h"
#include "sound/channels.h"
#include "sound/music/music.h"
#include "support/printed.h"
#include "support/recording.h"
#include "support/sound_data.h"
#include "support/test_level.h"
#include "world/level_state.h"

namespace {

// One steady note, many seconds long.
content::Song Drone() {
    constexpr int Flute = 73;
    const content::Instrument flute{.program = Flute, .sample = content::Tone(content::Timbre::Pure, 3, 261.63f)};
    // At 60 beats a minute a step is a quarter of a second, so 64 steps hold the note for 16 s.
    return {60, 60, {0, 2, 4, 5, 7, 9, 11}, {0}, {{flute, 0, "0:64", "k", 127}}};
}

class Output : public testing::Test {
protected:
    // The curve is cut short: it knows a volume, 100, for the nearest 200 units only.
    void Start(const std::string& settings = "") {
        content::WadFile wad = SoundData();
        wad.Add("SNDCURVE", ByteVector(200, 100));
        wad.Add("SCORE", Drone().MusLump());
        wad.Add("MODULE", Drone().ModuleLump());
        level.emplace(wad);
        // Callbacks run before the settings are made, and the settings are made before sound
        // starts, so that it comes up with them.
        C_StartCVarCallbacks();
        OutputOf(settings);
        StartTestSound();
    }

    ~Output() override { I_RunExitFunctions(); }

    // The audio thread takes its share of the same sound, so only steady ones can be measured.
    static Recording Hear() { return Recording::Of(*I_Mixer(), 0.3).Stretch(0.1, 0.3); }

    void LoopAt(int distance) {
        // Only the new source may be heard, otherwise the level measured would be a sum.
        S_HaltEveryChannel();
        AActor& source = level->Spawn(ActorType::MapSpot, {64, 64});
        level->PlacePlayer({64, 64});
        source.x += Units(distance);
        S_LoopFromActor(source, EntityChannel::Body, "a");
        S_RefreshSound(&level->Player());
    }

    std::optional<TestLevel> level;
};

TEST_F(Output, TheEffectsLevelScalesTheCurveUpToFullVolume) {
    Start("snd_sfxvolume 127");
    // 199 is the last distance for which the curve has an entry.
    LoopAt(199);
    const double full = Hear().Level();
    OutputOf("snd_sfxvolume 15");
    LoopAt(199);
    // In proportion to the settings the ratio would be 15 / 127, about 0.12. It is 0.78 instead,
    // because the result is capped at full volume.
    EXPECT_NEAR(Hear().Level() / full, 50.0 / 64, 0.02);
    // Within the 1200 units at which sounds still start, but past the end of the curve, which has
    // to count as silence.
    LoopAt(1199);
    EXPECT_EQ(Hear().Level(), 0);
}

TEST_F(Output, APitchedSoundKeepsItsPitchWhenItIsPlaced) {
    Start("snd_pitched 1");
    // The pitch varies from one sound to the next, so several are tried, each against the pitch
    // its own channel records.
    for (int sound = 0; sound < 4; ++sound) {
        LoopAt(100);
        EXPECT_NEAR(Hear().Pitch(), 441.0 * SoundChannels()[0].Pitch / EffectMix::OwnPitch, 15);
        EXPECT_NEAR(SoundChannels()[0].Pitch, EffectMix::OwnPitch, 16);
    }
}

TEST_F(Output, SettingsOfZeroStillGiveSound) {
    // Both are in force when sound starts, so a zero has to be replaced by something usable there.
    Start("snd_channels 0; snd_samplerate 0");
    LoopAt(100);
    EXPECT_GT(Hear().Level(), 0.01);
}

TEST_F(Output, ASongHeldInOneLevelGoesOnInTheNext) {
    Start();
    Level.music = "SCORE";
    S_ResetForLevel();
    EXPECT_GT(Hear().Level(), 0.003);
    S_SuspendMusic();
    EXPECT_EQ(Hear().Level(), 0);
    S_ResetForLevel();
    EXPECT_GT(Hear().Level(), 0.003);
    // A name that leads to no song leaves the current one playing.
    S_SwitchMusic("NOSUCH", true);
    EXPECT_GT(Hear().Level(), 0.003);
    S_SwitchMusic("", true);
    EXPECT_EQ(Hear().Level(), 0);
}

TEST_F(Output, EachKindOfSongFollowsItsOwnVolume) {
    Start();
    const auto audibleAfter = [](const char* command) {
        OutputOf(command);
        return Hear().Level() > 0;
    };
    S_SwitchMusic("SCORE", true);
    // The score is played as MIDI and ignores snd_musicvolume; only snd_midivolume silences it.
    // The module below answers to snd_musicvolume.
    EXPECT_TRUE(audibleAfter("snd_musicvolume 0"));
    EXPECT_FALSE(audibleAfter("snd_midivolume -1"));
    S_SwitchMusic("MODULE", true);
    EXPECT_FALSE(audibleAfter("snd_musicvolume 127"));
    EXPECT_TRUE(audibleAfter("snd_musicvolume 9"));
}

}  // namespace

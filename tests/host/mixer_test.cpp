/*
 * Plays a generated tone through a mixer, records what comes out and measures its pitch, level and
 * length instead of comparing samples. The fixture holds one mixer for the whole test, and its
 * helper starts the tone on channel 0 and records half a second. The mixer keeps its channels
 * between recordings, so a later recording hears what an earlier call left playing.
 */
#include "host/mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/files/bytes.h"
#include "support/recording.h"

namespace {

using host::Playback;
using host::SampleType;

constexpr std::uint32_t SampleRate = 11025;

// A fifth of a second of 441 Hz at half the loudest level; a stereo one is silent on the right.
host::Sample ToneOf(SampleType type) {
    const bool wide = type == SampleType::Mono16 || type == SampleType::Stereo16;
    ByteWriter data;
    const auto put = [&](double value) {
        // Eight-bit samples are unsigned with silence at 128, sixteen-bit ones are signed with
        // silence at 0.
        wide ? data.LE16(std::lround(value * 32767)) : data.U8(128 + std::lround(value * 127));
    };
    for (std::uint32_t frame = 0; frame < SampleRate / 5; ++frame) {
        // A cycle takes 25 frames, and 11025 / 25 = 441 Hz.
        put(0.5 * std::sin(frame * 2 * M_PI / 25));
        if (type == SampleType::Stereo8 || type == SampleType::Stereo16) put(0);
    }
    return {data.data, type};
}

class Mixing : public testing::Test {
protected:
    Mixing() { mixer.OpenChannels(4, 200); }  // which leaves every sample at its own level

    Recording Hear(const Playback& playback, bool looped = false) {
        mixer.Play(0, tone, playback, looped);
        return Recording::Of(mixer, 0.5);
    }

    host::Mixer mixer{RecordingRate};
    host::Sample tone = ToneOf(SampleType::Mono16);
};

TEST_F(Mixing, EverySampleTypeKeepsItsPitchLengthAndSides) {
    for (const SampleType type : {SampleType::Mono8, SampleType::Mono16, SampleType::Stereo8, SampleType::Stereo16}) {
        tone = ToneOf(type);
        const Recording heard = Hear({.rate = SampleRate});
        // The silence after the tone would lower the measured level, so it is cut off.
        const Recording sounding = heard.Stretch(0, 0.2);
        EXPECT_NEAR(heard.End(), 0.2, 0.001);
        EXPECT_NEAR(sounding.Pitch(), 441, 6);
        EXPECT_NEAR(sounding.Level(Ear::Left), 0.25, 0.005);
        // This needs both stereo types to come after both mono types in the enumeration.
        EXPECT_NEAR(sounding.Level(Ear::Right), type >= SampleType::Stereo8 ? 0 : 0.25, 0.005);
        EXPECT_FALSE(mixer.IsPlaying(0));
    }
    EXPECT_NEAR(Hear({.rate = 2 * SampleRate}).Stretch(0, 0.1).Pitch(), 882, 11);
}

TEST_F(Mixing, VolumeAndPanningSetEachSide) {
    struct Case {
        int volume, panning;
        double left, right;
    };
    // A sine with a peak of 0.5 has a level of 0.5 / √2 = 0.354, and volume 32 halves that to
    // 0.177.
    for (const auto& [volume, panning, left, right] :
         {Case{64, Playback::Left, 0.354, 0}, Case{32, Playback::Right, 0, 0.177},
          Case{64, Playback::Surround, 0.354, 0.354}, Case{0, 0, 0, 0}}) {
        const Recording heard = Hear({volume, panning, SampleRate}, true);
        EXPECT_NEAR(heard.Level(Ear::Left), left, 0.005) << panning;
        EXPECT_NEAR(heard.Level(Ear::Right), right, 0.005) << panning;
    }
}

TEST_F(Mixing, ALoopGoesOnThroughAdjustmentsUntilItIsStopped) {
    EXPECT_NEAR(Hear({.rate = SampleRate}, true).Stretch(0.1, 0.5).Pitch(), 441, 3);
    mixer.Adjust(0, {64, Playback::Right, SampleRate});
    // The first 0.02 s are left out, so the change of sides need not be instant.
    const Recording moved = Recording::Of(mixer, 0.1).Stretch(0.02, 0.1);
    EXPECT_LT(moved.Level(Ear::Left), 0.001);
    EXPECT_GT(moved.Level(Ear::Right), 0.3);
    mixer.Stop(0);
    EXPECT_EQ(Recording::Of(mixer, 0.1).Onset(), -1);
}

TEST_F(Mixing, TooMuchSaturatesInsteadOfWrappingAround) {
    // Four peaks of 0.5 add up to 2, twice full scale. Clipped at 1, such a sine keeps its pitch
    // and has a level of about 0.88.
    for (int channel = 0; channel < 4; ++channel) mixer.Play(channel, tone, {64, Playback::Left, SampleRate}, true);
    const Recording heard = Recording::Of(mixer, 0.2);
    EXPECT_NEAR(heard.Pitch(), 441, 6);
    EXPECT_GT(heard.Level(), 0.85);
}

}  // namespace

/*
 * Builds sound effects by adding tones and filtered hiss, then shaping the sum into one Wave.
 * Simple noises are parts of others: Clatter scatters Clangs, Clang adds a Click to Ringing, and
 * Bang and Boom lay a Thud under their hiss. Thud, Clang, Bang and Boom do not end in Peaking, so
 * a caller that needs a set level applies it afterwards.
 */
#include "content/audio/noises.h"

#include <cmath>

#include "content/kit/noise.h"

namespace content {

using enum Timbre;

namespace {

// Partials at those ratios; the higher ones die first.
Wave Ringing(float length, float pitch, std::initializer_list<float> ratios) {
    Wave sum;
    for (const float ratio : ratios) {
        // Partials close to half the sample rate are left out, since above it they would fold back
        // as false low tones. A ratio of 4 lasts half as long at half the level.
        if (pitch * ratio < WaveRate / 2.2f)
            sum = sum + Tone(Pure, length / std::sqrt(ratio), pitch * ratio).Struck() * (1 / std::sqrt(ratio));
    }
    return sum.Peaking(1);
}

// Short sounds of differing pitch, scattered over a time and growing softer.
template <class Make>
Wave Scattered(float length, float pitch, Make make) {
    Wave sum;
    // A length of 1 gives 22 pieces, and one below 1/22 gives none. A piece whose `when` is 0.5
    // starts halfway through at 0.65 of its level.
    for (int i = 0; i < static_cast<int>(length * 22); ++i) {
        const float when = Chance(i, static_cast<int>(pitch));
        sum = sum + make(pitch * (0.6f + Chance(i, 1))).After(when * length) * (1 - 0.7f * when);
    }
    return sum.Peaking(1);
}

}  // namespace

Wave Thud(float length, float pitch) { return Tone(Pure, length, {pitch * 2, pitch / 2}).Struck(); }
Wave Click(float pitch) { return Hiss(0.035f).BandPass(pitch, 6).Struck(0.0005f).Peaking(1); }
Wave Clang(float length, float pitch) {
    return Ringing(length, pitch, {1, 1.59f, 2.14f, 2.83f, 4.15f, 5.43f}) + Click(pitch * 4) * 0.5f;
}
Wave Chime(float length, float pitch) { return Ringing(length, pitch, {1, 2, 3.01f, 4.2f}); }

Wave Bang(float length, float brightness) {
    const Wave blast = Hiss(length, 1).LowPass({brightness, 260}).Struck(0.001f, 5);
    return (blast * 1.6f + Thud(length / 2, 85)).Driven(3.5f).Echoed(0.07f, 0.2f);
}

Wave Boom(float length, float depth) {
    // `depth` sets both layers: 60 sweeps the filter from 2700 down to 60 and gives the thud a
    // pitch of 48, falling from 96 to 24.
    const Wave roar = Hiss(length, 2).LowPass({depth * 45, depth}).Trembling({29, 7}, 0.4f).Struck(0.004f, 2.5f);
    return (roar * 3 + Thud(length * 0.7f, depth * 0.8f)).Driven(3);
}

Wave Whoosh(float length, Glide pitch) {
    return Hiss(length, 3).BandPass(pitch, 2.5f).Struck(length / 4, 2).Peaking(1);
}

Wave Zap(float length, Glide pitch) {
    return (Tone(Saw, length, pitch, 0.12f, 70).LowPass({7000, 900}, 3) + Hiss(length).BandPass(4200) * 0.5f)
        .Struck(0.002f, 2)
        .Peaking(1);
}

Wave Bubbling(float length, float pitch) {
    return Scattered(length, pitch, [](float at) { return Tone(Pure, 0.07f, {at, at * 2.2f}).Struck(0.004f, 2); });
}

Wave Clatter(float length, float pitch) {
    return Scattered(length, pitch, [](float at) { return Clang(0.16f, at); });
}

Wave Motor(float length, Glide pitch) {
    // Filter and tremble follow the pitch, so the motor keeps its character as it speeds up: from
    // 100 to 200, the cutoff goes from 1400 to 2800 and the tremble from 25 to 50.
    const Wave drone = Tone(Saw, length, pitch) + Tone(Square, length, {pitch.from * 1.51f, pitch.to * 1.51f}) * 0.4f;
    return (drone + Hiss(length) * 0.6f)
        .LowPass({pitch.from * 14, pitch.to * 14}, 2)
        .Trembling({pitch.from / 4, pitch.to / 4}, 0.6f)
        .Peaking(1);
}

Wave Whistle(float length, Glide pitch) {
    const Wave pipes = Tone(Saw, length, pitch, 0.006f) + Tone(Saw, length, {pitch.from * 1.19f, pitch.to * 1.19f});
    return (pipes.LowPass(pitch.from * 4) + Hiss(length).BandPass(3200, 1) * 0.7f).Struck(0.05f, 0.6f).Peaking(1);
}

Wave Cry(float length, Glide pitch, Glide vowel, float roughness) {
    const Wave throat =
        (Tone(Saw, length, pitch, 0.025f, 7) + Hiss(length, 4) * (roughness * 0.6f)).Trembling({34, 23}, roughness);
    const Wave mouth = throat.BandPass(vowel, 5) + throat.BandPass({vowel.from * 1.9f, vowel.to * 1.9f}, 6) * 0.6f +
                       throat.BandPass(2600, 7) * 0.2f;
    return mouth.Struck(length / 8, 1).Driven(1 + 2 * roughness).Peaking(1);
}

Wave Jingle(float pitch, float interval, std::initializer_list<int> semitones) {
    Wave sum;
    float when = 0;
    for (const int semitone : semitones) {
        // The cast keeps the division fractional; in whole numbers 7 / 12 would be 0. Chimes
        // outlast the interval and overlap: 0.1 apart, they ring for 0.55.
        sum = sum + Chime(0.15f + 4 * interval, pitch * std::exp2(static_cast<float>(semitone) / 12)).After(when);
        when += interval;
    }
    return sum.Peaking(1);
}

}  // namespace content

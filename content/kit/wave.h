// A small synthesiser for sound effects and instruments. Times are in seconds and pitches in hertz.
#pragma once

#include <vector>

#include "core/files/bytes.h"

namespace content {

constexpr int WaveRate = 22050;

// A value that moves evenly, by ratio, from the start of a wave to its end.
struct Glide {
    float from, to;

    constexpr Glide(float steady) : from(steady), to(steady) {}
    constexpr Glide(float start, float end) : from(start), to(end) {}

    [[nodiscard]] float At(float progress) const;
};

struct Wave {
    std::vector<float> samples;  // from -1 to 1

    [[nodiscard]] Wave LowPass(Glide cutoff, float resonance = 0.7f) const;
    [[nodiscard]] Wave BandPass(Glide middle, float resonance = 3) const;

    // Rises for `attack`, then dies away to nothing at the end; a higher `steepness` does so sooner.
    [[nodiscard]] Wave Struck(float attack = 0.002f, float steepness = 3) const;
    [[nodiscard]] Wave Faded(float edge) const;  // in and out, so that a steady sound does not click
    [[nodiscard]] Wave Trembling(Glide rate, float depth) const;
    [[nodiscard]] Wave Driven(float gain) const;
    [[nodiscard]] Wave Echoed(float delay, float feedback) const;
    [[nodiscard]] Wave After(float silence) const;
    [[nodiscard]] Wave Repeated(int count, float interval) const;
    [[nodiscard]] Wave Faster(float ratio) const;  // and so higher
    [[nodiscard]] Wave Reversed() const;
    [[nodiscard]] Wave Looping() const;  // its end blended into its start
    [[nodiscard]] Wave Peaking(float level) const;

    [[nodiscard]] ByteVector RawLump() const;   // 8 bits
    [[nodiscard]] ByteVector RiffLump() const;  // 16 bits

    friend Wave operator+(Wave a, const Wave& b);
    friend Wave operator*(Wave wave, float gain);
};

enum class Timbre { Pure, Saw, Square };

Wave Tone(Timbre timbre, float length, Glide pitch, float vibratoDepth = 0, float vibratoRate = 6);
Wave Hiss(float length, int seed = 0);

}  // namespace content

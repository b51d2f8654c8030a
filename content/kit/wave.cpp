/*
 * Makes sounds as lists of samples and packs them into lumps. Tone and Hiss start a wave, and the
 * effects return changed copies, so that they chain. Changed tells each step how far along it is,
 * from 0 to just under 1; the filter, the tones and the tremble carry state from sample to sample
 * and need its order. Levels may pass 1 between steps, since clamping waits until Quantised writes
 * the lump.
 */
#include "content/kit/wave.h"

#include <algorithm>
#include <cmath>

#include "content/kit/noise.h"
#include "content/kit/space.h"

namespace content {
namespace {

std::size_t SamplesIn(float seconds) { return static_cast<std::size_t>(seconds * WaveRate); }

// Replaces each sample by `change(sample, progress)`, in order.
template <class Change>
Wave Changed(Wave wave, Change change) {
    const auto length = static_cast<float>(wave.samples.size());
    float position = 0;
    for (float& sample : wave.samples) sample = change(sample, position++ / length);
    return wave;
}

// A two-pole state-variable filter, stable at any frequency.
Wave Filtered(const Wave& wave, Glide frequency, float resonance, bool bandOnly) {
    float bandState = 0, lowState = 0;
    return Changed(wave, [&](float sample, float progress) {
        // The cap of 0.45 keeps the tangent finite, as it would run off at 0.5, half the sample
        // rate. The highest frequency used is therefore about 9922 hertz.
        const float g = std::tan(std::numbers::pi_v<float> * std::min(frequency.At(progress) / WaveRate, 0.45f));
        const float band = (bandState + g * (sample - lowState)) / (1 + g * (g + 1 / resonance));
        const float low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return bandOnly ? band / std::sqrt(resonance) : low;
    });
}

int Quantised(float sample, int peak) { return static_cast<int>(std::lround(std::clamp(sample, -1.0f, 1.0f) * peak)); }

}  // namespace

// Equal steps multiply by equal ratios: from 100 to 400, halfway is 200. `from` must not be zero,
// and both ends need the same sign.
float Glide::At(float progress) const { return from * std::pow(to / from, progress); }

Wave Tone(Timbre timbre, float length, Glide pitch, float vibratoDepth, float vibratoRate) {
    float phase = 0;
    return Changed({std::vector<float>(SamplesIn(length))}, [&](float, float progress) {
        const float vibrato = 1 + vibratoDepth * Sine(360 * vibratoRate * length * progress);
        // Adds up the phase, in turns, instead of working it out from the time, so a gliding pitch
        // bends without jumps.
        phase = std::fmod(phase + pitch.At(progress) * vibrato / WaveRate, 1.0f);
        if (timbre == Timbre::Pure) return Sine(360 * phase);
        return timbre == Timbre::Saw ? 2 * phase - 1 : phase < 0.5f ? 1.0f : -1.0f;
    });
}

Wave Hiss(float length, int seed) {
    int index = 0;
    return Changed({std::vector<float>(SamplesIn(length))}, [&](float, float) { return SignedChance(index++, seed); });
}

Wave Wave::LowPass(Glide cutoff, float resonance) const { return Filtered(*this, cutoff, resonance, false); }
Wave Wave::BandPass(Glide middle, float resonance) const { return Filtered(*this, middle, resonance, true); }

Wave Wave::Struck(float attack, float steepness) const {
    // The attack as a share of the wave. An attack longer than the wave gives a share above 1, so
    // the sound only rises; one of zero skips the rising branch and its division.
    const float peak = attack * WaveRate / static_cast<float>(samples.size());
    return Changed(*this, [&](float sample, float progress) {
        return sample * (progress < peak ? progress / peak : std::pow((1 - progress) / (1 - peak), steepness));
    });
}

Wave Wave::Faded(float edge) const {
    const float share = edge * WaveRate / static_cast<float>(samples.size());
    return Changed(*this, [&](float sample, float progress) {
        return sample * SmoothStep(0, share, std::min(progress, 1 - progress));
    });
}

Wave Wave::Trembling(Glide rate, float depth) const {
    float degrees = 0;
    return Changed(*this, [&](float sample, float progress) {
        degrees = std::fmod(degrees + 360 * rate.At(progress) / WaveRate, 360.0f);
        return sample * (1 - depth * (1 - Cosine(degrees)) / 2);
    });
}

Wave Wave::Driven(float gain) const {
    // Scales to a known peak first, so the distortion depends on `gain` and not on how loud the
    // wave was.
    return Changed(Peaking(gain), [](float sample, float) { return std::tanh(sample); });
}

Wave Wave::Echoed(float delay, float feedback) const {
    constexpr int AudibleEchoes = 4;
    Wave echoed = *this;
    const std::size_t gap = SamplesIn(delay);
    // Room for the fourth echo to finish. The loop reads samples that already hold echoes, so with
    // a feedback of 0.5 they come at 0.5, 0.25, 0.125 and 0.0625.
    echoed.samples.resize(samples.size() + AudibleEchoes * gap);
    for (std::size_t i = gap; i < echoed.samples.size(); ++i) echoed.samples[i] += feedback * echoed.samples[i - gap];
    return echoed;
}

Wave Wave::After(float silence) const {
    Wave later = *this;
    later.samples.insert(later.samples.begin(), SamplesIn(silence), 0);
    return later;
}

Wave Wave::Repeated(int count, float interval) const {
    Wave sum;
    for (int repeat = 0; repeat < count; ++repeat) sum = sum + After(interval * static_cast<float>(repeat));
    return sum;
}

Wave Wave::Faster(float ratio) const {
    const auto last = static_cast<float>(samples.size() - 1);
    // Since progress stays under 1, `before + 1` does not pass the last sample. For 101 samples at
    // ratio 2, the 50 results read positions 0, 2, 4 and so on to 98.
    return Changed({std::vector<float>(static_cast<std::size_t>(last / ratio))}, [&](float, float progress) {
        const auto before = static_cast<std::size_t>(progress * last);
        return std::lerp(samples[before], samples[before + 1], progress * last - static_cast<float>(before));
    });
}

Wave Wave::Reversed() const { return {{samples.rbegin(), samples.rend()}}; }

Wave Wave::Looping() const {
    // Of 1000 samples, the last 200 are blended into the first 200 and cut off. The loop then
    // starts on sample 800, which follows on from its end, sample 799. Sine and cosine keep the
    // power of the blend even.
    const std::size_t overlap = samples.size() / 5, length = samples.size() - overlap;
    Wave loop = *this;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float degrees = 90 * static_cast<float>(i) / static_cast<float>(overlap);
        loop.samples[i] = samples[i] * Sine(degrees) + samples[length + i] * Cosine(degrees);
    }
    loop.samples.resize(length);
    return loop;
}

Wave Wave::Peaking(float level) const {
    // Starts above zero so that a silent wave does not divide by zero.
    float peak = 1e-6f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return *this * (level / peak);
}

ByteVector Wave::RawLump() const {
    constexpr int Format = 3;
    ByteWriter lump;
    lump.LE16(Format);
    lump.LE16(WaveRate);
    lump.LE32(samples.size());
    for (const float sample : samples) lump.U8(128 + Quantised(sample, 127));
    return lump.data;
}

ByteVector Wave::RiffLump() const {
    // HeaderBytes counts what lies between the first size field and the samples: 4 for "WAVE", 24
    // for the format chunk and 8 for the start of the data chunk.
    constexpr int Pcm = 1, Channels = 1, SampleBytes = 2, FormatBytes = 16, HeaderBytes = 36;
    ByteWriter lump;
    lump.Text("RIFF");
    lump.LE32(HeaderBytes + SampleBytes * samples.size());
    lump.Text("WAVEfmt ");
    lump.LE32(FormatBytes);
    lump.LE16(Pcm);
    lump.LE16(Channels);
    lump.LE32(WaveRate);
    lump.LE32(WaveRate * SampleBytes);
    lump.LE16(SampleBytes);
    lump.LE16(8 * SampleBytes);
    lump.Text("data");
    lump.LE32(SampleBytes * samples.size());
    for (const float sample : samples) lump.LE16(Quantised(sample, 32767));
    return lump.data;
}

Wave operator+(Wave a, const Wave& b) {
    a.samples.resize(std::max(a.samples.size(), b.samples.size()));
    for (std::size_t i = 0; i < b.samples.size(); ++i) a.samples[i] += b.samples[i];
    return a;
}

Wave operator*(Wave wave, float gain) {
    for (float& sample : wave.samples) sample *= gain;
    return wave;
}

}  // namespace content

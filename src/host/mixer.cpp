#include "host/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {
namespace {

// The lock is let go between blocks of this many values.
constexpr std::size_t BlockValues = 256;

// The share of the way to its wanted gain that a channel goes in one frame; a jump would click.
constexpr float GainEasing = 1.0f / 64;

// This near, the easing ends. A gain that crept on towards 0 would stick at a denormal, which is very slow to mix with.
constexpr float InaudibleGain = 1.0f / 65536;

// Rounds half away from zero, as std::lround does, without a call for each value: in double, adding the half to a float
// of at most 32767 is exact.
std::int16_t ToSampleValue(float value) {
    const float scaled = std::clamp(value, -1.0f, 1.0f) * INT16_MAX;
    if (std::isnan(scaled)) return 0;
    return static_cast<std::int16_t>(static_cast<double>(scaled) + std::copysign(0.5, static_cast<double>(scaled)));
}

}  // namespace

Sample::Sample(std::span<const std::uint8_t> bytes, SampleType type)
    : sides(type == SampleType::Stereo8 || type == SampleType::Stereo16 ? 2 : 1) {
    const bool wide = type == SampleType::Mono16 || type == SampleType::Stereo16;
    values.resize(bytes.size() / (wide ? 2 : 1));
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<std::int16_t>(wide ? bytes[2 * i] | bytes[2 * i + 1] << 8 : (bytes[i] - 128) * 256);
    }
}

void Mixer::OpenChannels(int count, int amplification) {
    constexpr float Percent = 100;
    const std::scoped_lock held(lock);
    channels.assign(count, {});
    channelGain = std::max(amplification / Percent, 1.0f) / std::sqrt(static_cast<float>(count));
}

void Mixer::Apply(Channel& channel, const Playback& playback) const {
    const float gain = channelGain * static_cast<float>(playback.volume) / Playback::FullVolume;
    const float rightShare = static_cast<float>(playback.panning - Playback::Left) / (Playback::Right - Playback::Left);
    const bool surround = playback.panning == Playback::Surround;
    channel.wantedGains[0] = surround ? gain : gain * std::sqrt(1 - rightShare);
    channel.wantedGains[1] = surround ? gain : gain * std::sqrt(rightShare);
    channel.step = static_cast<double>(playback.rate) / rate;
    // Nothing of it has been heard yet, so there is nothing to ease from.
    if (channel.position == 0) std::ranges::copy(channel.wantedGains, channel.gains);
}

void Mixer::Play(int channel, const Sample& sample, const Playback& playback, bool looped) {
    const std::scoped_lock held(lock);
    channels[channel] = {.sample = sample.Frames() > 0 && playback.rate > 0 ? &sample : nullptr, .looped = looped};
    Apply(channels[channel], playback);
}

void Mixer::Adjust(int channel, const Playback& playback) {
    const std::scoped_lock held(lock);
    Apply(channels[channel], playback);
}

void Mixer::Stop(int channel) {
    const std::scoped_lock held(lock);
    channels[channel].sample = nullptr;
}

bool Mixer::IsPlaying(int channel) const {
    const std::scoped_lock held(lock);
    return channels[channel].sample != nullptr;
}

void Mixer::SetMusic(MusicStream* stream) {
    const std::scoped_lock held(lock);
    music = stream;
    musicHeld = false;
}

void Mixer::SetMusicGain(float gain) {
    const std::scoped_lock held(lock);
    musicGain = gain;
}

void Mixer::HoldMusic(bool hold) {
    const std::scoped_lock held(lock);
    musicHeld = hold;
}

// A mono sample is heard alike on both sides, so each of its frames is looked up and interpolated once. A channel
// whose gains have settled skips the easing, which would add nothing to them. The moving values are kept in locals,
// which the sum could not overwrite.
template <std::size_t Sides>
void Mixer::MixFrames(std::span<float> sum, Channel& channel) {
    const Sample& sample = *channel.sample;
    const std::size_t frames = sample.Frames();
    const auto end = static_cast<double>(frames);
    const double step = channel.step;
    const float wanted[2] = {channel.wantedGains[0], channel.wantedGains[1]};
    float gains[2] = {channel.gains[0], channel.gains[1]};
    const bool easing = gains[0] != wanted[0] || gains[1] != wanted[1];
    double position = channel.position;
    bool ended = false;
    for (std::size_t i = 0; i < sum.size(); i += 2) {
        const auto frame = static_cast<std::size_t>(position);
        const std::size_t next = frame + 1 < frames ? frame + 1 : (channel.looped ? 0 : frame);
        const auto between = static_cast<float>(position - static_cast<double>(frame));
        const float left = std::lerp(sample.ValueAt(frame * Sides), sample.ValueAt(next * Sides), between);
        const float right =
            Sides == 1 ? left : std::lerp(sample.ValueAt(frame * Sides + 1), sample.ValueAt(next * Sides + 1), between);
        if (easing) {
            for (const std::size_t side : {0, 1}) gains[side] += (wanted[side] - gains[side]) * GainEasing;
        }
        sum[i] += gains[0] * left;
        sum[i + 1] += gains[1] * right;
        position += step;
        if (position < end) continue;
        position = std::fmod(position, end);
        if (!channel.looped) {
            ended = true;
            break;
        }
    }
    channel.position = position;
    std::ranges::copy(gains, channel.gains);
    if (ended) channel.sample = nullptr;
}

void Mixer::MixInto(std::span<float> sum, Channel& channel) {
    if (!channel.sample) return;
    if (channel.sample->Sides() == 1) {
        MixFrames<1>(sum, channel);
    } else {
        MixFrames<2>(sum, channel);
    }
    for (const std::size_t side : {0, 1}) {
        const float wanted = channel.wantedGains[side];
        if (std::abs(wanted - channel.gains[side]) < InaudibleGain) channel.gains[side] = wanted;
    }
}

void Mixer::RenderBlock(std::span<std::int16_t> output) {
    std::array<float, BlockValues> block{};
    const std::span<float> sum = std::span(block).first(output.size());
    const std::scoped_lock held(lock);
    if (music && !musicHeld) {
        music->Render(sum);
        for (float& value : sum) value *= musicGain;
    }
    for (Channel& channel : channels) MixInto(sum, channel);
    std::ranges::transform(sum, output.begin(), ToSampleValue);
}

void Mixer::Render(std::span<std::int16_t> output) {
    for (std::size_t done = 0; done < output.size(); done += BlockValues) {
        RenderBlock(output.subspan(done, std::min(BlockValues, output.size() - done)));
    }
}

}  // namespace host

// Mixes samples on a fixed number of channels, and one piece of music, into 16-bit stereo.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace host {

// 8-bit data are unsigned, 16-bit data signed and little-endian.
enum class SampleType { Mono8 = 1, Mono16, Stereo8, Stereo16 };

class Sample {
public:
    Sample(std::span<const std::uint8_t> bytes, SampleType type);

    std::size_t Frames() const { return values.size() / sides; }
    std::size_t Sides() const { return sides; }

    // From -1 to 1, by place: a frame's sides follow one another, left first.
    float ValueAt(std::size_t index) const { return values[index] / 32768.0f; }

private:
    std::size_t sides;
    std::vector<std::int16_t> values;
};

// Something that makes its own sound, on the audio thread.
class MusicStream {
public:
    virtual ~MusicStream() = default;

    // Fills left and right values in turn.
    virtual void Render(std::span<float> output) = 0;
};

struct Playback {
    static constexpr int FullVolume = 64;
    static constexpr int Left = -64, Right = 64;
    static constexpr int Surround = 128;  // from no direction: as loud on both sides as it can be on one

    int volume = FullVolume;
    int panning = 0;
    std::uint32_t rate = 0;  // the sample's frames a second
};

// `Render` runs on the audio thread and all else on the game's; the lock between them is held only briefly.
class Mixer {
public:
    explicit Mixer(int framesPerSecond) : rate(framesPerSecond) {}

    int Rate() const { return rate; }

    // The amplification, in percent, makes up for the room that so many channels must leave one another.
    void OpenChannels(int count, int amplification);

    // The sample must outlive its playing. Stopping or adjusting a channel that has finished does nothing.
    void Play(int channel, const Sample& sample, const Playback& playback, bool looped);
    void Adjust(int channel, const Playback& playback);
    void Stop(int channel);
    bool IsPlaying(int channel) const;

    // Once this returns, the previous stream is no longer in use. Null is silence.
    void SetMusic(MusicStream* stream);
    void SetMusicGain(float gain);
    void HoldMusic(bool held);

    void Render(std::span<std::int16_t> output);

private:
    struct Channel {
        const Sample* sample = nullptr;
        bool looped = false;
        double position = 0;  // in frames
        double step = 0;
        float gains[2] = {};
        float wantedGains[2] = {};
    };

    void Apply(Channel& channel, const Playback& playback) const;
    void RenderBlock(std::span<std::int16_t> output);
    static void MixInto(std::span<float> sum, Channel& channel);
    template <std::size_t Sides>
    static void MixFrames(std::span<float> sum, Channel& channel);

    const int rate;
    mutable std::mutex lock;
    std::vector<Channel> channels;
    float channelGain = 1;
    MusicStream* music = nullptr;
    float musicGain = 1;
    bool musicHeld = false;
};

}  // namespace host

// The software synthesiser, and the stream that plays timed MIDI events on it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/mixer.h"

namespace host {

struct MidiStreamEvent {
    static constexpr std::uint32_t TempoMark = 0x01000000;

    std::uint32_t DeltaTicks = 0;  // since the event before
    // A channel message as status | data1 << 8 | data2 << 16, or `TempoMark` | microseconds in a quarter note.
    std::uint32_t Event = 0;

    bool operator==(const MidiStreamEvent&) const = default;
};

// The path of the system's General MIDI sound font, if it has one.
std::optional<std::string> DefaultSoundFont();

class Synthesiser {
public:
    // Reads the whole font, so that playing never touches a file.
    Synthesiser(const std::string& soundFont, int framesPerSecond);
    ~Synthesiser();

    bool IsReady() const;
    int Rate() const { return rate; }

    void Reset();
    void Send(std::uint32_t message);
    void Render(std::span<float> output);

private:
    struct Library;

    std::unique_ptr<Library> library;
    int rate;
};

class MidiStream final : public MusicStream {
public:
    // Called on the audio thread when the events it last gave have been played; none end the stream.
    using Feeder = std::function<std::span<const MidiStreamEvent>()>;

    // The division, which is not 0, is that of a MIDI file's header.
    MidiStream(Synthesiser& target, std::uint16_t timeDivision, Feeder feeder);

    void Render(std::span<float> output) override;

private:
    double FramesPerTick() const;
    void PlayDueEvent();

    Synthesiser& synthesiser;
    std::uint16_t division;
    Feeder feed;
    std::span<const MidiStreamEvent> events;
    std::uint32_t tempo = 500000;
    double framesToEvent = 0;  // keeps its fraction, so that a long song does not drift
};

}  // namespace host

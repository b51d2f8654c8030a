#include "host/midi_stream.h"

#include <fluidsynth.h>

#include <algorithm>
#include <vector>

#include "host/files.h"

// Present when the synthesiser library was built with OpenMP.
extern "C" [[gnu::weak]] void omp_set_num_threads(int count);

namespace host {
namespace {

constexpr double SynthesiserGain = 1.0;
constexpr int MostVoices = 64;

// However a song is made, the audio thread is done with one block in bounded time.
constexpr int MostEventsInBlock = 512;

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;

// The library's own audio drivers and its remarks on standard error are not wanted.
Settings QuietSettings() {
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
    for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
    return {new_fluid_settings(), delete_fluid_settings};
}

}  // namespace

std::optional<std::string> DefaultSoundFont() {
    const Settings settings = QuietSettings();
    char* configured = nullptr;
    fluid_settings_getstr_default(settings.get(), "synth.default-soundfont", &configured);
    // The uncompressed font loads many times faster, where the system has one.
    for (const char* path : {"/usr/share/sounds/sf2/default-GM.sf2", configured != nullptr ? configured : ""}) {
        if (InputFile(path).IsOpen()) return path;
    }
    return {};
}

struct Synthesiser::Library {
    Settings settings = QuietSettings();
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

Synthesiser::Synthesiser(const std::string& soundFont, int framesPerSecond)
    : library(std::make_unique<Library>()), rate(framesPerSecond) {
    fluid_settings_t* settings = library->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fluid_settings_setnum(settings, "synth.gain", SynthesiserGain);
    fluid_settings_setint(settings, "synth.polyphony", MostVoices);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    // The threads that unpack a compressed font have nothing to do for a plain one, and would spin on every core.
    if (omp_set_num_threads != nullptr && soundFont.ends_with(".sf2")) omp_set_num_threads(1);
    library->synth.reset(new_fluid_synth(settings));
    if (IsReady() && fluid_synth_sfload(library->synth.get(), soundFont.c_str(), 1) == FLUID_FAILED)
        library->synth.reset();
}

Synthesiser::~Synthesiser() = default;

bool Synthesiser::IsReady() const { return library->synth != nullptr; }

void Synthesiser::Reset() {
    fluid_synth_system_reset(library->synth.get());
    // The last song's echo outlives the reset; half a second of it is thrown away so that it does not open the next.
    const int frames = rate / 2;
    std::vector<float> leftOver(2 * frames);
    Render(leftOver);
}

void Synthesiser::Send(std::uint32_t message) {
    enum Kind { NoteOff = 8, NoteOn, KeyPressure, Controller, Program, ChannelPressure, PitchBend };
    fluid_synth_t* synth = library->synth.get();
    const int channel = static_cast<int>(message & 15);
    const int first = static_cast<int>(message >> 8 & 0x7F), second = static_cast<int>(message >> 16 & 0x7F);
    switch (message >> 4 & 15) {
        case NoteOff: fluid_synth_noteoff(synth, channel, first); break;
        case NoteOn: fluid_synth_noteon(synth, channel, first, second); break;
        case KeyPressure: fluid_synth_key_pressure(synth, channel, first, second); break;
        case Controller: fluid_synth_cc(synth, channel, first, second); break;
        case Program: fluid_synth_program_change(synth, channel, first); break;
        case ChannelPressure: fluid_synth_channel_pressure(synth, channel, first); break;
        case PitchBend: fluid_synth_pitch_bend(synth, channel, second << 7 | first); break;
        default: break;
    }
}

void Synthesiser::Render(std::span<float> output) {
    fluid_synth_write_float(library->synth.get(), static_cast<int>(output.size() / 2), output.data(), 0, 2,
                            output.data(), 1, 2);
}

MidiStream::MidiStream(Synthesiser& target, std::uint16_t timeDivision, Feeder feeder)
    : synthesiser(target), division(timeDivision), feed(std::move(feeder)), events(feed()) {
    synthesiser.Reset();
    if (!events.empty()) framesToEvent = events.front().DeltaTicks * FramesPerTick();
}

double MidiStream::FramesPerTick() const {
    // With its top bit set, the division holds minus the film frames in a second, and the ticks in one of those.
    const int filmRate = -static_cast<std::int8_t>(division >> 8);
    if (filmRate > 0) return static_cast<double>(synthesiser.Rate()) / (filmRate * std::max(division & 0xFF, 1));
    return tempo * 1e-6 * synthesiser.Rate() / division;
}

void MidiStream::PlayDueEvent() {
    const std::uint32_t event = events.front().Event;
    if (event & MidiStreamEvent::TempoMark) {
        tempo = event & ~MidiStreamEvent::TempoMark;
    } else {
        synthesiser.Send(event);
    }
    events = events.size() > 1 ? events.subspan(1) : feed();
    if (!events.empty()) framesToEvent += events.front().DeltaTicks * FramesPerTick();
}

void MidiStream::Render(std::span<float> output) {
    for (int played = 0; !events.empty() && played < MostEventsInBlock; ++played) {
        const auto frames = static_cast<std::size_t>(std::min(framesToEvent, static_cast<double>(output.size() / 2)));
        if (frames > 0) synthesiser.Render(output.first(2 * frames));
        framesToEvent -= static_cast<double>(frames);
        output = output.subspan(2 * frames);
        if (output.empty()) return;
        PlayDueEvent();
    }
    synthesiser.Render(output);
}

}  // namespace host

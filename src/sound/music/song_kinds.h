// The two ways a song reaches the mixer: as MIDI events for the synthesiser, or as a tracker module.
#pragma once

#include "host/midi_stream.h"
#include "host/module_player.h"
#include "sound/music/midi_score.h"
#include "sound/music/songs.h"

// Made from a MIDI file or a MUS score alike.
class MidiStreamSong final : public MusicSong {
public:
    MidiStreamSong(MidiScore converted, host::Synthesiser& device, host::Mixer& output)
        : score(std::move(converted)), synthesiser(device), mixer(output) {}
    ~MidiStreamSong() override { Halt(); }

    bool Start(bool looping) override;
    void Halt() override;
    void Hold() override;
    void Continue() override;
    void ApplyVolume(float volume) override { mixer.SetMusicGain(volume); }
    bool UsesMidiDevice() const override { return true; }

private:
    std::span<const host::MidiStreamEvent> QueueNextBuffer();

    const MidiScore score;
    host::Synthesiser& synthesiser;
    host::Mixer& mixer;
    std::optional<host::MidiStream> stream;

    // The audio thread's, while the mixer has the stream.
    std::size_t Current = 0;  // the next buffer to send
    bool Looping = false;
};

class TrackerSong final : public MusicSong {
public:
    TrackerSong(ByteSpan data, host::Mixer& output);
    ~TrackerSong() override { Halt(); }

    bool Loaded() const { return player.IsLoaded(); }

    bool Start(bool looping) override;
    void Halt() override;
    void ApplyVolume(float volume) override;
    bool UsesMidiDevice() const override { return false; }

private:
    host::ModulePlayer player;
    host::Mixer& mixer;
    bool Playing = false;
};

/*
 * Gives the mixer its source of music and takes it back. A MIDI song wraps its converted buffers
 * in a stream that asks for them one by one on the audio thread, while a tracker song hands over
 * its player directly. Either way Halt withdraws the source before it is destroyed, and the
 * destructors rely on that.
 */
#include "sound/music/song_kinds.h"

#include <utility>

#include "core/console/print.h"

bool MidiStreamSong::Start(bool looping) {
    if (!synthesiser.IsReady()) {
        C_PrintHighlighted("An error occured while %s:\n", "opening MIDI stream");
        C_Print("The sound font could not be loaded.\n");
        return false;
    }
    C_DevPrint("MIDI uses instruments:\n");
    for (int program = 0; program < std::ssize(score.usedPrograms); ++program) {
        if (score.usedPrograms[program]) C_DevPrint(" %d", program);
    }
    C_DevPrint("\n");

    // A score of zero length is not looped, as it would begin again without any time passing.
    Looping = looping && score.length > 0;
    // Reset before SetMusic, which hands the position to the audio thread.
    Current = 0;
    mixer.SetMusic(&stream.emplace(synthesiser, score.division, [this] { return QueueNextBuffer(); }));
    return true;
}

std::span<const host::MidiStreamEvent> MidiStreamSong::QueueNextBuffer() {
    constexpr int MiddleC = 60;
    if (Current == score.buffers.size()) {
        if (!Looping) return {};
        for (int channel = 0; channel < MidiChannels; ++channel) {
            synthesiser.Send(MidiMessage(MidiNoteOff | channel, MiddleC, MidiReleaseVelocity));
        }
        Current = 0;
    }
    return score.buffers[Current++];
}

void MidiStreamSong::Halt() {
    // A song that was never started leaves the mixer's present music alone.
    if (stream) mixer.SetMusic(nullptr);
    stream.reset();
}

void MidiStreamSong::Hold() {
    if (stream) mixer.HoldMusic(true);
}

void MidiStreamSong::Continue() {
    if (stream) mixer.HoldMusic(false);
}

TrackerSong::TrackerSong(ByteSpan data, host::Mixer& output) : player(data, output.Rate()), mixer(output) {
    if (!Loaded()) C_Print("MIDAS failed to load song:\n%s\n", player.WhyNot().c_str());
}

bool TrackerSong::Start(bool looping) {
    player.Rewind(looping);
    mixer.SetMusic(&player);
    return Playing = true;
}

void TrackerSong::Halt() {
    // A second call, such as the destructor's after I_EndSong, must not take away another song's
    // music.
    if (std::exchange(Playing, false)) mixer.SetMusic(nullptr);
}

void TrackerSong::ApplyVolume(float volume) {
    // Brings a module at the default level near to a MIDI song at its own.
    constexpr float Amplification = 5;
    mixer.SetMusicGain(volume * Amplification);
}

/*
 * Creates songs from raw data, starts and ends them, and keeps their volume in step with the
 * settings. I_InitMusic must run once the mixer exists; after that I_CreateSong picks the kind and
 * I_StartSong makes the song current. The shared `Music` state remembers the current song without
 * owning it, so that changes of volume or device can reach it while it plays.
 */
#include "sound/music/songs.h"

#include <algorithm>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/exit_functions.h"
#include "sound/music/music.h"
#include "sound/music/song_kinds.h"
#include "sound/output.h"

namespace {

constexpr int MidiMapper = -1;  // stands for whichever device there is

struct MusicOutput {
    bool initialised = false;
    bool MusicOff = true;
    std::optional<std::string> soundFont;  // with one, there is one MIDI device
    std::optional<host::Synthesiser> synthesiser;
    int MidiDeviceId = MidiMapper;
    float MidiVolume = 0;
    int ModuleVolume = 0;
    // Not owned. A song has to pass through I_EndSong before it is destroyed, or this pointer
    // dangles.
    MusicSong* CurrentSong = nullptr;
    bool looping = false;

    int DeviceCount() const { return soundFont ? 1 : 0; }
} Music;

void ApplyVolumeTo(MusicSong* song) {
    constexpr float NominalModuleLevel = 64;
    if (song == nullptr) return;
    // A module level of 64 gives 1 and 32 gives 0.5; MidiVolume is already between 0 and 1.
    song->ApplyVolume(song->UsesMidiDevice() ? Music.MidiVolume : Music.ModuleVolume / NominalModuleLevel);
}

void I_ApplyMidiVolume(float volume) {
    Music.MidiVolume = volume > 0 ? std::min(volume, 1.0f) : 0;
    ApplyVolumeTo(Music.CurrentSong);
}

// Does nothing until I_InitMusic has set `initialised`; I_InitMusic then calls it to check
// whatever value was set before. A real change of device restarts the current song from its
// beginning.
void SelectMidiDevice(FConsoleVariable& choice) {
    if (!Music.initialised) return;
    // Without a sound font the device count is 0, so even device 0 is refused and the choice falls
    // back to -1.
    if (choice.Int() >= Music.DeviceCount() || choice.Number() < MidiMapper) {
        C_Print("ID out of range. Using MIDI mapper.\n");
        return choice.SetInt(MidiMapper);
    }
    const int device = choice.Number() < 0 ? MidiMapper : choice.Int();
    if (device == Music.MidiDeviceId) return;
    Music.MidiDeviceId = device;
    I_StartSong(Music.CurrentSong, Music.looping);
}

FConsoleVariable snd_midivolume("snd_midivolume", "0.5", CVF_CONFIG,
                                [](FConsoleVariable& self) { I_ApplyMidiVolume(self.Number()); });
FConsoleVariable snd_mididevice("snd_mididevice", "-1", CVF_CONFIG, SelectMidiDevice);

const ConsoleCommand listDevicesCommand("snd_listmididevices", [] {
    if (Music.DeviceCount() == 0) {
        C_Print("No MIDI devices installed.\n");
        return;
    }
    C_Print("-1. MIDI Mapper\n");
    C_Print("% 2d. %s\n", 0, "Software synthesiser");
});

void I_CloseMusic() {
    // Music ends before the synthesiser goes, since each MidiStreamSong holds a reference to it.
    S_EndMusic();
    Music.synthesiser.reset();
    Music.MusicOff = true;
}

std::unique_ptr<MusicSong> MidiSongOf(std::optional<MidiScore> score) {
    if (!score || score->buffers.empty()) return nullptr;
    // Made for the first MIDI song and shared by later ones. I_CreateSong has already checked that
    // there is a sound font and that music is on.
    if (!Music.synthesiser) Music.synthesiser.emplace(*Music.soundFont, I_Mixer()->Rate());
    return std::make_unique<MidiStreamSong>(std::move(*score), *Music.synthesiser, *I_Mixer());
}

}  // namespace

void I_InitMusic() {
    C_Print("I_InitMusic\n");
    if (I_Mixer() != nullptr) Music.soundFont = host::DefaultSoundFont();
    // SelectMidiDevice returns at once without this flag, and it counts devices by the sound font
    // found above.
    Music.initialised = true;
    SelectMidiDevice(snd_mididevice);
    I_ApplyMidiVolume(snd_midivolume.Number());
    Music.MusicOff = I_Mixer() == nullptr || CommandLine.HasSwitch("-nomusic");
    if (!Music.MusicOff && !Music.soundFont) {
        C_Print("MIDI music needs a General MIDI sound font: install one such as timgm6mb-soundfont.\n");
    }
    I_AddExitFunction(I_CloseMusic);
}

std::unique_ptr<MusicSong> I_CreateSong(ByteSpan data) {
    if (Music.MusicOff) return nullptr;
    const bool isMus = TextOf(data).starts_with("MUS\x1A");
    if (isMus || TextOf(data).starts_with("MThd")) {
        if (Music.DeviceCount() == 0) return nullptr;
        return MidiSongOf(isMus ? I_ConvertMusData(data) : I_ConvertMidiFile(data));
    }
    // With effects off, MIDI songs can still play but modules cannot, so this test comes after the
    // MIDI branch.
    if (SoundKitOff) return nullptr;
    auto song = std::make_unique<TrackerSong>(data, *I_Mixer());
    return song->Loaded() ? std::move(song) : nullptr;
}

void I_StartSong(MusicSong* song, bool looping) {
    if (song == nullptr) return;
    // Halting first lets the same song be started again, as SelectMidiDevice does. The volume is
    // set before Start so that the first notes have the right level.
    song->Halt();
    ApplyVolumeTo(song);
    Music.looping = looping;
    Music.CurrentSong = song->Start(looping) ? song : nullptr;
}

void I_EndSong(MusicSong* song) {
    if (song != nullptr) song->Halt();
    // Ending a song that is not current leaves the current one registered.
    if (song == Music.CurrentSong) Music.CurrentSong = nullptr;
}

void I_HoldSong(MusicSong* song) {
    if (song != nullptr) song->Hold();
}

void I_ContinueSong(MusicSong* song) {
    if (song != nullptr) song->Continue();
}

void I_ApplyModuleVolume(int level) {
    constexpr int IgnoredLevel = 127;
    // Level 127 leaves the former volume in force.
    if (level == IgnoredLevel) return;
    Music.ModuleVolume = level;
    ApplyVolumeTo(Music.CurrentSong);
}

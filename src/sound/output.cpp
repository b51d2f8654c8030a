/*
 * Opens the audio device and plays effects on numbered channels of its mixer, which music shares.
 * I_InitSound decides what is switched off, opens the output and only then starts music, which
 * asks I_Mixer whether there is a device. Once it has run, a false SoundKitOff implies that
 * `Output` exists, so the effect routines test the flag before they touch the mixer.
 */
#include "sound/output.h"

#include <algorithm>
#include <cmath>

#include "core/config/command_line.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/exit_functions.h"
#include "core/math/convert.h"
#include "core/text/strings.h"
#include "host/audio_device.h"
#include "host/message_box.h"
#include "host/mixer.h"
#include "sound/music/songs.h"
#include "sound/sound_table.h"

FConsoleVariable snd_samplerate("snd_samplerate", "44100", CVF_CONFIG);
FConsoleVariable snd_pitched("snd_pitched", "0", CVF_CONFIG);

namespace {

constexpr int LowestRate = 8000, HighestRate = 96000;

// The device is built on the mixer, so the mixer is declared first; destruction runs in reverse
// and closes the device before its mixer goes.
struct AudioOutput {
    host::Mixer mixer{std::clamp(snd_samplerate.Int(), LowestRate, HighestRate)};
    host::AudioDevice device{mixer};
};

// Voice n, whose handle is n + 1, plays on the mixer's channel n.
struct EffectVoice {
    // Kept so that I_AdjustEffect can work out the playback rate again.
    int SoundIndex = NoSound;
};

std::unique_ptr<AudioOutput> Output;
std::vector<EffectVoice> EffectVoices;
long double EffectVolumeFactor = 0;

// Returns true to try again.
bool UserWantsRetry(const std::string& reason) {
    enum Choice { Retry, GoWithout, Quit };
    constexpr const char* Buttons[] = {"Retry", "No Sound", "Quit"};
    const std::string text = Format(
        "MIDAS could not be initialized.\n(Reason: %s.)\n\n"
        "If another program is using the sound card, you can try stopping it and clicking \"Retry.\"\n\n"
        "Otherwise, you can either click \"No Sound\" to use Brask without sound or click \"Quit\" if you don't really "
        "want to play Brask.",
        reason.c_str());
    const std::optional<int> choice = host::AskAboutError("MIDAS Initialization Error", text.c_str(), Buttons);
    // With no answer from the message box, the reason goes to the console and the game carries on
    // without sound.
    if (!choice) C_Print("MIDAS could not be initialized.\n(Reason: %s.)\n", reason.c_str());
    if (choice == Quit) I_Exit(0);
    return choice && choice != GoWithout;
}

void I_CloseSoundKit() {
    Output.reset();
    SoundKitOff = true;
}

void OpenOutput() {
    do {
        // The failed device is closed before the next attempt, because make_unique would otherwise
        // open a second one beside it.
        Output.reset();
        Output = std::make_unique<AudioOutput>();
    } while (!Output->device.IsOpen() && !SoundKitOff && UserWantsRetry(Output->device.WhyNot()));
    if (Output->device.IsOpen()) {
        I_AddExitFunction(I_CloseSoundKit);
    } else {
        // Dropping the output makes I_Mixer return null, which turns music off as well.
        I_CloseSoundKit();
    }
}

// At level 15 a volume of 255 is scaled to 256 and becomes 64 after the division. Separations 0,
// 128 and 255 give pannings -64, 0 and 63 before clamping. With snd_pitched on, pitch 64 halves
// the rate: 64 * 11025 / 128 is 5512.
host::Playback PlaybackOf(int sound, const EffectMix& mix) {
    using host::Playback;
    const int volume = FloatToInt(static_cast<double>(mix.volume * EffectVolumeFactor)) / 4;
    const std::uint32_t rate = SoundTable[sound].Rate;
    return {.volume = std::clamp(volume, 0, Playback::FullVolume),
            .panning = std::clamp((mix.separation - EffectMix::Centre) / 2, Playback::Left, Playback::Right),
            .rate = snd_pitched.IsOn() ? mix.pitch * rate / EffectMix::OwnPitch : rate};
}

bool IsVoice(int voice) { return !SoundKitOff && voice != NoVoice; }

}  // namespace

void I_InitSound() {
    const bool silent = CommandLine.HasSwitch("-nosound");
    // Set before OpenOutput, which asks the user about a failure only when effects are wanted.
    SoundKitOff = silent || CommandLine.HasSwitch("-nosfx");
    if (!SoundKitOff) C_Print("I_InitSound: Initializing MIDAS\n");
    // MIDI songs need the device even when effects are off.
    if (!silent) OpenOutput();
    I_InitMusic();
    C_Print("I_InitSound: sound module ready\n");
}

host::Mixer* I_Mixer() { return Output ? &Output->mixer : nullptr; }

void I_AllocEffectVoices(int count) {
    constexpr double AmplificationScale = 144;
    if (SoundKitOff) return;
    EffectVoices.assign(count, {});
    // The logarithm needs a count of at least 1: one channel gives 0, eight give about 299.
    Output->mixer.OpenChannels(count, FloatToInt(std::log(count) * AmplificationScale));
}

void I_EffectVolumeFactor(int level) {
    constexpr long double NominalLevel = 15;
    // Level 0 silences effects. Those already playing keep their volume until they are next
    // adjusted.
    EffectVolumeFactor = level / NominalLevel * 256 / 255;
}

int I_PlayEffect(int sound, const EffectMix& mix, int channel, bool looping) {
    if (SoundKitOff) return NoVoice;
    host::Playback playback = PlaybackOf(sound, mix);
    if (mix.separation < 0) playback.panning = host::Playback::Surround;
    // The sound must have been loaded and the channel must be below the count given to
    // I_AllocEffectVoices, as neither is checked here.
    Output->mixer.Play(channel, *SoundTable[sound].Data, playback, looping);
    EffectVoices[channel].SoundIndex = sound;
    return channel + 1;
}

void I_AdjustEffect(int voice, const EffectMix& mix) {
    if (IsVoice(voice)) Output->mixer.Adjust(voice - 1, PlaybackOf(EffectVoices[voice - 1].SoundIndex, mix));
}

void I_HaltEffect(int voice) {
    if (IsVoice(voice)) Output->mixer.Stop(voice - 1);
}

// A handle names the channel, not one playing of a sound, so an old handle also reports a newer
// sound on that channel.
bool I_EffectActive(int voice) { return IsVoice(voice) && Output->mixer.IsPlaying(voice - 1); }

// The machine's side of sound: the audio device and the voices that effects play on.
#pragma once

namespace host {
class Mixer;
}

// Opens the audio device for effects and music, and registers their exit functions.
void I_InitSound();

// Null while there is no audio device.
host::Mixer* I_Mixer();

// While set, effects and tracker modules are silent, and all the routines below do nothing.
inline bool SoundKitOff = true;

// How an effect sounds, in the channels' terms.
struct EffectMix {
    static constexpr int Centre = 128;
    static constexpr int AllAround = -1;
    static constexpr int OwnPitch = 128;

    int volume = 0;           // to 255
    int separation = Centre;  // 0 is left, 255 right; a negative one at the start is all around
    int pitch = OwnPitch;
};

constexpr int NoVoice = 0;

void I_AllocEffectVoices(int count);
void I_EffectVolumeFactor(int level);

// Turns the sound's lump into a sample, once. A missing or bad lump is replaced by "dsempty".
void I_EnsureEffectLoaded(int sound);

// Plays a loaded sound on the voice of that channel, and returns the voice's handle.
int I_PlayEffect(int sound, const EffectMix& mix, int channel, bool looping);
void I_AdjustEffect(int voice, const EffectMix& mix);
void I_HaltEffect(int voice);
bool I_EffectActive(int voice);

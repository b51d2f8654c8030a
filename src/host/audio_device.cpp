#include "host/audio_device.h"

#include <SDL.h>

#include <bit>

#include "host/mixer.h"

namespace host {
namespace {

// A buffer lasts at most a 64th of a second, so that an effect is heard within about 30 ms.
constexpr unsigned LeastBuffersPerSecond = 64;

}  // namespace

void AudioDevice::FillBuffer(void* self, std::uint8_t* bytes, int count) {
    AudioDevice& output = *static_cast<AudioDevice*>(self);
    output.playing = true;
    output.mixer.Render({reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)});
}

// As it starts, the audio thread reads SDL's list of hints, which has no lock; opening the window adds to that list.
void AudioDevice::AwaitFirstBuffer() const {
    constexpr int MostMilliseconds = 250;
    for (int waited = 0; !playing && waited < MostMilliseconds; ++waited) SDL_Delay(1);
}

AudioDevice::AudioDevice(Mixer& source) : mixer(source), driverStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.Rate();
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(std::bit_floor(mixer.Rate() / LeastBuffersPerSecond));
    wanted.callback = FillBuffer;
    wanted.userdata = this;
    if (driverStarted) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (IsOpen()) {
        SDL_PauseAudioDevice(device, 0);
        AwaitFirstBuffer();
    } else {
        error = SDL_GetError();
    }
}

AudioDevice::~AudioDevice() {
    if (IsOpen()) SDL_CloseAudioDevice(device);
    if (driverStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace host

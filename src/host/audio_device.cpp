#include "host/audio_device.h"

#include <SDL.h>

#include <bit>

#include "host/mixer.h"

namespace host {
namespace {

// A buffer lasts at most a 64th of a second, so that an effect is heard within about 30 ms.
constexpr unsigned LeastBuffersPerSecond = 64;

void FillBuffer(void* mixer, Uint8* bytes, int count) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)});
}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) : driverStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.Rate();
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(std::bit_floor(mixer.Rate() / LeastBuffersPerSecond));
    wanted.callback = FillBuffer;
    wanted.userdata = &mixer;
    if (driverStarted) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (IsOpen()) {
        SDL_PauseAudioDevice(device, 0);
    } else {
        error = SDL_GetError();
    }
}

AudioDevice::~AudioDevice() {
    if (IsOpen()) SDL_CloseAudioDevice(device);
    if (driverStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace host

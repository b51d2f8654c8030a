// The machine's audio output, which plays a mixer on a thread of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace host {

class Mixer;

class AudioDevice {
public:
    explicit AudioDevice(Mixer& source);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return device != 0; }
    const std::string& WhyNot() const { return error; }

private:
    static void FillBuffer(void* self, std::uint8_t* bytes, int count);
    void AwaitFirstBuffer() const;

    Mixer& mixer;
    std::atomic<bool> playing = false;
    bool driverStarted = false;
    std::uint32_t device = 0;
    std::string error;
};

}  // namespace host

// The machine's audio output, which plays a mixer on a thread of its own.
#pragma once

#include <cstdint>
#include <string>

namespace host {

class Mixer;

class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return device != 0; }
    const std::string& WhyNot() const { return error; }

private:
    bool driverStarted = false;
    std::uint32_t device = 0;
    std::string error;
};

}  // namespace host

// Plays a tracker module.
#pragma once

#include <memory>
#include <string>

#include "host/mixer.h"

struct openmpt_module;

namespace host {

class ModulePlayer final : public MusicStream {
public:
    ModulePlayer(std::span<const std::uint8_t> bytes, int framesPerSecond);
    ~ModulePlayer() override;
    // The destructor destroys the module, so a copy would destroy it a second time.
    ModulePlayer(const ModulePlayer&) = delete;
    ModulePlayer& operator=(const ModulePlayer&) = delete;

    bool IsLoaded() const { return loaded != nullptr; }
    // Stays empty when the library gave no message.
    const std::string& WhyNot() const { return error; }

    // Not while a mixer has it.
    void Rewind(bool looping);

    void Render(std::span<float> output) override;

private:
    // Owned by the player, and null when the bytes could not be loaded.
    openmpt_module* loaded = nullptr;
    std::string error;
    int rate;
};

}  // namespace host

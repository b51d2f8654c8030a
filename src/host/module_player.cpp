/*
 * Plays a module through libopenmpt: the constructor parses the bytes, and Render pulls stereo
 * frames at the rate given there.
 */
#include "host/module_player.h"

#include <libopenmpt/libopenmpt.h>

#include <algorithm>

namespace host {

ModulePlayer::ModulePlayer(std::span<const std::uint8_t> bytes, int framesPerSecond) : rate(framesPerSecond) {
    const char* message = nullptr;
    loaded = openmpt_module_create_from_memory2(bytes.data(), bytes.size(), openmpt_log_func_silent, nullptr,
                                                openmpt_error_func_store, nullptr, nullptr, &message, nullptr);
    if (message != nullptr) error = message;
    openmpt_free_string(message);
}

ModulePlayer::~ModulePlayer() {
    if (IsLoaded()) openmpt_module_destroy(loaded);
}

void ModulePlayer::Rewind(bool looping) {
    constexpr int ForEver = -1;
    // The library counts repeats after the first playing, so 0 plays the song once.
    openmpt_module_set_repeat_count(loaded, looping ? ForEver : 0);
    openmpt_module_set_position_seconds(loaded, 0);
}

void ModulePlayer::Render(std::span<float> output) {
    const std::size_t frames =
        openmpt_module_read_interleaved_float_stereo(loaded, rate, output.size() / 2, output.data());
    // Fewer frames come back once the song ends. With room for 512 values and 200 frames read,
    // values 400 to 511 become silence.
    std::ranges::fill(output.subspan(2 * frames), 0.0f);
}

}  // namespace host

// The two formats of sound lumps: raw 8-bit samples behind a short header, and RIFF WAVE.
#pragma once

#include <optional>

#include "core/files/bytes.h"
#include "host/mixer.h"

struct SoundLump {
    ByteSpan data;  // inside the lump
    host::SampleType type = host::SampleType::Mono8;
    std::uint32_t rate = 0;
    std::uint32_t frames = 0;
};

// Nothing for a lump that cannot be played; the fault is printed with the sound's name.
std::optional<SoundLump> ReadSoundLump(ByteSpan lump, const char* name);

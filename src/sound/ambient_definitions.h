// What the ambient sound things play, as SNDINFO defines it.
#pragma once

#include <array>
#include <string>

struct AmbientDef {
    enum class Timing { Unknown, Random, Periodic, Continuous };

    Timing Type = Timing::Unknown;
    int PeriodMin = 0;  // tics
    int PeriodMax = 0;
    float Volume = 0;
    float Attenuation = 0;  // as `SoundRequest::factor`
    std::string Sound;      // empty for none
};

inline std::array<AmbientDef, 256> AmbientDefs;

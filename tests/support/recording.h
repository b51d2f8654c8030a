// Stereo sound as it leaves the mixer, and the measurements that tests take of it.
#pragma once

#include <string_view>
#include <vector>

#include "host/mixer.h"

constexpr int RecordingRate = 44100;

enum class Ear { Left, Right };

// Times are in seconds; a stretch is cut at the end of the recording.
struct Recording {
    std::vector<std::int16_t> values;

    // The mixer must run at `RecordingRate`.
    static Recording Of(host::Mixer& mixer, double seconds);
    static Recording FromBytes(std::string_view bytes);

    Recording Stretch(double from, double to) const;

    // The root mean square, with 1 for the loudest possible value.
    double Level(Ear ear = Ear::Left) const;
    double Pitch() const;  // of a plain tone

    // Of the first and the last value that is not all but silent; -1 for none.
    double Onset() const;
    double End() const;
};

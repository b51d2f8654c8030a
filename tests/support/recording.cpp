/*
 * Renders sound from the mixer, or reads it from bytes, and measures its loudness, pitch,
 * beginning and end. The values of the two ears alternate, so a moment in seconds must map to an
 * even index.
 */
#include "support/recording.h"

#include <algorithm>
#include <cmath>

#include "core/files/bytes.h"

namespace {

constexpr double ValuesInSecond = 2.0 * RecordingRate;

// Rounding down before doubling keeps the index even; the other order could land on the second
// ear.
std::size_t IndexAt(double seconds) { return 2 * static_cast<std::size_t>(seconds * RecordingRate); }
bool IsAudible(std::int16_t value) { return std::abs(value) > 40; }

}  // namespace

Recording Recording::Of(host::Mixer& mixer, double seconds) {
    Recording recording{std::vector<std::int16_t>(IndexAt(seconds))};
    mixer.Render(recording.values);
    return recording;
}

Recording Recording::FromBytes(std::string_view bytes) {
    Recording recording;
    for (ByteReader in(BytesOf(bytes)); in.Remaining() >= 2;) recording.values.push_back(in.SignedLE16());
    return recording;
}

Recording Recording::Stretch(double from, double to) const {
    const auto at = [&](double seconds) { return values.begin() + std::min(IndexAt(seconds), values.size()); };
    return {{at(from), at(to)}};
}

double Recording::Level(Ear ear) const {
    double sum = 0;
    for (std::size_t i = static_cast<std::size_t>(ear); i < values.size(); i += 2) sum += values[i] * values[i];
    // The sum covers one ear, half of the values, hence the 2. A full-scale square wave gives 1, a
    // sine about 0.71.
    return std::sqrt(2 * sum / values.size()) / INT16_MAX;
}

double Recording::Pitch() const {
    int rises = 0;
    // A plain tone rises through zero once a period, so 440 rises in one second mean 440 Hz.
    for (std::size_t i = 2; i < values.size(); i += 2) rises += values[i - 2] < 0 && values[i] >= 0;
    return rises * ValuesInSecond / values.size();
}

double Recording::Onset() const {
    const auto first = std::ranges::find_if(values, IsAudible);
    return first == values.end() ? -1 : (first - values.begin()) / ValuesInSecond;
}

double Recording::End() const {
    const auto last = std::find_if(values.rbegin(), values.rend(), IsAudible);
    return last == values.rend() ? -1 : (values.rend() - last) / ValuesInSecond;
}

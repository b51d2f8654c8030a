/*
 * Collects events into stream buffers of limited size and decodes the variable-length numbers of
 * the music formats.
 */
#include "sound/music/midi_score.h"

#include <utility>

void I_AddStreamEvent(MidiScore& score, std::uint32_t time, std::uint32_t event) {
    constexpr std::size_t BufferBytes = 0x8000, EventBytes = 12, EventsInBuffer = BufferBytes / EventBytes;
    if (score.buffers.empty() || score.buffers.back().size() == EventsInBuffer) score.buffers.emplace_back();
    // Stores the gap since the previous event and moves the length on: time 100 after 60 gives 40.
    score.buffers.back().push_back({time - std::exchange(score.length, time), event});

    const bool isTempo = (event & host::MidiStreamEvent::TempoMark) != 0;
    // A tempo is excluded because its low byte could look like a program change.
    if (!isTempo && (event & 0xF0) == MidiProgramChange) score.usedPrograms.set(event >> 8 & 0x7F);
}

std::uint32_t ReadVariableLength(ByteReader& in) {
    constexpr int MostBytes = 4;
    std::uint32_t value = 0;
    for (int count = 0; count < MostBytes; ++count) {
        const std::uint8_t byte = in.U8();
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80)) return value;
    }
    in.Fail();
    return 0;
}

// Reads a standard MIDI file, merging its tracks into one stream.

#include <queue>

#include "core/console/print.h"
#include "sound/music/midi_score.h"

namespace {

constexpr std::size_t TagBytes = 4;
constexpr std::uint8_t SysEx = 0xF0, SysExContinued = 0xF7, Meta = 0xFF;
constexpr std::uint8_t MetaEndOfTrack = 0x2F, MetaTempo = 0x51;

struct MidiTrackState {
    ByteReader bytes;
    // Counted in ticks from the start of the song, so that the tracks can be compared with one
    // another.
    std::uint32_t NextTime = 0;
    std::uint8_t RunningStatus = 0;

    bool Ended() const { return bytes.AtEnd(); }
};

// A track may run out of bytes between two events, but not hold a number that is too long.
bool ReadDelay(MidiTrackState& track) {
    const std::size_t remaining = track.bytes.Remaining();
    track.NextTime += ReadVariableLength(track.bytes);
    // A delay has at most four bytes. If that many were left, a failure means the number was too
    // long; with fewer, the track just ended.
    return !track.bytes.Failed() || remaining < sizeof(std::uint32_t);
}

bool I_ReadMidiHeader(ByteReader file, MidiScore& score, std::vector<MidiTrackState>& tracks) {
    if (file.FixedText(TagBytes) != "MThd") return false;
    // Reading through the declared length passes over extra header bytes, so the first track is
    // found after a longer header as well.
    ByteReader header(file.Bytes(file.BE32()));
    header.Skip(sizeof(std::uint16_t));  // the format
    tracks.resize(header.BE16());
    score.division = header.BE16();
    if (header.Failed() || score.division == 0) return false;
    for (MidiTrackState& track : tracks) {
        if (file.FixedText(TagBytes) != "MTrk") return false;
        track.bytes = ByteReader(file.Bytes(file.BE32()));
        // The first delay is read here because the merge needs a due time for every track before
        // it starts.
        if (file.Failed() || !ReadDelay(track)) return false;
    }
    return true;
}

bool ReadMetaEvent(MidiTrackState& track, MidiScore& score) {
    const std::uint8_t type = track.bytes.U8();
    // Cutting out the declared length steps over the whole event, whatever its type, and keeps a
    // tempo from reading beyond its own data.
    ByteReader data(track.bytes.Bytes(ReadVariableLength(track.bytes)));
    // Drops whatever follows the end mark, so the track is not queued again.
    if (type == MetaEndOfTrack) track.bytes.Seek(track.bytes.Size());
    if (type == MetaTempo) {
        // Read in a statement of its own, because the operands of `|` have no fixed order of
        // evaluation. The bytes 07 A1 20 give 0x07A120, or 500000.
        const std::uint32_t high = data.U8();
        I_AddStreamEvent(score, track.NextTime, host::MidiStreamEvent::TempoMark | high << 16 | data.BE16());
    }
    return !data.Failed();
}

// `first` is the status, or with a running status the first data byte.
bool ReadChannelMessage(MidiTrackState& track, MidiScore& score, std::uint8_t first) {
    const bool isStatus = (first & 0x80) != 0;
    if (isStatus) track.RunningStatus = first;
    const int kind = track.RunningStatus & 0xF0;
    // After 90 3C 40, the bytes 3E 40 are a second note-on: 3E has its top bit clear, so it is
    // taken as the first data byte under the remembered status.
    const int data1 = isStatus ? track.bytes.U8() : first;
    // Program changes and channel pressure have a single data byte; reading a second would swallow
    // the next delay.
    const int data2 = kind == MidiProgramChange || kind == MidiChannelPressure ? 0 : track.bytes.U8();
    I_AddStreamEvent(score, track.NextTime, MidiMessage(track.RunningStatus, data1, data2));
    // Still 0 if a track starts with a data byte, which has no status to refer to.
    return track.RunningStatus != 0;
}

bool I_ReadTrackEvent(MidiTrackState& track, MidiScore& score) {
    const std::uint8_t first = track.bytes.U8();
    if (first == SysEx || first == SysExContinued) {
        track.bytes.Skip(ReadVariableLength(track.bytes));
        C_Print("NOTE: Ignoring SysEx for now.\n");
    } else if (first == Meta) {
        if (!ReadMetaEvent(track, score)) return false;
    } else if (first > SysEx || !ReadChannelMessage(track, score, first)) {
        // Reached by the status bytes F1 to FE other than F7, and by a data byte without a running
        // status.
        return false;
    }
    return !track.bytes.Failed() && ReadDelay(track);
}

bool I_MergeMidiTracks(std::vector<MidiTrackState>& tracks, MidiScore& score) {
    using Due = std::pair<std::uint32_t, MidiTrackState*>;  // on a tie, the earlier track comes first
    // With `std::greater` the earliest time is on top. Ties are settled by the address of the
    // track, so `tracks` must not be resized while the queue is in use.
    std::priority_queue<Due, std::vector<Due>, std::greater<>> due;
    for (MidiTrackState& track : tracks) {
        if (!track.Ended()) due.emplace(track.NextTime, &track);
    }
    while (!due.empty()) {
        MidiTrackState& track = *due.top().second;
        // Taken out before the event is read, since reading moves NextTime on; the track is then
        // queued again under its new time.
        due.pop();
        if (!I_ReadTrackEvent(track, score)) return false;
        if (!track.Ended()) due.emplace(track.NextTime, &track);
    }
    return true;
}

}  // namespace

std::optional<MidiScore> I_ConvertMidiFile(ByteSpan data) {
    MidiScore score;
    std::vector<MidiTrackState> tracks;
    if (!I_ReadMidiHeader(ByteReader(data), score, tracks)) {
        C_Print("Read error on input file or file is corrupt.\n");
        return {};
    }
    if (!I_MergeMidiTracks(tracks, score)) {
        C_Print("MIDI file is corrupt!\n");
        return {};
    }
    return score;
}

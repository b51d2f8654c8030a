// Translates a MUS score, the compact music format of game data, into MIDI events.

#include <array>

#include "core/console/print.h"
#include "sound/music/midi_score.h"

namespace {

constexpr int MusDrumChannel = 15, MidiDrumChannel = 9;

// With this tempo and division there are 140 ticks in a second.
constexpr std::uint32_t MusTempo = 500000;
constexpr std::uint16_t MusDivision = 70;

// The MIDI controller for each MUS one; those beyond the table are dropped.
constexpr std::array MidiControllers = {0, 0, 1, 7, 10, 11, 91, 93, 64, 67, 120, 123, 126, 127, 121};
// Indexes MidiControllers like the others, where it becomes 126. It is the one system event that
// is sent with a value.
constexpr int MonoMode = 12;

// Of a channel's notes, until one of them gives another.
constexpr int FirstVolume = 64;

// There is no name for 5, so an event of that type makes the reader fail and the score is refused.
enum MusEventType { ReleaseNote, PlayNote, PitchWheel, SystemEvent, ChangeController, ScoreEnd = 6 };

struct MusHeader {
    std::uint16_t ScoreStart = 0;
    std::uint16_t Channels = 0;
};

// Serves for one translation, since I_TranslateMus moves the score out at the end.
class MusTranslator {
public:
    MusTranslator(ByteReader events, int primaryChannels) : in(events), channelCount(primaryChannels) {
        MusLastVolume.fill(FirstVolume);
    }

    std::optional<MidiScore> I_TranslateMus() {
        // The tempo goes in first, at time 0, so that it holds before the first note.
        I_AddStreamEvent(score, 0, host::MidiStreamEvent::TempoMark | MusTempo);
        while (!ended && !in.Failed()) I_ReadMusEvent();
        return in.Failed() ? std::nullopt : std::optional(std::move(score));
    }

private:
    int I_NextMidiChannel() {
        // Passes over the drum channel. The 15 other MUS channels then get 0 to 8 and 10 to 15,
        // which just fits the four bits of a status byte.
        if (nextChannel == MidiDrumChannel) ++nextChannel;
        return nextChannel++;
    }

    int MidiChannelOf(int musChannel) {
        if (musChannel == MusDrumChannel) return MidiDrumChannel;
        // Numbers are handed out in the order in which channels are first used, not by their MUS
        // number.
        if (!MusChannelMap[musChannel]) MusChannelMap[musChannel] = I_NextMidiChannel();
        return *MusChannelMap[musChannel];
    }

    void Add(MidiStatus status, int musChannel, int data1, int data2 = 0) {
        // The mask also removes the volume flag that a note's data byte may carry.
        I_AddStreamEvent(score, time, MidiMessage(status | MidiChannelOf(musChannel), data1 & 0x7F, data2 & 0x7F));
    }

    void AddController(int musChannel, std::size_t number, int value) {
        // The caller has already read the value, so dropping an unknown controller does not put
        // the reader out of step.
        if (number < MidiControllers.size()) Add(MidiController, musChannel, MidiControllers[number], value);
    }

    void I_ReadMusEvent() {
        const std::uint8_t head = in.U8();
        // The low four bits are the channel, the next three the type, and the top one says that a
        // delay follows: 0x91 is a note on channel 1 with a delay after it.
        const int channel = head & 15, type = head >> 4 & 7;
        // The end of the score has no data byte, so none is read for it.
        const int data = type <= ChangeController ? in.U8() : 0;
        switch (type) {
            case ReleaseNote: Add(MidiNoteOff, channel, data, MidiReleaseVelocity); break;
            case PlayNote:
                // The volume byte is there only when the top bit is set; otherwise the channel's
                // last volume is used again.
                if (data & 0x80) MusLastVolume[channel] = in.U8();
                Add(MidiNoteOn, channel, data, MusLastVolume[channel]);
                break;
            // Spreads eight bits over the two seven-bit halves, low half first. The middle value
            // 128 becomes 0 and 64, the MIDI centre.
            case PitchWheel: Add(MidiPitchBend, channel, (data & 1) << 6, data >> 1); break;
            case SystemEvent: AddController(channel, data, data == MonoMode ? channelCount + 1 : 0); break;
            case ChangeController:
                // Controller 0 chooses the instrument, which in MIDI is a message of its own and
                // not a controller.
                if (data == 0) {
                    Add(MidiProgramChange, channel, in.U8());
                } else {
                    AddController(channel, data, in.U8());
                }
                break;
            case ScoreEnd: ended = true; return;
            default: return in.Fail();
        }
        // Added after the event, so the delay applies to the next one. Without the flag, the next
        // event falls on the same tick.
        if (head & 0x80) time += ReadVariableLength(in);
    }

    ByteReader in;
    int channelCount;
    MidiScore score{.division = MusDivision};
    std::array<std::optional<int>, MidiChannels> MusChannelMap;
    std::array<int, MidiChannels> MusLastVolume;
    int nextChannel = 0;
    std::uint32_t time = 0;
    bool ended = false;
};

std::nullopt_t Refuse(const char* reason) {
    C_Print("MUS error: %s", reason);
    return std::nullopt;
}

}  // namespace

std::optional<MidiScore> I_ConvertMusData(ByteSpan data) {
    ByteReader in(data);
    const bool marked = in.FixedText(4) == "MUS\x1A";
    in.Skip(sizeof(std::uint16_t));  // the score's length
    // Braces fix the order of the two reads from left to right; as function arguments they could
    // be swapped.
    const MusHeader header{in.LE16(), in.LE16()};
    in.Skip(2 * sizeof(std::uint16_t));  // the counts of secondary channels and instruments
    in.Seek(header.ScoreStart);
    // One test after all the header reads, including the seek to the score, covers a file that is
    // too short.
    if (!marked || in.Failed()) return Refuse("Not a MUS file.\n");
    // 15 primary channels and the drum channel make up the 16 that MIDI has.
    if (header.Channels > MusDrumChannel) return Refuse("MUS file has more than 16 channels.\n");
    std::optional<MidiScore> score = MusTranslator(in, header.Channels).I_TranslateMus();
    if (!score) return Refuse("MUS file is corrupt.\n");
    return score;
}

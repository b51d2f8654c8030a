// A song as the MIDI stream plays it, and the converters that make one from a MIDI file or a MUS score.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "core/files/bytes.h"
#include "host/midi_stream.h"

// The upper half of a channel message's status byte.
enum MidiStatus : std::uint8_t {
    MidiNoteOff = 0x80,
    MidiNoteOn = 0x90,
    MidiController = 0xB0,
    MidiProgramChange = 0xC0,
    MidiChannelPressure = 0xD0,
    MidiPitchBend = 0xE0,
};

constexpr int MidiChannels = 16;
constexpr int MidiReleaseVelocity = 64;

constexpr std::uint32_t MidiMessage(int status, int data1, int data2 = 0) { return status | data1 << 8 | data2 << 16; }

using MidiStreamBuffer = std::vector<host::MidiStreamEvent>;

struct MidiScore {
    std::vector<MidiStreamBuffer> buffers;
    std::bitset<128> usedPrograms;
    std::uint16_t division = 0;
    std::uint32_t length = 0;  // the time of the last event, in ticks
};

// Events are added in the order of their times.
void I_AddStreamEvent(MidiScore& score, std::uint32_t time, std::uint32_t event);

// Nothing for corrupt data, whose fault is printed.
std::optional<MidiScore> I_ConvertMidiFile(ByteSpan data);
std::optional<MidiScore> I_ConvertMusData(ByteSpan data);

// Seven bits to a byte, the most significant first. The reader fails when there are more than four bytes.
std::uint32_t ReadVariableLength(ByteReader& in);

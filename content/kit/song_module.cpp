// Songs as eight-channel tracker modules, a voice to a channel and a step to a row.

#include <algorithm>
#include <cmath>

#include "content/kit/song.h"

namespace content {
namespace {

constexpr std::size_t Channels = 8, SampleSlots = 31, OrderLength = 128, RowsInPattern = 64;
constexpr int MiddleC = 60;
constexpr float PeriodClock = 3546895;  // divided by a note's period, the rate at which its sample plays

enum Effect { NoEffect = 0, SetPan = 8, SetTempo = 15 };

struct Cell {
    int sample = 0, period = 0, effect = NoEffect, argument = 0;
};

using Row = std::array<Cell, Channels>;

float Ratio(int semitones) { return std::exp2(static_cast<float>(semitones) / 12); }

// Enters the voice's notes and returns its sample, tuned to the lowest of them.
Wave EnterVoice(const Song& song, int channel, std::vector<Row>& rows) {
    const Voice& voice = song.voices[channel];
    const std::vector<Note> notes = NotesOf(song, voice);
    const bool isDrum = voice.instrument.isDrum;
    const int lowest = std::ranges::min(notes, {}, &Note::key).key;
    const float basePeriod = isDrum ? 214 : 428;
    for (const Note& note : notes) {
        rows[note.step][channel] = {channel + 1, static_cast<int>(std::lround(basePeriod / Ratio(note.key - lowest))),
                                    SetPan, 2 * voice.pan};
    }
    return voice.instrument.sample.Faster((isDrum ? 1 : Ratio(lowest - MiddleC)) * WaveRate * basePeriod / PeriodClock)
        .Peaking(1);
}

void WriteSampleHeader(ByteWriter& file, const Wave& sample, int loudness) {
    file.FixedText("", 22);
    file.BE16(sample.samples.size() / 2);
    file.U8(0);  // fine tuning
    file.U8(loudness / 2);
    file.BE16(0);
    file.BE16(1);  // a loop of one word is none
}

}  // namespace

ByteVector Song::ModuleLump() const {
    std::vector<Row> rows(StepsOf(*this));
    std::vector<Wave> samples(SampleSlots);
    for (std::size_t channel = 0; channel < voices.size(); ++channel) {
        samples[channel] = EnterVoice(*this, static_cast<int>(channel), rows);
        samples[channel].samples.resize(samples[channel].samples.size() / 2 * 2);
    }
    rows[0].back().effect = SetTempo;
    rows[0].back().argument = beatsPerMinute;

    ByteWriter file;
    file.FixedText("Ulmaris", 20);
    for (std::size_t slot = 0; slot < SampleSlots; ++slot) {
        WriteSampleHeader(file, samples[slot], slot < voices.size() ? voices[slot].loudness : 0);
    }
    const std::size_t patterns = rows.size() / RowsInPattern;
    file.U8(patterns);
    file.U8(0);  // where a repeat starts
    for (std::size_t order = 0; order < OrderLength; ++order) file.U8(order < patterns ? order : 0);
    file.Text("8CHN");
    for (const Row& row : rows) {
        for (const Cell& cell : row)
            file.BE32(cell.period << 16 | cell.sample << 12 | cell.effect << 8 | cell.argument);
    }
    for (const Wave& wave : samples) {
        for (const float sample : wave.samples) file.U8(static_cast<std::uint32_t>(std::lround(sample * 127)));
    }
    return file.data;
}

}  // namespace content

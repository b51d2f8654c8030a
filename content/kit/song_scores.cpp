// Songs as scores for a synthesiser: standard MIDI files and MUS.

#include <algorithm>

#include "content/kit/song.h"

namespace content {
namespace {

// A note's start, or with no loudness its end.
struct KeyEvent {
    int step, channel, key, loudness;
};

// Drum voices share one channel, as their key picks the instrument; another voice's channel is its
// index.
int ChannelOf(const Song& song, std::size_t voice, int drumChannel) {
    return song.voices[voice].instrument.isDrum ? drumChannel : static_cast<int>(voice);
}

std::vector<KeyEvent> KeyEvents(const Song& song, int drumChannel) {
    std::vector<KeyEvent> events;
    for (std::size_t voice = 0; voice < song.voices.size(); ++voice) {
        const int channel = ChannelOf(song, voice, drumChannel);
        for (const Note& note : NotesOf(song, song.voices[voice])) {
            events.push_back({note.step, channel, note.key, note.loudness});
            events.push_back({note.step + note.length, channel, note.key, 0});
        }
    }
    // At the same step, ends sort before starts because their loudness is 0. Otherwise a key
    // struck again at once would be silenced by the end of its previous note.
    std::ranges::stable_sort(events, {}, [](const KeyEvent& event) { return std::pair(event.step, event.loudness); });
    return events;
}

// Seven bits at a time, the most significant first.
void WriteDelay(ByteWriter& out, int ticks) {
    // 300 ticks become 0x82 0x2C: the high bit says that another byte follows. Leading zero groups
    // are left out, but one after a written group is kept, since the shifted value is then still
    // above zero.
    for (int shift = 21; shift > 0; shift -= 7) {
        if (ticks >> shift != 0) out.U8(ticks >> shift | 0x80);
    }
    out.U8(ticks & 0x7F);
}

void Write(ByteWriter& out, std::initializer_list<int> bytes) {
    for (const int byte : bytes) out.U8(byte);
}

}  // namespace

ByteVector Song::MidiLump() const {
    enum Status { NoteOn = 0x90, Controller = 0xB0, Program = 0xC0, Meta = 0xFF };
    constexpr int DrumChannel = 9, Pan = 10, Reverb = 91, Tempo = 0x51, EndOfTrack = 0x2F, TicksInStep = 24;

    ByteWriter track;
    // At 120 beats per minute this is 500000, written below as the bytes 0x07 0xA1 0x20.
    const int microsecondsInBeat = 60'000'000 / beatsPerMinute;
    Write(track, {0, Meta, Tempo, 3, microsecondsInBeat >> 16, microsecondsInBeat >> 8, microsecondsInBeat});
    for (int channel = 0; const Voice& voice : voices) {
        if (!voice.instrument.isDrum) {
            Write(track, {0, Program | channel, voice.instrument.program});
            Write(track, {0, Controller | channel, Pan, voice.pan, 0, Controller | channel, Reverb, 80});
        }
        ++channel;
    }
    int now = 0;
    for (const KeyEvent& event : KeyEvents(*this, DrumChannel)) {
        // MIDI puts the delay before its event, counted from the previous one. The sorted order
        // keeps it from going negative.
        WriteDelay(track, TicksInStep * (event.step - now));
        // A note-on with loudness 0 is MIDI's way to end a note, so starts and ends share this
        // line.
        Write(track, {NoteOn | event.channel, event.key, event.loudness});
        now = event.step;
    }
    // Holds the track open until the longest voice's last section is over, even if that ends in
    // rests.
    WriteDelay(track, TicksInStep * (StepsOf(*this) - now));
    Write(track, {Meta, EndOfTrack, 0});

    ByteWriter file;
    file.Text("MThd");
    file.BE32(6);
    for (const int field : {0, 1, TicksInStep * StepsInBeat}) file.BE16(field);  // format, tracks, division
    file.Text("MTrk");
    file.BE32(track.Size());
    file.Bytes(track.data);
    return file.data;
}

ByteVector Song::MusLump() const {
    enum Event { Release = 0x00, Play = 0x10, Controller = 0x40, End = 0x60, DelayFollows = 0x80 };
    constexpr int DrumChannel = 15, Program = 0, Pan = 4, WithLoudness = 0x80, TicksInMinute = 140 * 60,
                  HeaderBytes = 16;
    // Rounds the place in the piece, not each delay, so that errors do not add up. At 120 beats
    // per minute a step is 17.5 ticks: steps 1 and 2 fall on ticks 17 and 35, with delays of 17
    // and 18.
    const auto tickOf = [&](int step) { return step * TicksInMinute / (beatsPerMinute * StepsInBeat); };

    ByteWriter score;
    for (int channel = 0; const Voice& voice : voices) {
        if (!voice.instrument.isDrum) {
            Write(score,
                  {Controller | channel, Program, voice.instrument.program, Controller | channel, Pan, voice.pan});
        }
        ++channel;
    }
    // A delay can only follow an event, so an idle release carries the one before the first note.
    std::vector<KeyEvent> events = KeyEvents(*this, DrumChannel);
    events.insert(events.begin(), KeyEvent{});
    for (std::size_t i = 0; i < events.size(); ++i) {
        const KeyEvent& event = events[i];
        // Here the delay comes after its event and runs to the next one, or from the last event to
        // the end of the piece.
        const int delay = tickOf(i + 1 < events.size() ? events[i + 1].step : StepsOf(*this)) - tickOf(event.step);
        const int head = event.channel | (delay > 0 ? DelayFollows : 0);
        // The high bit on the key announces the loudness byte after it.
        if (event.loudness > 0) Write(score, {Play | head, event.key | WithLoudness, event.loudness});
        if (event.loudness == 0) Write(score, {Release | head, event.key});
        if (delay > 0) WriteDelay(score, delay);
    }
    score.U8(End);

    ByteWriter file;
    file.Text("MUS\x1A");
    file.LE16(score.Size());
    file.LE16(HeaderBytes);
    file.LE16(voices.size());
    // Fills the header up to the 16 bytes given above as the start of the score.
    file.data.resize(HeaderBytes);
    file.Bytes(score.data);
    return file.data;
}

}  // namespace content

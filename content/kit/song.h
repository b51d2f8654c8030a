// Pieces of music written as figures over a row of chords, and their three encodings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/kit/wave.h"

namespace content {

constexpr int StepsInBar = 16;
constexpr int StepsInBeat = 4;

struct Instrument {
    int program = 0;  // General MIDI, from 0; for a drum, its key
    bool isDrum = false;
    Wave sample;  // at middle C; only modules need it
};

struct Voice {
    Instrument instrument;
    int octave = 0;

    // Repeated until the piece ends. Each word is a degree of the scale, counted from 0, or "." for a rest; "+" joins
    // degrees that sound together, and ":n" makes this word and the following ones n steps long.
    std::string figure;

    // One character for every four bars: ' ' is silent, 'c' counts the degrees from the chord's root, 'k' from the
    // key's.
    std::string sections;

    int loudness = 90;  // to 127
    int pan = 64;       // 0 is left, 127 right
};

using Scale = std::array<int, 7>;  // in semitones

struct Song {
    int beatsPerMinute;
    int key;  // the MIDI key of degree 0 in octave 0
    Scale scale;
    std::vector<int> chords;  // the root's degree in each bar, repeated until the piece ends
    std::vector<Voice> voices;

    [[nodiscard]] ByteVector MidiLump() const;
    [[nodiscard]] ByteVector MusLump() const;

    // A tracker module. It holds eight voices, which play one note at a time within two octaves.
    [[nodiscard]] ByteVector ModuleLump() const;
};

struct Note {
    int step, length, key, loudness;
};

int StepsOf(const Song& song);
std::vector<Note> NotesOf(const Song& song, const Voice& voice);

}  // namespace content

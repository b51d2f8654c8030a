/*
 * Turns a voice's written figure into timed notes. `NotesOf` reads the figure into words once,
 * then steps through the voice's sections, repeating the words and raising their degrees by the
 * chord of the bar. `KeyOf` turns each degree into a key.
 */
#include "content/kit/song.h"

#include <algorithm>
#include <sstream>

namespace content {
namespace {

constexpr int StepsInSection = 4 * StepsInBar;

struct Word {
    std::vector<int> degrees;
    int length = 1;
};

std::vector<Word> ReadFigure(const std::string& figure) {
    std::vector<Word> words;
    std::istringstream text(figure);
    int length = 1;
    for (std::string word; text >> word;) {
        // The length stays for later words: "0+2:8 4 ." gives three words of 8 steps. The number
        // reader takes "+2" as 2 and stops at ":" or ".", so a rest has no degrees.
        if (const std::size_t colon = word.find(':'); colon != std::string::npos)
            length = std::stoi(word.substr(colon + 1));
        std::istringstream chord(word);
        words.push_back({{}, length});
        for (int degree = 0; chord >> degree;) words.back().degrees.push_back(degree);
    }
    return words;
}

int KeyOf(const Song& song, int degree) {
    const int size = static_cast<int>(song.scale.size());
    // Keeps the index in range below degree 0: with seven degrees, -1 becomes the last one, an
    // octave down.
    const int inOctave = (degree % size + size) % size;
    return song.key + 12 * ((degree - inOctave) / size) + song.scale[inOctave];
}

}  // namespace

int StepsOf(const Song& song) {
    std::size_t sections = 0;
    for (const Voice& voice : song.voices) sections = std::max(sections, voice.sections.size());
    return static_cast<int>(sections) * StepsInSection;
}

std::vector<Note> NotesOf(const Song& song, const Voice& voice) {
    const std::vector<Word> words = ReadFigure(voice.figure);
    const int end = static_cast<int>(voice.sections.size()) * StepsInSection;
    std::vector<Note> notes;
    // Silent sections use up words too, so the figure keeps its place. A voice with sections needs
    // at least one word, and lengths above zero, for this to advance.
    for (int step = 0, next = 0; step < end; step += words[next++ % words.size()].length) {
        const Word& word = words[next % words.size()];
        const char section = voice.sections[step / StepsInSection];
        if (section == ' ') continue;
        const int root = section == 'c' ? song.chords[step / StepsInBar % song.chords.size()] : 0;
        // Notes off the beat are softer: 90 becomes 75.
        const int loudness = step % StepsInBeat == 0 ? voice.loudness : voice.loudness * 5 / 6;
        for (const int degree : word.degrees) {
            const int key =
                voice.instrument.isDrum ? voice.instrument.program : KeyOf(song, root + degree) + 12 * voice.octave;
            notes.push_back({step, std::min(word.length, end - step), key, loudness});
        }
    }
    return notes;
}

}  // namespace content

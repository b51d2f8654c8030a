// The sample game's music.

#include <sstream>

#include "content/audio/audio.h"
#include "content/audio/noises.h"
#include "content/kit/song.h"

namespace content {
namespace {

// Each scale gives its seven steps in semitones above the key. Against Minor, Dorian raises the
// sixth step from 8 to 9, Phrygian lowers the second from 2 to 1, and HarmonicMinor raises the
// seventh from 10 to 11.
constexpr Scale Minor = {0, 2, 3, 5, 7, 8, 10};
constexpr Scale Dorian = {0, 2, 3, 5, 7, 9, 10};
constexpr Scale Phrygian = {0, 1, 3, 5, 7, 8, 10};
constexpr Scale HarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
// Keys are MIDI note numbers. G and A are taken below middle C, at 55 and 57, which keeps the keys
// of all songs within nine semitones.
constexpr int C = 60, D = 62, E = 64, G = 55, A = 57;
constexpr float MiddleC = 261.63f;

// These are General MIDI programs counted from 0. They carry no sample, so a song that goes out
// through ModuleLump() should not use them.
const Instrument MusicBox{10}, Vibraphone{11}, Marimba{12}, Bells{14}, Organ{19}, Accordion{21}, Cello{42},
    Contrabass{43}, Pizzicato{45}, Harp{46}, Timpani{47}, Strings{48}, Choir{52}, Trombone{57}, Horn{60}, Oboe{68},
    Flute{73};

// The drums give a General MIDI percussion key and a sample as well, so they serve both kinds of
// song: Kick plays in LandingStage, a MUS lump, and in PumpHalls, a module.
const Instrument Kick{36, true, Thud(0.22f, 75).Driven(2)};
const Instrument Snare{38, true, Hiss(0.18f).BandPass(2600, 0.8f).Struck() + Thud(0.1f, 190)};
const Instrument Tick{42, true, Hiss(0.05f).BandPass(6500).Struck()};
const Instrument Anvil{53, true, Clang(0.4f, 620)};

// These are for modules only. A sample grows longer and duller as it is played lower.
const Instrument Growl{.sample = Tone(Timbre::Saw, 0.09f, MiddleC).LowPass({4500, 500}, 3).Struck(0.001f, 1)};
const Instrument Pluck{.sample = Tone(Timbre::Square, 0.25f, MiddleC).LowPass({2600, 400}, 2).Struck()};
// The second saw is 0.6 percent sharp, so the pair beats about 1.6 times a second at middle C
// (261.63 * 0.006), which thickens the tone.
const Instrument Reed{.sample = (Tone(Timbre::Saw, 0.9f, MiddleC, 0.006f) + Tone(Timbre::Saw, 0.9f, MiddleC * 1.006f))
                                    .LowPass(1800)
                                    .Struck(0.02f, 1)};
const Instrument Chimes{.sample = Chime(1.6f, MiddleC)};

// The game's theme, eight bars over the chords of `ThemeChords`.
const std::string Theme =
    "0:6 1:2 2:4 4 5:6 4:2 2:8 4:6 2:2 1:4 2 1:6 0:2 -1:8 0:6 1:2 2:4 4 7:6 6:2 5:4 3 4:6 5:2 4:4 1 0:16";
// One chord for each bar of Theme. A note without a length keeps the previous one, so the first
// bar, `0:6 1:2 2:4 4`, adds up to 6 + 2 + 4 + 4 = 16, as do the others. The songs that play Theme
// use these chords.
const std::vector<int> ThemeChords = {0, -2, 2, -1, 0, 3, -3, 0};

// clang-format off
Song Title() {
    return {76, D, Minor, ThemeChords, {
        {Strings, -1, "0+4+9:16", "cccc", 70, 50},
        {Contrabass, -2, "0:16", "cccc", 85},
        {Harp, -1, "0:2 4 7 9 11 9 7 4", "cccc", 85, 30},
        {Horn, 0, Theme, "kkkk", 105, 76},
        {Choir, 0, Theme, "  kk", 80, 50},
        {Bells, 0, "0:32", "cccc", 80, 96},
        {Timpani, -1, "0:12 0:2 0", "  cc", 90}}};
}

Song LandingStage() {
    // The accordion and flute melodies each fill eight bars of 16, one for each chord. Keep that
    // sum when editing them, or the tune drifts against the harmony.
    return {100, A, Dorian, {0, 0, 2, 3, 0, 0, -1, -3}, {
        {Pizzicato, -1, "0:3 0 4:2 0:3 0 6:2", "cccccccc", 105, 56},
        {Marimba, 0, "7:2 4 2 4 7 4 9 4", " ccccc c", 72, 96},
        {Strings, 0, "0+2+4:16", "  cccccc", 55, 36},
        {Accordion, 0, "4:6 3:2 2:4 0 1:3 2 0:10 2:6 4:2 6:4 4 5:12 3:4 4:6 7:2 6:4 4 2:3 3 4:10 3:6 1:2 -1:4 1 1:8 .", "  kk  kk", 88},
        {Flute, 1, ".:4 7:2 6 4:8 .:4 2:2 3 4:8 6:8 4 5:16 .:4 4:2 3 2:8 .:4 0:2 2 4:8 3:8 1 1:16", "    kk", 84, 80},
        {Kick, 0, "0:6 0 0:4", " kkkkkkk", 90},
        {Tick, 0, ".:2 0", " kkkkkkk", 60},
        {Snare, 0, ".:12 0:4", "  kk  kk", 66}}};
}

Song PumpHalls() {
    // Stored as a module, so each instrument here has a sample. The same holds for Harbours.
    return {116, E, Phrygian, {0, 0, 0, 1, 0, 0, -2, -1}, {
        {Growl, -2, "0:2 0:1 0 7:2 0 0:1 0 4:2 0 1", "cccccccc", 110},
        {Pluck, -1, "7:3 4 2:2 7:3 4 9:2", " ccc ccc", 50, 30},
        {Reed, 0, "0:6 1:2 0:8 2:4 1 0:8 4:6 3:2 2:4 0 1:16 0:6 1:2 4:8 5:4 4 2:8 2:6 0:2 -2:8 -1:16", "  kk  kk", 66, 76},
        {Chimes, 0, "0:6 4 7:20", "c   cc", 60, 96},
        {Kick, 0, "0:4", "kkkk kkk", 110},
        {Snare, 0, ".:4 0:8 0:3 0:1", " kkk  kk", 70},
        {Tick, 0, ".:2 0:1 0", "kkkkkkkk", 36, 44},
        {Anvil, 0, ".:6 0:8 0:18", "kkkkkkkk", 44, 90}}};
}

Song TideCourt() {
    return {72, G, Minor, {0, 0, -2, -2, 3, 3, 4, 4}, {
        {Harp, 0, "0:2 4 8 9 11 9 8 4", "cccccc", 84, 36},
        {Cello, -1, "0:12 4:4", "cccccc", 72, 70},
        {Choir, 0, "2+4+7:32", " ccccc", 58},
        {Oboe, 1, ".:4 0 1 2 4:12 2:4 5:8 4:4 2 0:16 .:4 3 5 7 5:12 3:4 4:8 6:4 3 1:16", "  kk", 84, 84},
        {Vibraphone, 1, ".:6 7:2 4:8 .:6 9:2 7:8", "cc  cc", 66, 100}}};
}

// Theme is handed from the cello to the flute: their plan strings never have a letter in the same
// place.
Song Orrery() {
    return {92, E, Minor, ThemeChords, {
        {MusicBox, 0, "7:1 4 2 4 7 4 9 4", "cccccc", 72, 90},
        {Pizzicato, -1, "0:4 4 2 4", "cccccc", 96, 40},
        {Strings, -1, "0+4+9:16", " ccccc", 56},
        {Cello, -1, Theme, "  kk", 100},
        {Flute, 0, Theme, "    kk", 96},
        {Tick, 0, "0:4", "kkkkkk", 54}}};
}

Song Heart() {
    return {138, C, HarmonicMinor, {0, 0, -2, -3, 0, 0, 3, 4}, {
        {Strings, -1, "0:2 0 2 0 4 0 2 0", "cccccccc", 100, 40},
        {Contrabass, -2, "0:3 0 0:10", "cccccccc", 105},
        {Organ, 0, "0+2+4:16", " ccccccc", 62, 84},
        {Trombone, -1, "7:6 4:2 7:4 8 9:12 7:4 9:6 7:2 5:8 6:12 4:4 7:6 8:2 9:4 11 12:8 11 10:6 9:2 7:8 8:8 6", "  kk  kk", 108},
        {Choir, 0, "7+11:16", "    cccc", 84},
        {Timpani, -1, "0:3 0:13", "cccccccc", 110},
        {Kick, 0, "0:3 0:5", " kkkkkkk", 100},
        {Snare, 0, ".:4 0:8 0:2 0:1 0", "  kkkkkk", 80}}};
}

Song Harbours() {
    return {140, D, Minor, ThemeChords, {
        {Growl, -2, "0:2 7 0 7 0 7 4 7", "cccccccc", 105},
        {Pluck, -1, "7:1 9 11 9", " ccccc c", 44, 96},
        {Reed, 0, Theme, "  kk  kk", 72, 56},
        {Chimes, 0, "4:3 2 0:2 4:3 7:5", "    cc", 60, 30},
        {Kick, 0, "0:4 0 0:2 0 0:4", "kkkkkkkk", 110},
        {Snare, 0, ".:4 0", " kkk kkk", 76},
        {Tick, 0, "0:2", "kkkkkkkk", 36, 84}}};
}

// There are four chords here, so the music box tune is four bars long, 64 in all.
Song Tally() {
    return {108, G, Dorian, {0, 3, 0, -1}, {
        {Pizzicato, -1, "0:4 4 7 4", "cccc", 100},
        {Accordion, 0, ".:2 2+4+7", "cccc", 56, 40},
        {MusicBox, 1, "0:2 2 4:4 7 4 5:2 7 5:4 3:8 4:2 3 2:4 0 2 1:6 -1:2 1:8", " kkk", 92, 84},
        {Tick, 0, "0:4 0:2 0", "kkkk", 50}}};
}
// clang-format on

constexpr const char* NumberedMapMusic[] = {
    "D_RUNNIN", "D_STALKS", "D_COUNTD", "D_BETWEE", "D_VARN",   "D_THE_DA", "D_KELBO",  "D_KWZBLU",
    "D_IN_CIT", "D_DEAD",   "D_STLKS2", "D_THEDA2", "D_VARN2",  "D_KWZBL2", "D_RUNNI2", "D_DEAD2",
    "D_STLKS3", "D_TAVISH", "D_KELBO2", "D_MESSAG", "D_COUNT2", "D_KWZBL3", "D_AMPIE",  "D_THEDA3",
    "D_QUILBY", "D_MESSG2", "D_TAVIS2", "D_TENSE",  "D_KELBO3", "D_OPENIN", "D_EVIL",   "D_ULTIMA",
};
constexpr int EpisodesWithMusic = 3;  // the fourth borrows from them
constexpr int LevelsInEpisode = 9;

// Adds the same bytes under each name in the space-separated list; an empty list adds nothing.
void AddUnder(WadFile& wad, const std::string& names, const ByteVector& lump) {
    std::istringstream list(names);
    for (std::string name; list >> name;) wad.Add(name, lump);
}

}  // namespace

// The engine's level and edition tables fix these names; the file stores each piece once.
void AddMusic(WadFile& wad) {
    AddUnder(wad, "D_VN2TTL D_INTRO MUS_TITL TALMU D_READ_M D_VICTOR MUS_CPTD HALL", Title().MidiLump());
    AddUnder(wad, "D_VN2INT D_INTER D_BUNNY", Tally().MusLump());

    // The sample levels have a piece each, and the levels of a user's own file take them in turn.
    const ByteVector pieces[] = {LandingStage().MusLump(), PumpHalls().ModuleLump(), TideCourt().MidiLump(),
                                 Orrery().MidiLump(),      Heart().MusLump(),        Harbours().ModuleLump()};
    // Wraps around after six pieces: levels 0 and 6 both get LandingStage, and level 31 gets
    // PumpHalls.
    const auto pieceOf = [&](int level) { return pieces[level % std::size(pieces)]; };
    for (int level = 0; const char* name : NumberedMapMusic) wad.Add(name, pieceOf(level++));
    // The loop has just given this name LandingStage, since its index is 30 and 30 % 6 is 0. The
    // data is replaced in place, which needs the lump to exist already and avoids a second one of
    // the same name.
    wad.Find("D_EVIL").data = Heart().MusLump();  // it also accompanies the cast
    // Splits one running number into episode and map, both counted from 1: 0 is D_E1M1, 9 is
    // D_E2M1 and 26 is D_E3M9. The pieces run on across episodes, so D_E2M1 gets Orrery (9 % 6 =
    // 3).
    for (int level = 0; level < EpisodesWithMusic * LevelsInEpisode; ++level) {
        wad.Add(Numbered("D_E", level / LevelsInEpisode + 1) + Numbered("M", level % LevelsInEpisode + 1),
                pieceOf(level));
    }
}

}  // namespace content

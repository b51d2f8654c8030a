/*
 * Loads sound definitions and sound lumps, good and faulty, and checks the resulting tables
 * together with the messages printed on the way. The first test reads definitions only, the second
 * plays sounds so that their lumps are loaded and then lists the links between them, and the third
 * calls the lump reader directly on bytes with one field altered.
 */
#include <gmock/gmock.h>

#include "core/exit_functions.h"
#include "sound/ambient_definitions.h"
#include "sound/sound_lump.h"
#include "support/printed.h"
#include "support/sound_data.h"
#include "support/test_level.h"
#include "world/map_record.h"

namespace {

using testing::HasSubstr;

TEST(SoundTable, SndInfoDefinesOverridesAndReportsWhatItCannotUse) {
    EXPECT_EQ(S_LookupSound("a"), NoSound);
    const std::string longName(70, 'n');
    // The semicolon makes the first entry a comment, so "b" keeps its lump, while "A" redefines
    // "a" regardless of case. The unknown $volume command is skipped with its arguments, so "c" is
    // unchanged too.
    StartTestEngine(SoundData("; b BLIP\nA BLIP gone NOLUMP " + longName +
                              " TONE\n$volume c BLIP\n"
                              "$ambient 300 a continuous 1 $ambient 40 a point 2.5 random 1 2.5 7\n"
                              "$map 5 song $map 77 song $ambient 41 a point"));
    PrintedText printed;
    S_LoadSndInfo();
    EXPECT_EQ(printed.Take(), "Unknown SNDINFO command $volume\nBad ambient index (300)\n");

    const auto lumpOf = [](std::string_view name) {
        return std::string(W_LumpName(SoundTable.at(S_LookupSound(name)).Lump).View());
    };
    // "gone" adds nothing, as its lump does not exist. The long name is found even with a letter
    // added, because names are cut to a fixed length.
    EXPECT_EQ(lumpOf("a") + lumpOf("b") + lumpOf("C") + lumpOf("gone") + lumpOf(longName + "x"), "BLIPTONETONETONE");
    const AmbientDef& ambient = AmbientDefs[40];
    // Periods are turned into tics at 35 a second and rounded down: 2.5 * 35 = 87.5 gives 87. The
    // volume of 7 is limited to 1.
    EXPECT_EQ(std::tuple(ambient.Attenuation, ambient.PeriodMin, ambient.PeriodMax, ambient.Volume),
              std::tuple(2.5f, 35, 87, 1.0f));
    EXPECT_EQ(AmbientDefs[41].Sound, "");
    EXPECT_EQ(G_MapRecordByName("MAP05")->music, "SONG");
}

TEST(SoundTable, LumpsAreLoadedOnceAndBadOnesFallSilent) {
    content::WadFile wad = SoundData("player/male/x TONE player/robot/x NOLUMP bad BAD gone NOLUMP");
    wad.AddText("BAD", "RIFF");
    // The silent lump that sounds without a usable one fall back on.
    wad.Add("DSEMPTY");
    StartTestEngine(wad);
    StartTestSound();
    // Lumps are loaded when a sound is first played, so the length and the links below exist only
    // after this.
    for (const char* name : {"a", "player/robot/x", "bad", "gone"}) S_PlayLocal(EntityChannel::Voice, name);
    EXPECT_EQ(SoundTable[S_LookupSound("a")].LengthMs, 2000);
    // The robot's sound falls back to the male one, whose lump "a" has already loaded, so it links
    // to "a". "gone" ends at the silent lump, which "bad" holds already.
    EXPECT_EQ(OutputOf("soundlinks"), "player/robot/x -> a\ngone -> bad\n");
    EXPECT_THAT(OutputOf("soundlist"), HasSubstr(". bad (DSEMPTY)\n"));
    I_RunExitFunctions();
}

TEST(SoundLumps, EachFaultIsNamed) {
    struct Case {
        bool wave;
        std::size_t offset;  // of a 32-bit field to overwrite
        std::uint32_t value;
        const char* message;
        std::uint32_t frames = 0;  // of what plays
    };
    const content::Wave wave{std::vector<float>(100)};
    // In raw lumps offset 4 is the sample count. Fields of 16 bits are patched in pairs, low half
    // first: 0x10002 is format 2 with one channel, and 0x30001 is format 1 with three. 0xFFFFFFF8
    // plus a chunk header of 8 bytes wraps to 0 in 32 bits, so it tests that sizes are compared
    // without overflow.
    for (const Case& test : {
             Case{false, 4, 130, "s is missing 30 bytes\n", 100},
             Case{false, 4, 60, "", 60},
             Case{true, 4, 0xFFFFFFF8, "s: lump is too short\n"},
             Case{true, 8, 0, "s: not a WAVE file\n"},
             Case{true, 12, 0, "s: no fmt chunk\n"},
             Case{true, 16, 0xFFFFFFF8, "s: no data chunk\n"},
             Case{true, 20, 0x10002, "s: unknown format 2\n"},
             Case{true, 20, 0x30001, "s: too many channels\n"},
             Case{true, 20, 0x00001, "s: no channels\n"},
             Case{true, 32, 3, "s: bad blockalign (3)\n"},
             Case{true, 40, 0x7FFFFFFF, "", 100},
         }) {
        // Every case starts from a fresh, valid lump, so the patched field is its only fault.
        ByteWriter lump{test.wave ? wave.RiffLump() : wave.RawLump()};
        lump.PatchLE32(test.offset, test.value);
        PrintedText printed;
        const std::optional<SoundLump> sound = ReadSoundLump(lump.data, "s");
        EXPECT_EQ(printed.Text(), test.message);
        EXPECT_EQ(sound ? sound->frames : 0, test.frames) << test.message;
        if (sound) {
            // Wave samples take two bytes and raw ones take one. A count larger than the lump is
            // cut to the 100 frames really there.
            EXPECT_EQ(sound->data.size(), test.frames * (test.wave ? 2 : 1)) << test.message;
        }
    }
    for (const std::string_view shortLump :
         {std::string_view("\3\0\x11\x2B\0", 5), std::string_view("RIFF\4\0\0\0WAV")}) {
        PrintedText printed;
        EXPECT_FALSE(ReadSoundLump(BytesOf(shortLump), "s"));
        EXPECT_EQ(printed.Text(), "s: lump is too short\n");
    }
}

}  // namespace

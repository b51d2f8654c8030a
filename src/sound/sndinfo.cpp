// The reader of SNDINFO lumps.

#include <algorithm>

#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/math/tics.h"
#include "core/text/strings.h"
#include "core/text/word_reader.h"
#include "sound/ambient_definitions.h"
#include "sound/channels.h"
#include "sound/sound_table.h"
#include "world/map_record.h"

namespace {

// A command that the end of its lump cuts short has no effect.
class SndInfoReader {
public:
    // Keeps a view, not a copy, so the lump's text must outlive the reader.
    explicit SndInfoReader(std::string_view lumpText) : text(lumpText) {}

    // Each pass takes one word and lets a handler take its arguments. Past the end `Word` yields
    // empty text instead of stopping, so handlers run to their last line and must test `ended`
    // before they store anything.
    void ReadAll() {
        for (std::string word = Word(); !ended; word = Word()) {
            if (word.starts_with(';')) {
                TakeUntil(text, '\n');
            } else if (!word.starts_with('$')) {
                const std::string lump = Word();
                if (!ended) S_DefineSound(word, lump);
            } else if (EqualsNoCase(word, "$ambient")) {
                ReadAmbient();
            } else if (EqualsNoCase(word, "$map")) {
                ReadMapMusic();
            } else {
                C_Print("Unknown SNDINFO command %s\n", word.c_str());
                TakeUntil(text, '\n');
            }
        }
    }

private:
    std::string Word() {
        const std::optional<std::string> word = ReadWord(text);
        ended = ended || !word;
        return word.value_or("");
    }

    // The lump gives seconds: 0.5 becomes half of `TicRate`.
    int Tics() { return FloatToInt(TextToFloat(Word()) * TicRate); }

    // Returns the word after the placement, which may be left out.
    std::string ReadPlacement(AmbientDef& ambient) {
        std::string word = Word();
        if (EqualsNoCase(word, "surround")) {
            ambient.Attenuation = AttenuationFactor(ATTEN_SURROUND);
            return Word();
        }
        if (!EqualsNoCase(word, "point")) return word;
        // "point 2 continuous" gives the factor 2 and returns "continuous". In "point continuous"
        // the word is no number above 0, so the normal factor applies and the word itself goes
        // back as the timing.
        word = Word();
        const auto given = static_cast<float>(std::min<double>(TextToFloat(word), INT32_MAX));
        ambient.Attenuation = given > 0 ? given : AttenuationFactor(ATTEN_NORMAL);
        return given > 0 ? Word() : word;
    }

    void ReadTiming(AmbientDef& ambient, const std::string& word) {
        if (EqualsNoCase(word, "continuous")) {
            ambient.Type = AmbientDef::Timing::Continuous;
        } else if (EqualsNoCase(word, "random")) {
            ambient.Type = AmbientDef::Timing::Random;
            ambient.PeriodMin = Tics();
            ambient.PeriodMax = Tics();
        } else if (EqualsNoCase(word, "periodic")) {
            ambient.Type = AmbientDef::Timing::Periodic;
            ambient.PeriodMin = Tics();
        } else if (!ended) {
            C_Print("Unknown ambient type (%s)\n", word.c_str());
        }
    }

    // A bad index is reported, but the rest of the command is still read; otherwise its words
    // would be taken for sound names.
    void ReadAmbient() {
        const int index = TextToInt(Word());
        const bool indexIsGood = index >= 0 && index < std::ssize(AmbientDefs);
        if (!indexIsGood) C_Print("Bad ambient index (%d)\n", index);

        AmbientDef ambient{.Sound = Word().substr(0, MaxSoundNameLength)};
        // The inner call runs first, since its result is the word that names the timing; both
        // write to the same `ambient`.
        ReadTiming(ambient, ReadPlacement(ambient));
        const double volume = TextToFloat(Word());
        // 1.5 becomes 1; -1 and NaN fail the comparison and become 0.
        ambient.Volume = volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0;
        if (indexIsGood && !ended) AmbientDefs[index] = ambient;
    }

    void ReadMapMusic() {
        // The number 7 makes "MAP07". An unknown map is passed over only after its music word has
        // been taken.
        MapRecord* map = G_MapRecordByName(Format("MAP%02d", TextToInt(Word())));
        const LumpName music = Word();
        if (map != nullptr && !ended) map->music = ToUpper(music.View());
    }

    std::string_view text;
    bool ended = false;
};

}  // namespace

void S_LoadSndInfo() {
    for (const int lump : W_LumpsNamed("SNDINFO")) SndInfoReader(W_ReadLumpText(lump)).ReadAll();
    // Defining a sound does not hash it, so the chains are built after the last lump and before
    // the look-ups below, which would otherwise miss the new names.
    S_BuildSoundHash();
    SpecialSounds = {
        .sawUp = S_LookupSound("weapons/sawup"),
        .itemPickup = S_LookupSound("misc/i_pkup"),
        .chat = S_LookupSound("misc/chat2"),
        .rapidFire = {S_LookupSound("weapons/plasmaf"), S_LookupSound("weapons/chngun"),
                      S_LookupSound("chainguy/attack")},
        .emptyLump = W_TryNumForName("dsempty"),
    };
}

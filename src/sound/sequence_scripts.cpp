/*
 * Compiles the SNDSEQ lumps into lists of words that running sequences step through, and finds the
 * results by name or number. S_ParseSndSeq looks for names that begin with a colon and passes each
 * to ReadDefinition, which reads commands up to "end" and stores the script in `SeqScripts`.
 * Number lines inside a definition fill `NumberTables` with indexes into that list, which stay
 * valid because a redefinition keeps its old place.
 */
#include "sound/sequence_scripts.h"

#include "core/math/convert.h"
#include "core/text/scanner.h"
#include "core/text/strings.h"
#include "sound/sound_table.h"
#include "world/map_record.h"

namespace {

constexpr int NumbersOfKind = 64;

// By kind, then by number. An empty entry means that no sequence has that number.
std::array<std::array<std::optional<int>, NumbersOfKind>, SEQKIND_ENVIRONMENT + 1> NumberTables;

// The numbers that maps in the Talmu style take for granted.
struct StandardNumber {
    const char* name;
    SeqKind kind;
    int number;
};

constexpr StandardNumber StandardNumbers[] = {
    {"Platform", SEQKIND_PLATFORM, 0},
    {"Platform", SEQKIND_PLATFORM, 1},
    {"PlatformMetal", SEQKIND_PLATFORM, 2},
    {"Platform", SEQKIND_PLATFORM, 3},
    {"Silence", SEQKIND_PLATFORM, 4},
    {"Lava", SEQKIND_PLATFORM, 5},
    {"Water", SEQKIND_PLATFORM, 6},
    {"Ice", SEQKIND_PLATFORM, 7},
    {"Earth", SEQKIND_PLATFORM, 8},
    {"PlatformMetal2", SEQKIND_PLATFORM, 9},
    {"DoorNormal", SEQKIND_DOOR, 0},
    {"DoorHeavy", SEQKIND_DOOR, 1},
    {"DoorMetal", SEQKIND_DOOR, 2},
    {"DoorCreak", SEQKIND_DOOR, 3},
    {"Silence", SEQKIND_DOOR, 4},
    {"Lava", SEQKIND_DOOR, 5},
    {"Water", SEQKIND_DOOR, 6},
    {"Ice", SEQKIND_DOOR, 7},
    {"Earth", SEQKIND_DOOR, 8},
    {"DoorMetal2", SEQKIND_DOOR, 9},
    {"Wind", SEQKIND_ENVIRONMENT, 10},
};

// In the same order as `Keywords`, since the position found there is cast to this type.
enum class Keyword {
    Play,
    PlayUntilDone,
    PlayTime,
    PlayRepeat,
    PlayLoop,
    Delay,
    DelayRand,
    Volume,
    StopSound,
    NoStopCutoff,
    Attenuation,
    Door,
    Platform,
    Environment,
    End,
};

constexpr std::string_view Keywords[] = {
    "play",      "playuntildone", "playtime",    "playrepeat", "playloop", "delay",       "delayrand", "volume",
    "stopsound", "nostopcutoff",  "attenuation", "door",       "platform", "environment", "end",
};

// The position becomes the argument of SEQOP_ATTEN and is later cast to SoundAttenuation, so the
// order must match that type.
constexpr std::string_view AttenuationWords[] = {"none", "normal", "idle", "static", "surround"};

void ReadNumbers(SeqKind kind, int sequence) {
    while (SC_GetWord()) {
        // The first word of the next line belongs to the next command and is put back for
        // ReadDefinition.
        if (SC_CrossedLine()) return SC_PushBack();
        // Only the low six bits count: 64 is stored as 0 and 70 as 6. Words that are not numbers
        // are passed over.
        if (LooksNumeric(SC_Word())) NumberTables[kind][TextToInt(SC_Word()) & (NumbersOfKind - 1)] = sequence;
    }
}

// Compiles the command whose keyword is the current word.
void ReadCommand(SndSeqScript& script, int sequence) {
    const auto emit = [&](SeqOpcode opcode, int argument = 0) {
        script.Words.push_back(SndSeqWord::Of(opcode, argument));
    };
    // A second operand gets a whole word of its own, which SndSeqWord::WordCount must allow for
    // when the script is stepped through.
    const auto emitNumber = [&] { script.Words.push_back({static_cast<std::uint32_t>(SC_RequireNumber())}); };
    const auto sound = [] { return S_LookupSound(SC_RequireWord()); };

    switch (Keyword{SC_RequireInList(Keywords)}) {
        case Keyword::Play: return emit(SEQOP_PLAY, sound());
        case Keyword::PlayUntilDone: emit(SEQOP_PLAY, sound()); return emit(SEQOP_AWAIT);
        case Keyword::PlayTime: emit(SEQOP_PLAY, sound()); return emit(SEQOP_DELAY, SC_RequireNumber());
        case Keyword::PlayRepeat: return emit(SEQOP_REPEAT, sound());
        case Keyword::PlayLoop: emit(SEQOP_LOOP, sound()); return emitNumber();
        case Keyword::Delay: return emit(SEQOP_DELAY, SC_RequireNumber());
        case Keyword::DelayRand: emit(SEQOP_RANDDELAY, SC_RequireNumber()); return emitNumber();
        case Keyword::Volume: return emit(SEQOP_VOLUME, SC_RequireNumber());
        // The stop sound belongs to the whole script, wherever the command stands. The mark itself
        // holds the running sequence at this point until something ends it.
        case Keyword::StopSound: script.StopSound = sound(); return emit(SEQOP_STOPMARK);
        case Keyword::NoStopCutoff: script.StopSound = NoStopCutoff; return emit(SEQOP_STOPMARK);
        // SC_RequireInList looks at the current word, so the one after the keyword has to be
        // fetched first.
        case Keyword::Attenuation: SC_RequireWord(); return emit(SEQOP_ATTEN, SC_RequireInList(AttenuationWords));
        case Keyword::Door: return ReadNumbers(SEQKIND_DOOR, sequence);
        case Keyword::Platform: return ReadNumbers(SEQKIND_PLATFORM, sequence);
        case Keyword::Environment: return ReadNumbers(SEQKIND_ENVIRONMENT, sequence);
        case Keyword::End: return emit(SEQOP_FINISH);
    }
}

void ReadDefinition(const std::string& name) {
    // A known name keeps its index and its script is replaced; a new name gets the index that the
    // script will have once it is appended.
    const int sequence = SequenceByName(name).value_or(static_cast<int>(SeqScripts.size()));
    SndSeqScript script{name};
    for (bool ended = false; !ended;) {
        if (!SC_GetWord()) SC_RaiseError("Sequence \"%s\" has no end.", name.c_str());
        if (SC_Word().starts_with(':')) SC_RaiseError("S_ParseSndSeq: Nested Script Error");
        // Tested before ReadCommand moves on to other words. The "end" is compiled too, which puts
        // SEQOP_FINISH last.
        ended = SC_WordIs("end");
        ReadCommand(script, sequence);
    }
    // The list grows only after the whole definition has been read. Until then the number tables
    // may hold an index just past its end, which SequenceByNumber rejects.
    if (sequence == std::ssize(SeqScripts)) SeqScripts.emplace_back();
    SeqScripts[sequence] = std::move(script);
}

}  // namespace

void S_ParseSndSeq() {
    NumberTables = {};
    for (const int lump : W_LumpsNamed("SNDSEQ")) {
        SC_OpenLumpIndex(lump, "SNDSEQ");
        while (SC_GetWord()) {
            // Cuts off the colon and shortens long names. Words outside a definition are ignored.
            if (SC_Word().starts_with(':')) ReadDefinition(SC_Word().substr(1, MaxSoundNameLength));
        }
        SC_CloseScript();
    }
    if (!TalmuStyleMaps) return;
    // These override numbers set by the lumps; where no sequence has the name, the lump's number
    // stands.
    for (const auto& [name, kind, number] : StandardNumbers) {
        if (const std::optional<int> sequence = SequenceByName(name)) NumberTables[kind][number] = sequence;
    }
}

std::optional<int> SequenceByName(std::string_view name) {
    for (int sequence = 0; sequence < std::ssize(SeqScripts); ++sequence) {
        if (EqualsNoCase(SeqScripts[sequence].Name, name)) return sequence;
    }
    return {};
}

std::optional<int> SequenceByNumber(int number, SeqKind kind) {
    std::optional<int> sequence = number;
    if (kind != SEQKIND_INDEX)
        sequence = number >= 0 && number < NumbersOfKind ? NumberTables[kind][number] : std::nullopt;
    // An empty optional compares as less than 0, so unassigned numbers fail here together with
    // indexes out of range.
    return sequence >= 0 && sequence < std::ssize(SeqScripts) ? sequence : std::nullopt;
}

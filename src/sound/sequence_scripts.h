// Sound sequences as they are compiled from the SNDSEQ lumps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sound/sequences.h"
#include "sound/sound.h"

enum SeqOpcode : std::uint8_t {
    SEQOP_PLAY = 1,
    SEQOP_AWAIT,
    SEQOP_REPEAT = 4,
    SEQOP_LOOP,  // the next word is the tics between restarts
    SEQOP_DELAY,
    SEQOP_RANDDELAY,  // the next word is the maximum
    SEQOP_VOLUME,
    SEQOP_STOPMARK,
    SEQOP_ATTEN,
    SEQOP_FINISH,
};

// An opcode with a 24-bit argument, or a plain number that belongs to the word before.
struct SndSeqWord {
    static constexpr std::uint32_t ArgumentMask = 0xFFFFFF;

    std::uint32_t bits = 0;

    static SndSeqWord Of(SeqOpcode opcode, int argument = 0) {
        return {std::uint32_t{opcode} << 24 | (argument & ArgumentMask)};
    }

    SeqOpcode Opcode() const { return SeqOpcode{static_cast<std::uint8_t>(bits >> 24)}; }
    int Argument() const { return (bits & ArgumentMask) == ArgumentMask ? -1 : static_cast<int>(bits & ArgumentMask); }
    int Number() const { return static_cast<int>(bits); }
    int WordCount() const { return Opcode() == SEQOP_LOOP || Opcode() == SEQOP_RANDDELAY ? 2 : 1; }
};

// As a stop sound: the running sound is left to finish.
constexpr int NoStopCutoff = -2;

struct SndSeqScript {
    std::string Name;
    int StopSound = NoSound;
    std::vector<SndSeqWord> Words;  // the last is SEQOP_FINISH
};

inline std::vector<SndSeqScript> SeqScripts;

// Indexes into `SeqScripts`.
std::optional<int> SequenceByName(std::string_view name);
std::optional<int> SequenceByNumber(int number, SeqKind kind);

#include "game/flow/cheat_sequences.h"

#include <array>
#include <utility>

namespace {

constexpr std::size_t TwoDigits = 2;

// Moves each bit of a key to another place.
constexpr char Permuted(char key) {
    constexpr std::array NewPlaces{3, 6, 1, 4, 7, 2, 5, 0};
    int result = 0;
    for (std::size_t bit = 0; bit < NewPlaces.size(); ++bit) result |= (key >> bit & 1) << NewPlaces[bit];
    return static_cast<char>(result);
}

std::string Scrambled(std::string_view keys) {
    std::string result(keys);
    for (char& key : result) key = Permuted(key);
    return result;
}

// The keys that type nothing, such as shift, arrive as one of these.
bool CanBeParameter(char key) { return key != '\0' && key != '\x01' && key != '\xff'; }

}  // namespace

// The keys still do their usual work, so none has a 't' (chat) or a 'b' (add a bot) in it, and the last, which is typed
// on the automap, none of that map's letters.
EnumArray<TypedCheat, CheatSequence, TypedCheatCount> CheatSequences = {{{
    {Scrambled("ulorgan"), TwoDigits},
    {Scrambled("ulgrinder")},
    {Scrambled("ulironhull")},
    {Scrambled("ulsalvage")},
    {Scrambled("ulpowder")},
    {Scrambled("ulswellwalk")},
    {Scrambled("ulseep")},
    {Scrambled("ulriggingh")},
    {Scrambled("ulriggings")},
    {Scrambled("ulriggingi")},
    {Scrambled("ulriggingd")},
    {Scrambled("ulriggingm")},
    {Scrambled("ulriggingl")},
    {Scrambled("ulrigging")},
    {Scrambled("uldive"), TwoDigits},
    {Scrambled("ulheading")},
    {Scrambled("ulsurveyor")},
}}};

bool Cheat_MatchKey(CheatSequence& sequence, char key) {
    const bool inParameter = sequence.position >= sequence.keys.size();
    if (inParameter ? !CanBeParameter(key) : Permuted(key) != sequence.keys[sequence.position]) {
        sequence.position = 0;
        return false;
    }
    if (sequence.position == 0) sequence.parameter.clear();
    if (inParameter) sequence.parameter += key;

    if (++sequence.position < sequence.keys.size() + sequence.parameterLength) return false;
    sequence.position = 0;
    return true;
}

std::string Cheat_CopyParameter(CheatSequence& sequence) { return std::exchange(sequence.parameter, {}); }

void Cheat_ReplaceKeys(CheatSequence& sequence, std::string_view keys) {
    sequence.keys = Scrambled(keys.substr(0, sequence.keys.size()));
    sequence.position = 0;
}

// The cheats that are typed during play, and the matcher that watches the keys for them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/enum_array.h"

// In the order of the keys of a patch's "Cheat" chunk; the six powers stand in the order of Power.
enum class TypedCheat {
    ChangeMusic,  // takes two more characters
    Chainsaw,
    God,
    AmmoAndKeys,
    Ammo,
    NoClip1,
    NoClip2,
    Invulnerability,
    Strength,
    Invisibility,
    RadiationSuit,
    ComputerMap,
    LightVisor,
    PowerMenu,
    LevelWarp,  // takes two more characters
    PlayerPosition,
    RevealMap,
};
inline constexpr int TypedCheatCount = 17;

struct CheatSequence {
    std::string keys;  // scrambled
    std::size_t parameterLength = 0;
    std::size_t position = 0;  // keys matched so far, the parameter's included
    std::string parameter{};
};

extern EnumArray<TypedCheat, CheatSequence, TypedCheatCount> CheatSequences;

// True when this character completes the sequence. A wrong one starts the match again, and is not itself its beginning.
bool Cheat_MatchKey(CheatSequence& sequence, char key);

// Takes the typed parameter out of a completed sequence.
std::string Cheat_CopyParameter(CheatSequence& sequence);

// The new keys are cut to the length of the old.
void Cheat_ReplaceKeys(CheatSequence& sequence, std::string_view keys);

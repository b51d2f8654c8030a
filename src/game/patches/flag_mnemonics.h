// The words by which patch files name the actor flags.
#pragma once

#include <string_view>

#include "world/actor_flags.h"

// Each names bits of one of the two words.
struct FlagMnemonic {
    std::string_view name;
    ActorFlags flags{};
    ActorFlags2 flags2{};
};

// Ignores case; null for an unknown word.
const FlagMnemonic* DEH_FlagByMnemonic(std::string_view name);

// Every sound effect, with the logical names under which the engine asks for it.
#pragma once

#include <string>
#include <vector>

#include "content/kit/wave.h"

namespace content {

struct Effect {
    std::string lump;
    std::string names;  // separated by spaces
    float level;        // its peak, from 0 to 1
    Wave wave;
};

const std::vector<Effect>& Effects();

}  // namespace content

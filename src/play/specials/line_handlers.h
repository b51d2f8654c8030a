// The table of the 256 specials that lines, things and scripts can run.
#pragma once

#include <array>
#include <cstdint>

#include "world/line_specials.h"

class AActor;
struct Line;

using SpecialArgs = std::array<std::int32_t, 5>;

// One use of a special. Scripts and things have no line, and open scripts no actor either.
struct SpecialCall {
    Line* line;
    AActor* actor;
    SpecialArgs args;
};

// Returns whether the special acted; only then is a line used up and its switch flipped.
using LineSpecialHandler = bool (*)(const SpecialCall& call);

constexpr int LineSpecialCount = 256;
extern const std::array<LineSpecialHandler, LineSpecialCount> LineSpecialHandlers;

// The side (0 front, 1 back) from which the running special was activated.
extern int LineActivationSide;

// Runs a special as activated from the given side.
bool P_RunSpecial(LineSpecial special, const SpecialCall& call, int side);

// Runs the special that `thing` carries (on its death or pickup) with its arguments; the special stays on the thing.
bool P_RunThingSpecial(const AActor& thing, AActor* activator);

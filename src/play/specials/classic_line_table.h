// What each numbered line special of the classic map format means.
#pragma once

#include <array>
#include <cstdint>

#include "world/geometry.h"

struct ClassicLineRow {
    static constexpr std::int16_t Tag = -1;  // as an argument, stands for the line's tag

    std::int16_t number;
    std::uint16_t flags;  // the line flags that say who triggers it, how, and how often
    LineSpecial special;
    std::array<std::int16_t, 5> args;
};

constexpr std::uint16_t ActivationFlags(LineActivation activation) {
    return static_cast<std::uint16_t>(static_cast<int>(activation) << LineActivationShift);
}

// Null for a number without a meaning, and for the generalised specials, whose bits spell theirs out.
const ClassicLineRow* FindClassicLineRow(int number);

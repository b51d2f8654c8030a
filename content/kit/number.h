// A parameter type that takes plain integers and the engine's enumerations alike.
#pragma once

#include <type_traits>

namespace content {

struct Number {
    constexpr Number(int number = 0) : value(number) {}
    template <typename Enum>
    requires std::is_enum_v<Enum>
    constexpr Number(Enum enumerator) : value(static_cast<int>(enumerator)) {}

    constexpr operator int() const { return value; }

    int value;
};

}  // namespace content

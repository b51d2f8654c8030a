// A set of bits named by an enumeration whose enumerators are masks.
#pragma once

#include <type_traits>

// Declare `template <> inline constexpr bool IsFlagEnum<Enum> = true;` to be able to write `Enum::A | Enum::B`.
template <class Enum>
inline constexpr bool IsFlagEnum = false;

template <class Enum>
struct Flags {
    using Bits = std::underlying_type_t<Enum>;

    Bits bits = 0;

    constexpr Flags() = default;
    constexpr Flags(Enum flag) : bits(static_cast<Bits>(flag)) {}

    static constexpr Flags FromBits(Bits value) { return Flags(static_cast<Enum>(value)); }

    // True when any of the given flags is set.
    [[nodiscard]] constexpr bool Has(Flags any) const { return (bits & any.bits) != 0; }
    [[nodiscard]] constexpr bool HasAll(Flags all) const { return (bits & all.bits) == all.bits; }
    [[nodiscard]] constexpr bool None() const { return bits == 0; }
    [[nodiscard]] constexpr Flags Without(Flags other) const { return FromBits(bits & ~other.bits); }

    constexpr void Set(Flags other, bool on = true) { *this = on ? *this | other : Without(other); }
    constexpr void Clear(Flags other) { *this = Without(other); }
    constexpr void Toggle(Flags other) { bits ^= other.bits; }

    friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(a.bits | b.bits); }
    friend constexpr Flags operator&(Flags a, Flags b) { return FromBits(a.bits & b.bits); }
    friend constexpr bool operator==(Flags, Flags) = default;
};

template <class Enum>
requires IsFlagEnum<Enum>
constexpr Flags<Enum> operator|(Enum a, Enum b) { return Flags<Enum>(a) | b; }

// An array with one element for each enumerator of a kind, indexed by the enumerator or by its number.
#pragma once

#include <array>
#include <cstddef>

template <typename Enum, typename Element, std::size_t Count>
struct EnumArray : std::array<Element, Count> {
    using std::array<Element, Count>::operator[];
    constexpr Element& operator[](Enum index) { return (*this)[static_cast<std::size_t>(index)]; }
    constexpr const Element& operator[](Enum index) const { return (*this)[static_cast<std::size_t>(index)]; }

    // Whether a value that came from outside (a patch, a savegame) has an element.
    static constexpr bool Has(Enum index) { return static_cast<std::size_t>(index) < Count; }
};

// Arrays that live until the next level is loaded.
#pragma once

#include <memory>
#include <span>
#include <type_traits>

#include "core/memory/zone.h"

// The elements are value-initialised, and freed with the level without being destroyed.
template <class T>
requires std::is_trivially_destructible_v<T> std::span<T> AllocateForLevel(std::size_t count) {
    T* const first = static_cast<T*>(Z_Malloc(count * sizeof(T), ZT_Level, nullptr));
    std::uninitialized_value_construct_n(first, count);
    return {first, count};
}

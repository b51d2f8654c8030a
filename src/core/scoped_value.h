// Gives a variable another value for the length of a scope.
#pragma once

#include <utility>

template <class T>
class ScopedValue {
public:
    ScopedValue(T& target, T value) : variable(target), saved(std::exchange(target, std::move(value))) {}
    ~ScopedValue() { variable = std::move(saved); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable;
    T saved;
};

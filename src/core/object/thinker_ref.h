// A reference to a thinker that reads as null from the moment the thinker is removed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/object/thinker.h"

// The current generation of each handle slot. Removing a thinker advances its slot's, which outdates every reference.
extern const std::uint32_t* ThinkerGenerations;

// Used like a T*. It is plain data that the thinker knows nothing of: it may be copied, cleared and dropped freely, and
// T need only be complete where one is assigned.
template <class T>
class ThinkerRef {
public:
    constexpr ThinkerRef() = default;
    constexpr ThinkerRef(std::nullptr_t) {}
    ThinkerRef(T* thinker) : pointer(thinker), handle(thinker != nullptr ? thinker->Handle() : ThinkerHandle{}) {}

    T* Get() const {
        return pointer != nullptr && ThinkerGenerations[handle.slot] == handle.generation ? pointer : nullptr;
    }

    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* pointer = nullptr;
    ThinkerHandle handle;
};

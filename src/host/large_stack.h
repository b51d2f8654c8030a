// Room for a recursion that is too deep for the program's own stack.
#pragma once

#include <cstddef>

namespace host {

// Calls work(context) on a stack of this size, of which only what is used takes memory. It returns when that returns
// and throws what that throws. False when there is no such stack to be had.
[[nodiscard]] bool RunOnLargeStack(std::size_t bytes, void (*work)(void* context), void* context);

template <class Work>
[[nodiscard]] bool RunOnLargeStack(std::size_t bytes, Work work) {
    return RunOnLargeStack(
        bytes, [](void* context) { (*static_cast<Work*>(context))(); }, &work);
}

}  // namespace host

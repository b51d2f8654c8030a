// A working list borrowed for one call: it starts empty, and keeps its memory for the next borrower.
#pragma once

#include <utility>
#include <vector>

// Nested and re-entrant calls each get a list of their own, and once the pool has warmed up nothing is allocated.
template <class T>
class ScratchList {
public:
    ScratchList() {
        if (Pool.empty()) {
            items.reserve(InitialCapacity);
            return;
        }
        items = std::move(Pool.back());
        Pool.pop_back();
    }

    // A list handed on leaves nothing for the pool behind.
    ScratchList(ScratchList&& other) noexcept : items(std::move(other.items)) {}

    ~ScratchList() {
        if (items.capacity() == 0) return;
        items.clear();
        Pool.push_back(std::move(items));
    }

    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    ScratchList& operator=(ScratchList&&) = delete;

    std::vector<T>& operator*() { return items; }
    std::vector<T>* operator->() { return &items; }
    const std::vector<T>& operator*() const { return items; }
    const std::vector<T>* operator->() const { return &items; }

private:
    static constexpr std::size_t InitialCapacity = 128;
    static inline std::vector<std::vector<T>> Pool;

    std::vector<T> items;
};

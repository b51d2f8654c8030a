/*
 * Searches sectors and lines by number through hash chains threaded through the items themselves.
 * P_BuildTagChains links them, after which each search step walks one bucket.
 */
#include "play/specials/tags.h"

namespace {

// The table needs no memory of its own: item b of the level holds the head of bucket b.
template <typename Item>
struct HashChains {
    // A reference to the span, so the constant tables below see the level's current items.
    const std::span<Item>& items;
    std::int16_t Item::*key;
    std::int32_t Item::*first;
    std::int32_t Item::*next;

    std::int32_t& HeadFor(int wanted) const { return items[static_cast<std::uint32_t>(wanted) % items.size()].*first; }

    void Build() const {
        for (Item& item : items) item.*first = NoIndex;
        // Going backwards and putting each item at the head leaves every chain in ascending order.
        for (int index = static_cast<int>(items.size()) - 1; index >= 0; --index) {
            std::int32_t& head = HeadFor(items[index].*key);
            items[index].*next = head;
            head = index;
        }
    }

    int Next(int wanted, int previous) const {
        if (items.empty()) return NoIndex;
        int index = previous < 0 ? HeadFor(wanted) : items[previous].*next;
        while (index != NoIndex && items[index].*key != wanted) index = items[index].*next;
        // Different keys can share a bucket, so the loop above compares them: with 10 items, 3 and
        // 13 both fall into bucket 3.
        return index;
    }
};

constexpr HashChains<Sector> TagChains{Sectors, &Sector::tag, &Sector::firstWithTag, &Sector::nextWithTag};
constexpr HashChains<Line> IdChains{Lines, &Line::id, &Line::firstWithId, &Line::nextWithId};

}  // namespace

void P_BuildTagChains() {
    TagChains.Build();
    IdChains.Build();
}

int P_NextSectorByTag(int tag, int previous) { return TagChains.Next(tag, previous); }

int P_NextLineById(int id, int previous) { return IdChains.Next(id, previous); }

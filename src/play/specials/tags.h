// Finds sectors by tag and lines by identifier through hash chains.
#pragma once

#include "world/geometry.h"

// Must run once the sectors and lines are read, before any search.
void P_BuildTagChains();

// Both take -1 to begin a search, else the previous result, and return an index or -1 at the end.
int P_NextSectorByTag(int tag, int previous);
int P_NextLineById(int id, int previous);

// The matches of one search in ascending order, for a range-based loop.
template <typename Item, auto& Items, int (*Next)(int key, int previous)>
class ChainSearch {
public:
    struct End {};

    explicit ChainSearch(int key) : key(key), index(Next(key, -1)) {}

    ChainSearch begin() const { return *this; }
    End end() const { return {}; }
    bool empty() const { return index < 0; }

    bool operator==(End) const { return empty(); }
    Item& operator*() const { return Items[index]; }
    void operator++() { index = Next(key, index); }

private:
    int key;
    int index;
};

using SectorsTagged = ChainSearch<Sector, Sectors, P_NextSectorByTag>;
using LinesWithId = ChainSearch<Line, Lines, P_NextLineById>;

// A map as it lies in the data files: its lumps, their records, and the report of a fault in them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/files/bytes.h"

// By position after the marker lump.
enum class MapLump { Things = 1, Lines, Sides, Vertices, Segs, Subsectors, Nodes, Sectors, Reject, Blockmap, Behavior };

// The records of one lump, all of one size; bytes left over are ignored.
class MapRecords {
public:
    MapRecords(ByteVector lump, std::size_t size) : bytes(std::move(lump)), recordSize(size) {}

    std::size_t Count() const { return bytes.size() / recordSize; }
    ByteReader operator[](std::size_t index) const {
        return ByteReader(ByteSpan(bytes).subspan(index * recordSize, recordSize));
    }

private:
    ByteVector bytes;
    std::size_t recordSize;
};

class MapSource {
public:
    // A missing marker, or too few lumps after it, is a recoverable error.
    explicit MapSource(std::string_view mapName);

    bool IsExtended() const { return extended; }
    int LumpNumber(MapLump lump) const { return marker + static_cast<int>(lump); }
    MapRecords Records(MapLump lump, std::size_t recordSize) const;

    // Raises the recoverable error that names the map and the fault.
    [[noreturn, gnu::format(printf, 2, 3)]] void Fault(const char* format, ...) const;

    // The item that record `index` of the kind `owner` refers to by `number`; a fault if there is none.
    template <class T>
    T& Resolve(std::span<T> items, int number, const char* kind, const char* owner, std::size_t index) const {
        if (number < 0 || static_cast<std::size_t>(number) >= items.size()) {
            Fault("%s %zu refers to %s %d of %zu", owner, index, kind, number, items.size());
        }
        return items[number];
    }

private:
    std::string name;
    int marker;
    bool extended;
};

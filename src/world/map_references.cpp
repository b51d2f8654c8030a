/*
 * Saves pointers to sectors and lines as 16-bit indices and resolves them on loading against the
 * current Sectors and Lines, which must by then be filled in the order they had when saved.
 */
#include "world/map_references.h"

#include "core/archive/object_archive.h"
#include "world/geometry.h"

namespace {

// Stands for null, so the highest index that can be stored is 65534.
constexpr std::uint16_t NoReference = 0xFFFF;

template <typename Item>
void PutReference(FObjectArchive& archive, const Item* item) {
    archive.PutU16(item ? static_cast<std::uint16_t>(IndexOf(*item)) : NoReference);
}

template <typename Item>
Item* GetReference(FObjectArchive& archive, std::span<Item> items, const char* what) {
    const std::uint16_t index = archive.GetU16();
    // Tested before the range check, which 65535 would fail in any smaller array.
    if (index == NoReference) return nullptr;
    archive.Check(index < items.size(), what);
    return &items[index];
}

}  // namespace

void PutSectorRef(FObjectArchive& archive, const Sector* sector) { PutReference(archive, sector); }

void GetSectorRef(FObjectArchive& archive, Sector*& sector) {
    sector = GetReference(archive, Sectors, "sector number");
}

void TransferSectorRef(FObjectArchive& archive, Sector*& sector) {
    if (archive.IsWriting()) {
        PutSectorRef(archive, sector);
    } else {
        GetSectorRef(archive, sector);
    }
}

void TransferLineRef(FObjectArchive& archive, Line*& line) {
    if (archive.IsWriting()) {
        PutReference(archive, line);
    } else {
        line = GetReference(archive, Lines, "line number");
    }
}

void CheckArchivedIndex(const FObjectArchive& archive, int index, std::size_t count, const char* what) {
    // With a count of 10, 0 to 9 pass; the sign is tested before the cast, which would turn -1
    // into a huge number.
    archive.Check(index >= 0 && static_cast<std::size_t>(index) < count, what);
}

#include "core/wad/namespaces.h"

#include <optional>

#include "core/config/command_line.h"

namespace {

constexpr std::int32_t FlatSize = 64 * 64;

struct Section {
    LumpName start;
    LumpName end;
    LumpNamespace space;
};

constexpr Section Sections[] = {
    {"S_START", "S_END", LNS_Sprites},
    {"F_START", "F_END", LNS_Flats},
    {"C_START", "C_END", LNS_Colormaps},
};

// Add-on files often double a marker's first letter, as in FF_START.
bool IsMarker(const LumpRecord& lump, const LumpName& marker) {
    if (lump.Namespace != LNS_Global || lump.Name[0] != marker[0]) return false;
    return lump.Name == marker || lump.Name.View().substr(1) == marker.View();
}

// Some add-on files close their flats with an end marker, but have no start marker. If there is such a stray one, every
// lump of a flat's size from the first start marker up to it is taken for a flat.
std::optional<std::size_t> FindStrayEnd(const std::vector<LumpRecord>& lumps, const Section& section) {
    if (section.space != LNS_Flats || CommandLine.HasSwitch("-noflathack")) return std::nullopt;
    int balance = 0;
    std::size_t lastStart = 0;
    std::size_t lastEnd = 0;
    for (std::size_t i = 0; i < lumps.size(); ++i) {
        if (IsMarker(lumps[i], section.start)) {
            ++balance;
            lastStart = i;
        } else if (IsMarker(lumps[i], section.end)) {
            --balance;
            lastEnd = i;
        }
    }
    if (lastStart > lastEnd) --balance;
    return balance < 0 ? std::optional(lastEnd) : std::nullopt;
}

// Moves the lumps of every such section to the end of the table, between one new pair of markers.
void W_GatherNamespace(std::vector<LumpRecord>& lumps, const Section& section) {
    std::optional<std::size_t> strayEnd = FindStrayEnd(lumps, section);
    std::vector<LumpRecord> remaining;
    std::vector<LumpRecord> gathered;
    bool anySection = false;
    bool inside = false;

    for (std::size_t i = 0; i < lumps.size(); ++i) {
        const LumpRecord& lump = lumps[i];
        if (!inside) {
            inside = IsMarker(lump, section.start);
            anySection = anySection || inside;
            if (!inside) remaining.push_back(lump);
        } else if (strayEnd == i) {
            inside = false;
            strayEnd.reset();
        } else if (strayEnd) {
            (lump.Size == FlatSize ? gathered : remaining).push_back(lump);
        } else if (lump.FileHandle != lumps[i - 1].FileHandle) {
            inside = false;
            remaining.push_back(lump);
        } else if (IsMarker(lump, section.end)) {
            inside = false;
        } else {
            gathered.push_back(lump);
        }
    }
    if (!anySection) return;

    for (LumpRecord& lump : gathered) lump.Namespace = section.space;
    lumps = std::move(remaining);
    lumps.push_back({.Name = section.start});
    lumps.insert(lumps.end(), gathered.begin(), gathered.end());
    lumps.push_back({.Name = section.end});
}

}  // namespace

void W_GatherNamespaces(std::vector<LumpRecord>& lumps) {
    for (const Section& section : Sections) W_GatherNamespace(lumps, section);
}

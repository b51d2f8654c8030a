// Sets up the level's blockmap, from the map's lump if that can be trusted.
#include <algorithm>

#include "core/config/command_line.h"
#include "core/memory/zone.h"
#include "play/level/blockmap_builder.h"
#include "play/level/map_readers.h"
#include "play/level/map_source.h"
#include "world/blockmap.h"
#include "world/geometry.h"

namespace {

constexpr std::size_t WordSize = 2;
constexpr std::size_t TooManyWords = 0x10000;  // for 16-bit offsets to reach
constexpr std::uint16_t EndMark = 0xFFFF;

std::int32_t Widened(ByteReader word, std::size_t index) {
    if (index <= BH_OriginY) return word.SignedLE16();
    const std::uint16_t value = word.LE16();
    return value == EndMark ? BlockGrid::EndOfList : value;
}

// Whether every cell has a list that ends inside the lump and names only lines that exist.
bool IsSound(std::span<const std::int32_t> words) {
    if (words.size() < BH_Size || words[BH_Columns] <= 0 || words[BH_Rows] <= 0) return false;
    const std::size_t cells = static_cast<std::size_t>(words[BH_Columns]) * words[BH_Rows];
    if (cells > words.size() - BH_Size) return false;

    // Lists may share their ends, so each word is judged once, from the back.
    std::vector<bool> startsSoundList(words.size() + 1);
    for (std::size_t i = words.size(); i-- > BH_Size + cells;) {
        startsSoundList[i] = words[i] == BlockGrid::EndOfList ||
                             (static_cast<std::size_t>(words[i]) < Lines.size() && startsSoundList[i + 1]);
    }
    const auto offsets = words.subspan(BH_Size, cells);
    return std::all_of(offsets.begin(), offsets.end(), [&](std::int32_t offset) {
        return static_cast<std::size_t>(offset) < words.size() && startsSoundList[offset];
    });
}

std::span<std::int32_t> ReadOrBuildWords(const MapSource& map) {
    const MapRecords lump = map.Records(MapLump::Blockmap, WordSize);
    if (lump.Count() < TooManyWords && !CommandLine.HasSwitch("-blockmap")) {
        const std::span<std::int32_t> words = Z_NewArray<std::int32_t>(lump.Count());
        for (std::size_t i = 0; i < words.size(); ++i) words[i] = Widened(lump[i], i);
        if (IsSound(words)) return words;
        Z_Free(words.data());
    }
    return P_BuildBlockmap();
}

}  // namespace

void P_ReadBlockmapLump(const MapSource& map) {
    const std::span<std::int32_t> words = ReadOrBuildWords(map);
    Blockmap.words = words;
    Blockmap.originX = Units(words[BH_OriginX]);
    Blockmap.originY = Units(words[BH_OriginY]);
    Blockmap.columns = words[BH_Columns];
    Blockmap.rows = words[BH_Rows];
    Blockmap.offsets = words.subspan(BH_Size, Blockmap.columns * Blockmap.rows);
    Blockmap.things = Z_NewArray<AActor*>(Blockmap.offsets.size());
}

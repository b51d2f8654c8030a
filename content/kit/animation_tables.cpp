/*
 * Writes switch pairs and picture cycles as fixed-size records in the order given, each list
 * closed by a mark of its own.
 */
#include "content/kit/animation_tables.h"

namespace content {
namespace {

constexpr std::size_t NameField = 9;
constexpr int EndOfCycles = 0xFF;

void Write(ByteWriter& lump, const SwitchPair& pair) {
    lump.FixedText(pair.off, NameField);
    lump.FixedText(pair.on, NameField);
    lump.LE16(pair.level);
}

}  // namespace

ByteVector SwitchesLump(const std::vector<SwitchPair>& pairs) {
    ByteWriter lump;
    for (const SwitchPair& pair : pairs) Write(lump, pair);
    // A record with empty names and level 0 ends the list, so no real pair may use that level.
    Write(lump, {.level = 0});
    return lump.data;
}

ByteVector AnimatedLump(const std::vector<PictureCycle>& cycles) {
    ByteWriter lump;
    for (const PictureCycle& cycle : cycles) {
        lump.U8(cycle.kind);
        // The last name goes before the first, the reverse of the struct.
        lump.FixedText(cycle.last, NameField);
        lump.FixedText(cycle.first, NameField);
        lump.LE32(cycle.ticsPerFrame);
    }
    // Kinds are 0 or 1, so this byte cannot be taken for another record.
    lump.U8(EndOfCycles);
    return lump.data;
}

}  // namespace content

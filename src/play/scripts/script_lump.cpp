/*
 * Parses a level's compiled scripts into LevelScripts and finds entry points and strings in it.
 * The constructor checks offsets and counts once, while loading, so that later lookups can index
 * without repeating those checks. The directory and the string table are read through one
 * ByteReader, the second starting where the first ends, so their order matters. P_LookupScript
 * relies on the sorting done at load.
 */
#include "play/scripts/script_lump.h"

#include <algorithm>
#include <utility>

#include "core/console/print.h"
#include "core/errors.h"
#include "core/wad/wad.h"
#include "play/scripts/scripts.h"

// Loading or clearing replaces the whole object, so string views obtained from it must not be kept
// across either.
ScriptLump LevelScripts;

namespace {

// The length is given because the mark contains a NUL, at which a plain literal would be cut
// short.
constexpr std::string_view Mark{"ACS\0", 4};

void Require(bool sound, const char* part) {
    if (!sound) I_ThrowRecoverable("BEHAVIOR: bad %s", part);
}

std::uint32_t ReadCount(ByteReader& in, std::size_t recordSize, const char* part) {
    const std::uint32_t count = in.LE32();
    // Checked before the caller resizes its table, so a wild count can't cause a huge allocation.
    // Dividing avoids the overflow a product could have: 100 bytes left hold at most 8 records of
    // 12.
    Require(!in.Failed() && count <= in.Remaining() / recordSize, part);
    return count;
}

}  // namespace

ScriptLump::ScriptLump(ByteVector lump) {
    if (!TextOf(lump).starts_with(Mark)) return;
    bytes = std::move(lump);
    // Must precede ReadDirectory, whose HasWordAt test depends on the size of code. One to three
    // odd bytes at the end form no word.
    for (ByteReader words(bytes); words.Remaining() >= CodeWordSize;) code.push_back(words.SignedLE32());

    ByteReader in(bytes);
    in.Skip(Mark.size());
    const std::uint32_t directoryOffset = in.LE32();
    in.Seek(directoryOffset);
    Require(!in.Failed(), "directory offset");
    ReadDirectory(in);
    ReadStrings(in);
    C_DevPrint("Loaded %d scripts, %d strings\n", static_cast<int>(directory.size()),
               static_cast<int>(stringOffsets.size()));
}

void ScriptLump::ReadDirectory(ByteReader& in) {
    directory.resize(ReadCount(in, 3 * CodeWordSize, "script count"));
    for (FScriptDirEntry& entry : directory) {
        entry.Number = in.SignedLE32();
        entry.Offset = in.LE32();
        in.Skip(CodeWordSize);  // the argument count: every script gets three
        // A negative number would give a negative remainder in ScriptNumber. 1005 is script 5 of
        // type 1, which starts with the level.
        Require(entry.Number >= 0, "script number");
        Require(HasWordAt(entry.Offset), "script offset");
    }
    // Types are ignored, and entries that share a number keep their order in the lump.
    std::ranges::stable_sort(directory, {}, &FScriptDirEntry::ScriptNumber);
}

void ScriptLump::ReadStrings(ByteReader& in) {
    // An offset no greater than the last NUL is sure to have a terminator at or after it.
    const std::size_t lastNul = TextOf(bytes).rfind('\0');  // the mark has one
    stringOffsets.resize(ReadCount(in, CodeWordSize, "string count"));
    for (std::uint32_t& offset : stringOffsets) {
        offset = in.LE32();
        Require(offset <= lastNul, "string offset");
    }
}

std::optional<std::string_view> ScriptLump::String(int index) const {
    if (index < 0 || index >= std::ssize(stringOffsets)) return std::nullopt;
    return ByteReader(ByteSpan(bytes).subspan(stringOffsets[index])).TerminatedText();
}

// An open and a closed script may share a number. The order of the probes decides which of them is found, so a
// standard search cannot take this one's place.
const FScriptDirEntry* P_LookupScript(int number) {
    const std::vector<FScriptDirEntry>& directory = LevelScripts.Directory();
    if (directory.empty()) return nullptr;
    std::size_t low = 0;
    std::size_t high = directory.size() - 1;
    std::size_t probe = directory.size() / 2;
    for (bool triedBothEnds = false; directory[probe].ScriptNumber() != number;) {
        if (triedBothEnds) return nullptr;
        (directory[probe].ScriptNumber() < number ? low : high) = probe;
        triedBothEnds = high - low <= 1;
        // Once the bounds are adjacent, this picks the end not just probed, for one final try.
        // With 1, 3, 5 and a search for 1: probe 1 fails, high becomes 1, and 1 + 0 - 1 gives
        // probe 0.
        probe = triedBothEnds ? high + low - probe : low + (high - low) / 2;
    }
    return &directory[probe];
}

void P_ClearScriptLump() { LevelScripts = {}; }

// A damaged lump throws while the new object is being built, before the assignment, so
// LevelScripts then keeps its previous contents.
void P_LoadScriptLump(int lump) { LevelScripts = ScriptLump(W_ReadLump(lump)); }

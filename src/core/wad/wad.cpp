/*
 * Merges the lumps of the data files into the one Table and serves them by number or name.
 * W_InitMultipleFiles fills it: W_AppendFile adds records file by file, W_GatherNamespaces
 * reorders them, and only then are the name index and the cache slots built, because lump numbers
 * are final from there on. Reads go through ReadInto, either to a private copy or to a zone block
 * that later calls share. Another W_InitMultipleFiles makes earlier lump numbers, references and
 * cached bytes invalid.
 */
#include "core/wad/wad.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "core/console/print.h"
#include "core/errors.h"
#include "core/files/bytes.h"
#include "core/files/paths.h"
#include "core/text/strings.h"
#include "core/wad/directory.h"
#include "core/wad/namespaces.h"
#include "host/files.h"

namespace {

// The keys of byName point into the names held in `lumps`, and each zone block is allocated with
// the address of its slot in `cache`. Neither vector may grow or move its elements while the index
// or the blocks are in use.
struct LumpTable {
    std::vector<std::unique_ptr<host::InputFile>> files;  // by FileHandle; open for the whole run
    std::vector<LumpRecord> lumps;
    std::unordered_map<std::string_view, std::vector<int>> byName;  // in load order; the keys lie in `lumps`
    std::vector<void*> cache;                                       // the owners of the lumps' zone blocks
} Table;

bool IsLump(int lump) { return lump >= 0 && lump < W_LumpCount(); }

std::span<const int> LumpsNamed(const LumpName& name) {
    const auto found = Table.byName.find(name.View());
    return found == Table.byName.end() ? std::span<const int>() : found->second;
}

// A file that is no WAD is one lump, named after the file.
WadDirectory DirectoryOf(const host::InputFile& file, const std::string& path) {
    // LumpRecord keeps sizes in 32 bits, so a larger file could not be described.
    if (file.Size() > INT32_MAX) return {.fault = "it is too large"};
    WadDirectory directory = ReadWadDirectory(file);
    if (!directory.isWad)
        directory.lumps = {{.Name = BaseNamePart(path), .Size = static_cast<std::int32_t>(file.Size())}};
    return directory;
}

void W_AppendFile(const std::string& givenPath) {
    const std::string named = NormalizeSlashes(givenPath);
    const std::string path = AppendMissingExtension(named, ".wad");
    auto file = std::make_unique<host::InputFile>(path);
    if (!file->IsOpen()) {
        C_Print(" couldn't open %s\n", named.c_str());
        return;
    }
    const WadDirectory directory = DirectoryOf(*file, path);
    if (!directory.fault.empty()) {
        C_Print(" skipping %s: %s\n", path.c_str(), directory.fault.c_str());
        return;
    }

    C_Print(" adding %s", path.c_str());
    if (directory.isWad) C_Print(" (%d lumps)", static_cast<int>(directory.lumps.size()));
    C_Print("\n");
    for (LumpRecord lump : directory.lumps) {
        // This is the index the file takes when it is pushed below. Skipped files return before
        // this point, so handles have no gaps.
        lump.FileHandle = static_cast<int>(Table.files.size());
        Table.lumps.push_back(lump);
    }
    Table.files.push_back(std::move(file));
}

void ForgetAllLumps() {
    // The blocks go first, while the cache slots given to Z_Malloc as their owners still exist.
    for (const void* block : Table.cache) {
        if (block != nullptr) Z_Free(block);
    }
    Table = {};
}

// The destination has the lump's size.
void ReadInto(int lump, std::span<std::uint8_t> destination) {
    const LumpRecord& record = Table.lumps[lump];
    // Namespace markers have size 0 and the handle NoFile, which must not index the files.
    if (record.Size == 0) return;
    const auto count = static_cast<int>(Table.files[record.FileHandle]->ReadAt(record.Position, destination));
    if (count < record.Size) I_ThrowRecoverable("W_ReadLump: only read %i of %i on lump %i", count, record.Size, lump);
}

void LoadIntoCache(int lump, ZoneTag tag) {
    const std::size_t size = Table.lumps[lump].Size;
    auto* data = static_cast<std::uint8_t*>(Z_Malloc(static_cast<std::int64_t>(size) + 1, tag, &Table.cache[lump]));
    data[size] = 0;
    try {
        ReadInto(lump, {data, size});
    } catch (const CRecoverableError&) {
        // The slot already refers to this block; left there, it would be served by the next
        // W_CacheLumpNum as a fully read lump.
        Z_Free(data);
        throw;
    }
}

}  // namespace

void W_InitMultipleFiles(const std::vector<std::string>& paths) {
    ForgetAllLumps();
    for (const std::string& path : paths) W_AppendFile(path);
    if (Table.lumps.empty()) I_ThrowFatal("W_InitMultipleFiles: no files found");

    W_GatherNamespaces(Table.lumps);
    for (int lump = 0; lump < W_LumpCount(); ++lump) Table.byName[Table.lumps[lump].Name.View()].push_back(lump);
    Table.cache.resize(Table.lumps.size());
}

int W_LumpCount() { return static_cast<int>(Table.lumps.size()); }

const LumpRecord& W_Lump(int lump) {
    if (!IsLump(lump)) I_ThrowRecoverable("W_Lump: %i >= numlumps", lump);
    return Table.lumps[lump];
}

int W_LumpLength(int lump) {
    if (!IsLump(lump)) I_ThrowRecoverable("W_LumpLength: %i >= numlumps", lump);
    return Table.lumps[lump].Size;
}

LumpName W_LumpName(int lump) { return IsLump(lump) ? Table.lumps[lump].Name : LumpName(); }

bool W_LumpNameIs(int lump, const LumpName& name) { return IsLump(lump) && Table.lumps[lump].Name == name; }

void W_AssignNamespace(int lump, LumpNamespace space) {
    if (IsLump(lump)) Table.lumps[lump].Namespace = space;
}

int W_FindLumpInNamespace(const LumpName& name, LumpNamespace space) {
    const std::span<const int> named = LumpsNamed(name);
    // The search runs from the back so that the latest lump wins: with the name at 5, 40 and 90,
    // and 90 a flat, a search in LNS_Global gives 40.
    const auto last =
        std::find_if(named.rbegin(), named.rend(), [&](int lump) { return Table.lumps[lump].Namespace == space; });
    return last == named.rend() ? NoLump : *last;
}

int W_TryNumForName(const LumpName& name) { return W_FindLumpInNamespace(name, LNS_Global); }

int W_GetNumForName(const LumpName& name) {
    const int lump = W_TryNumForName(name);
    // A map's name may have come from another machine.
    if (lump == NoLump) I_ThrowRecoverable("W_GetNumForName: %s not found!", Printable(name.View()).c_str());
    return lump;
}

// With the name at 5 and 40, a cursor of 0 gives 5 and moves to 6, then gives 40 and moves to 41;
// after that the cursor rests at the lump count and the result stays NoLump. The binary search
// relies on the ascending order in which the index was filled.
int W_NextLumpNamed(const LumpName& name, int& cursor) {
    const std::span<const int> named = LumpsNamed(name);
    const auto next = std::lower_bound(named.begin(), named.end(), cursor);
    cursor = next == named.end() ? W_LumpCount() : *next + 1;
    return next == named.end() ? NoLump : *next;
}

std::vector<int> W_LumpsNamed(const LumpName& name) {
    const std::span<const int> named = LumpsNamed(name);
    return {named.begin(), named.end()};
}

ByteVector W_ReadLump(int lump) {
    if (!IsLump(lump)) I_ThrowRecoverable("W_ReadLump: %i >= numlumps", lump);
    ByteVector bytes(Table.lumps[lump].Size);
    ReadInto(lump, bytes);
    return bytes;
}

std::string W_ReadLumpText(int lump) { return std::string(TextOf(W_ReadLump(lump))); }

ByteSpan W_CacheLumpNum(int lump, ZoneTag tag) {
    if (!IsLump(lump)) I_ThrowRecoverable("W_CacheLumpNum: %u >= numlumps", static_cast<unsigned>(lump));
    if (Table.cache[lump] == nullptr) {
        LoadIntoCache(lump, tag);
    } else if (tag < Z_TagOf(Table.cache[lump])) {
        Z_ChangeTag(Table.cache[lump], tag);
    }
    // The span leaves out the NUL that LoadIntoCache puts after the data.
    return {static_cast<const std::uint8_t*>(Table.cache[lump]), static_cast<std::size_t>(Table.lumps[lump].Size)};
}

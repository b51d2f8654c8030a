/*
 * Turns the header and directory of a WAD file into lump records, checking each range against the
 * file's size. A file without the IWAD or PWAD magic gives a result with isWad false and no fault;
 * a damaged one gives a fault and no lumps. W_ListLumps runs the same checks and keeps only the
 * names.
 */
#include "core/wad/directory.h"

#include "core/files/bytes.h"
#include "core/text/strings.h"
#include "host/files.h"

namespace {

constexpr std::size_t MagicSize = 4;
constexpr std::int64_t HeaderSize = 12;
constexpr std::int64_t EntrySize = 16;

ByteVector ReadUpTo(const host::InputFile& file, std::int64_t offset, std::int64_t size) {
    ByteVector bytes(size);
    // A short read shrinks the vector, so that missing bytes are not taken for zeros.
    bytes.resize(file.ReadAt(offset, bytes));
    return bytes;
}

// An empty lump may claim any position, and markers often do.
bool LiesInside(const host::InputFile& file, std::int64_t offset, std::int64_t size) {
    return size == 0 || (offset >= 0 && size > 0 && offset + size <= file.Size());
}

// Builds a fresh result, so records gathered before the fault are dropped.
WadDirectory Damaged(std::string fault) { return {.isWad = true, .fault = std::move(fault)}; }

}  // namespace

WadDirectory ReadWadDirectory(const host::InputFile& file) {
    const ByteVector headerBytes = ReadUpTo(file, 0, HeaderSize);
    ByteReader header(headerBytes);
    const std::string_view magic = TextOf(header.Bytes(MagicSize));
    if (magic != "IWAD" && magic != "PWAD") return {};

    const std::int32_t lumpCount = header.SignedLE32();
    const std::int32_t directoryOffset = header.SignedLE32();
    if (header.Failed()) return Damaged("its header is cut short");
    // EntrySize makes the product 64-bit, so a large count does not overflow. Three lumps at
    // offset 100 need 48 bytes, thus a file of at least 148. A negative count fails here, before a
    // buffer is sized by it.
    if (!LiesInside(file, directoryOffset, lumpCount * EntrySize))
        return Damaged("its directory lies outside the file");

    const ByteVector entryBytes = ReadUpTo(file, directoryOffset, lumpCount * EntrySize);
    ByteReader entries(entryBytes);
    WadDirectory directory{.isWad = true};
    for (int i = 0; i < lumpCount; ++i) {
        LumpRecord& lump = directory.lumps.emplace_back();
        lump.Position = entries.SignedLE32();
        lump.Size = entries.SignedLE32();
        lump.Name = entries.FixedText(LumpName::MaxLength);
        if (entries.Failed()) return Damaged("its directory cannot be read");
        if (!LiesInside(file, lump.Position, lump.Size)) {
            return Damaged(Format("lump %d (%s) lies outside the file", i, lump.Name.c_str()));
        }
    }
    return directory;
}

std::vector<LumpName> W_ListLumps(const std::string& path) {
    const WadDirectory directory = ReadWadDirectory(host::InputFile(path));
    std::vector<LumpName> names;
    names.reserve(directory.lumps.size());
    for (const LumpRecord& lump : directory.lumps) names.push_back(lump.Name);
    return names;
}

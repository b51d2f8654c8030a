/*
 * Builds a WAD in memory and writes it out. Lumps gather in order, and Add puts their names in
 * upper case so that Find can match in either case. Bytes lays out a 12-byte header, then the
 * contents, then the directory, and Save passes the result to SaveFile.
 */
#include "content/kit/wad_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

namespace content {
namespace {

constexpr std::size_t NameLength = 8;
constexpr std::size_t DirectoryOffsetPlace = 8;

std::string UpperCase(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace

void WadFile::Add(std::string_view name, ByteVector data) {
    if (name.size() > NameLength) throw std::invalid_argument("lump name too long: " + std::string(name));
    lumps.push_back({UpperCase(name), std::move(data)});
}

void WadFile::AddText(std::string_view name, std::string_view text) { Add(name, ByteVector(text.begin(), text.end())); }

void WadFile::Append(const WadFile& other) { lumps.insert(lumps.end(), other.lumps.begin(), other.lumps.end()); }

Lump& WadFile::Find(std::string_view name) {
    const std::string wanted = UpperCase(name);
    // The reference returned points into `lumps`, so adding more lumps can leave it dangling.
    for (auto lump = lumps.rbegin(); lump != lumps.rend(); ++lump) {
        if (lump->name == wanted) return *lump;
    }
    throw std::invalid_argument("no lump " + wanted);
}

ByteVector WadFile::Bytes() const {
    ByteWriter file;
    file.Text(kind == WadKind::Main ? "IWAD" : "PWAD");
    file.LE32(lumps.size());
    file.LE32(0);

    ByteWriter directory;
    std::unordered_map<std::string_view, std::size_t> positions;
    for (const Lump& lump : lumps) {
        // Looks up where these contents were first written. If the first two lumps both hold
        // "abc", both entries say offset 12 and size 3.
        const auto [entry, isNew] = positions.try_emplace(TextOf(lump.data), file.Size());
        if (isNew) file.Bytes(lump.data);
        directory.LE32(entry->second);
        directory.LE32(lump.data.size());
        directory.FixedText(lump.name, NameLength);
    }
    file.PatchLE32(DirectoryOffsetPlace, file.Size());
    file.Bytes(directory.data);
    return file.data;
}

void WadFile::Save(const std::string& path) const { SaveFile(path, Bytes()); }

std::string Numbered(std::string_view prefix, int number, std::size_t digits) {
    const std::string text = std::to_string(number);
    // Taking the smaller length keeps the unsigned subtraction from wrapping: with two digits, 7
    // gives "07" and 123 stays whole.
    return std::string(prefix) + std::string(digits - std::min(digits, text.size()), '0') + text;
}

void SaveFile(const std::string& path, ByteSpan bytes) {
    // Made absolute so that a bare file name has a parent folder too.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushes before the test below, so that a failed write shows up there.
    file << TextOf(bytes) << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace content

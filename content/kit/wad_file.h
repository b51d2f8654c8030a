// A WAD file under construction: named lumps in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/files/bytes.h"

namespace content {

struct Lump {
    std::string name;
    ByteVector data;
};

enum class WadKind { Main, AddOn };  // "IWAD" and "PWAD"

struct WadFile {
    WadKind kind = WadKind::AddOn;
    std::vector<Lump> lumps;

    // Names are stored in upper case; one of more than 8 characters throws.
    void Add(std::string_view name, ByteVector data = {});
    void AddText(std::string_view name, std::string_view text);
    void Append(const WadFile& other);

    // The last lump of that name; throws when there is none.
    Lump& Find(std::string_view name);

    // Lumps with equal contents share their bytes in the file.
    [[nodiscard]] ByteVector Bytes() const;
    void Save(const std::string& path) const;
};

// `prefix` followed by the number, with leading zeros up to `digits`.
std::string Numbered(std::string_view prefix, int number, std::size_t digits = 1);

// Creates the file's folder too; throws when the file cannot be written.
void SaveFile(const std::string& path, ByteSpan bytes);

}  // namespace content

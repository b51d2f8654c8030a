// A level's compiled scripts: the code, the directory of entry points and the strings of its "BEHAVIOR" lump.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files/bytes.h"

constexpr int ScriptNumberCount = 1000;
constexpr std::uint32_t CodeWordSize = 4;

struct FScriptDirEntry {
    std::int32_t Number;   // the type times 1000, plus the script's own number
    std::uint32_t Offset;  // of its first p-code, in bytes

    int ScriptNumber() const { return Number % ScriptNumberCount; }
    bool StartsWithLevel() const { return Number / ScriptNumberCount == 1; }
};

class ScriptLump {
public:
    ScriptLump() = default;

    // Bytes without the mark give no scripts. With it, anything that points outside them is a recoverable error.
    explicit ScriptLump(ByteVector lump);

    // By ascending script number.
    const std::vector<FScriptDirEntry>& Directory() const { return directory; }

    // Nothing for an index outside the table.
    std::optional<std::string_view> String(int index) const;

    bool HasWordAt(std::uint32_t offset) const {
        return offset % CodeWordSize == 0 && offset / CodeWordSize < code.size();
    }
    std::int32_t WordAt(std::uint32_t offset) const { return code[offset / CodeWordSize]; }

private:
    void ReadDirectory(ByteReader& in);
    void ReadStrings(ByteReader& in);

    ByteVector bytes;
    std::vector<std::int32_t> code;  // the same bytes as words
    std::vector<FScriptDirEntry> directory;
    std::vector<std::uint32_t> stringOffsets;
};

extern ScriptLump LevelScripts;

// Null when the level has no such script.
const FScriptDirEntry* P_LookupScript(int number);

/*
 * Reads the bytes of a WAD file into lumps and builds inputs of a single lump, so that targets
 * need not handle the file format or an empty input themselves.
 */
#include "fuzz/input.h"

Input DecodeInput(ByteSpan file) {
    constexpr std::size_t MarkLength = 4, NameLength = 8;
    ByteReader directory(file);
    directory.Skip(MarkLength);
    const std::uint32_t count = directory.LE32();
    directory.Seek(directory.LE32());

    Input input;
    while (input.lumps.size() < count) {
        ByteReader contents(file);
        contents.Seek(directory.LE32());
        const ByteSpan data = contents.Bytes(directory.LE32());
        const std::string_view name = directory.FixedText(NameLength);
        // Checked before the lump is added, so a huge count or an offset past the end costs only
        // the lumps from there on.
        if (directory.Failed() || contents.Failed()) break;
        input.lumps.push_back({std::string(name), {data.begin(), data.end()}});
    }
    return input;
}

Input SingleLump(std::string_view name, ByteSpan data) {
    Input input;
    input.Add(name, {data.begin(), data.end()});
    return input;
}

ByteVector FirstLump(const Input& input) { return input.lumps.empty() ? ByteVector() : input.lumps.front().data; }

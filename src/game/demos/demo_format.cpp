/*
 * Checks a demo file held in memory and sorts its chunks into a DemoHeader, and frames chunks for
 * writing. G_ReadDemoHeader reads the outer FORM and calls ReadChunk until the body turns up; the
 * header and user info chunks get readers of their own, bounded by the chunk's data. Faults travel
 * up as message pointers, null meaning none, and after a fault the header may be partly filled.
 */
#include "game/demos/demo_format.h"

#include <algorithm>

#include "core/files/paths.h"
#include "world/map_record.h"

namespace {

constexpr std::size_t IdentifierLength = 4;
constexpr const char* Mangled = "Demo is mangled!";

struct Parse {
    DemoHeader& header;
    bool sawHeader = false;
    bool sawBody = false;
};

// Where data of this length ends, with its pad byte, when it begins at the stream's position.
std::uint64_t PaddedEnd(const ByteReader& stream, std::uint32_t length) {
    // The sum is 64-bit because a length near the 32-bit limit would wrap. Position 12 and length
    // 5 give 18: five bytes and one pad.
    return std::uint64_t{stream.Position()} + length + (length & 1);
}

const char* ReadHeaderChunk(ByteReader chunk, Parse& parse) {
    parse.header.version = chunk.BE16();
    // The second number is the least version that can play the demo; 276 here is refused while
    // CurrentDemoVersion is 275.
    if (chunk.BE16() > CurrentDemoVersion) return "Demo requires a newer version of Ulmaris!";
    parse.header.mapName = chunk.FixedText(MapNameLength);
    parse.header.seed = chunk.BE32();
    parse.header.consolePlayer = chunk.U8();
    parse.sawHeader = true;
    return chunk.Failed() || parse.header.consolePlayer >= MaxPlayers ? Mangled : nullptr;
}

const char* ReadUserInfoChunk(ByteReader chunk, DemoHeader& header) {
    const int player = chunk.U8();
    const ByteSpan info = chunk.Rest();
    // Read only to make a missing terminator fail the chunk; `info` is taken before the reader
    // moves on.
    chunk.TerminatedText();
    if (chunk.Failed() || player >= MaxPlayers) return Mangled;
    // If a player has two such chunks, the first counts.
    if (!header.userInfo[player]) header.userInfo[player] = info;
    return nullptr;
}

// Of a file that is shorter than its FORM says, only the body may lack anything.
const char* ReadChunk(ByteReader& stream, std::uint64_t formEnd, Parse& parse) {
    const std::string_view identifier = TextOf(stream.Bytes(IdentifierLength));
    const std::uint32_t length = stream.BE32();
    const std::uint64_t end = PaddedEnd(stream, length);
    if (stream.Failed() || length > INT32_MAX || end > formEnd) return Mangled;

    const bool cut = end > stream.Size();
    const ByteSpan data = stream.Rest().first(std::min<std::size_t>(length, stream.Remaining()));
    if (identifier == ChunkId::Body) {
        parse.header.body = data;
        parse.sawBody = true;
        // With a FORM ending at 1000 in a file of 900 bytes, a body up to 1000 is accepted as far
        // as it goes, but one ending at 800 means that something after it is lost.
        return formEnd > stream.Size() && !cut ? Mangled : nullptr;
    }
    if (cut) return Mangled;
    stream.Seek(end);

    if (identifier == ChunkId::Header) return ReadHeaderChunk(ByteReader(data), parse);
    if (identifier == ChunkId::UserInfo) return ReadUserInfoChunk(ByteReader(data), parse.header);
    if (identifier == ChunkId::Settings) parse.header.settings = data;
    return nullptr;
}

}  // namespace

std::size_t Proto_OpenChunk(std::string_view identifier, ByteWriter& stream) {
    stream.Text(identifier);
    const std::size_t lengthOffset = stream.Size();
    stream.BE32(0);
    return lengthOffset;
}

void Proto_CloseChunk(std::size_t lengthOffset, ByteWriter& stream) {
    // Taken before the pad byte is written, as the length leaves that out.
    const auto length = static_cast<std::uint32_t>(stream.Size() - lengthOffset - sizeof(std::uint32_t));
    stream.PatchBE32(lengthOffset, length);
    if (length & 1) stream.U8(0);
}

const char* G_ReadDemoHeader(ByteSpan file, DemoHeader& header) {
    ByteReader stream(file);
    stream.Skip(IdentifierLength);
    const std::uint32_t formLength = stream.BE32();
    // Measured before the next identifier is read, since the FORM's length counts it.
    const std::uint64_t formEnd = PaddedEnd(stream, formLength);
    if (TextOf(stream.Bytes(IdentifierLength)) != ChunkId::DemoForm) return "Not an Ulmaris demo file!";

    Parse parse{header};
    while (!parse.sawBody && stream.Position() < formEnd) {
        if (const char* fault = ReadChunk(stream, formEnd, parse)) return fault;
    }

    if (std::ranges::none_of(header.userInfo, [](const auto& info) { return info.has_value(); })) {
        return "Demo has no players!";
    }
    if (!parse.sawBody) return "Demo has no BODY chunk!";
    // Without a header chunk consolePlayer would merely hold its default of 0, so sawHeader is
    // tested first.
    return parse.sawHeader && header.userInfo[header.consolePlayer] ? nullptr : Mangled;
}

std::string DemoFileName(std::string_view name) { return AppendMissingExtension(NormalizeSlashes(name), ".lmp"); }

/*
 * Writes and reads tic entries, and stores the received ones in TicRings. The net commands in an
 * entry have no total length in front, so the end of an entry is found by decoding one command
 * after another until EntryEnd. Skipping, storing and measuring entries therefore share the same
 * reading code.
 */
#include "game/net/tic_entries.h"

namespace {

// Reads up to and including the code that ends them.
ByteSpan ReadNetCommands(ByteReader& stream) {
    const ByteSpan rest = stream.Rest();
    while (!stream.Failed()) {
        const auto code = static_cast<NetCommandCode>(stream.U8());
        // The last 1 leaves out the end code itself. With 10 bytes at the start and 6 left after
        // the code, the commands are the first 3.
        if (code == NetCommandCode::EntryEnd) return rest.first(rest.size() - stream.Remaining() - 1);
        Net_PassOverCommand(code, stream);
    }
    return {};
}

ByteSpan ReadTicEntry(ByteReader& stream, TicCommand& command) {
    command.consistency = stream.SignedBE16();
    const ByteSpan netCommands = ReadNetCommands(stream);
    Proto_DecodePlayerCommand(command, stream);
    return netCommands;
}

}  // namespace

void Proto_WriteCommandEntry(const PlayerCommand& command, ByteWriter& stream) {
    stream.U8(static_cast<std::uint8_t>(NetCommandCode::EntryEnd));
    Proto_EncodePlayerCommand(command, stream);
}

void Proto_WriteTicEntry(const TicCommand& command, ByteSpan netCommands, ByteWriter& stream) {
    stream.BE16(command.consistency);
    stream.Bytes(netCommands);
    Proto_WriteCommandEntry(command, stream);
}

void Net_PassOverCommand(NetCommandCode code, ByteReader& stream) {
    TicEntryCommands::Visit(code, stream, [](const auto& /*passed*/) {});
}

ByteSpan TakeNetCommand(ByteReader& stream) {
    const ByteSpan rest = stream.Rest();
    Net_PassOverCommand(static_cast<NetCommandCode>(stream.U8()), stream);
    return rest.first(rest.size() - stream.Remaining());
}

void Proto_SkipTics(ByteReader& stream, int count) {
    TicCommand skipped;
    // Stops at the first failure, so a count larger than the data does not keep the loop running.
    for (int i = 0; i < count && !stream.Failed(); ++i) ReadTicEntry(stream, skipped);
}

void Proto_ParseTicEntry(ByteReader& stream, int player, int tic) {
    TicEntry& entry = TicRings[player][RingSlot(tic)];
    const ByteSpan netCommands = ReadTicEntry(stream, entry.command);
    // The span points into the packet's buffer, which the next packet reuses, so the ring needs
    // its own copy.
    entry.netCommands.assign(netCommands.begin(), netCommands.end());
}

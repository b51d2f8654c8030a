/*
 * Encodes, checks and moves packets between the nodes. The first 32-bit word holds the flags in
 * its top four bits and the checksum in the other 28. Sending encodes a packet, copies it into
 * varncom and calls the driver; fetching calls the driver until a packet passes the checks or none
 * is waiting. A packet to node 0 bypasses the driver and waits in Rebound for the next fetch.
 * Fetched bodies point into these shared buffers and are not copies.
 */
#include "game/net/packet.h"

#include <algorithm>

#include "core/errors.h"
#include "game/net/debug_file.h"
#include "game/net/tic_entries.h"

namespace {

constexpr std::uint32_t ChecksumMask = 0x0FFFFFFF;
constexpr std::uint32_t ChecksumStart = 0x1234567;
constexpr int ExpandedTicReach = 32;

// Bounds one fetch, so that a flood of bad packets cannot hold up the game.
constexpr int MaxDroppedPackets = 64;

ByteWriter Outgoing;

// What this node sent to itself.
struct {
    ByteWriter bytes;
    bool pending = false;
} Rebound;

// Checks nothing. Net_DecodePacket tests length and checksum afterwards, while a packet from
// Rebound is used as it stands.
NetPacket ReadHeader(ByteSpan bytes) {
    ByteReader stream(bytes);
    NetPacket packet;
    packet.flags = Flags<PacketFlag>::FromBits(stream.LE32() & ~ChecksumMask);
    packet.retransmitFrom = stream.U8();
    packet.firstTic = stream.U8();
    packet.player = stream.U8();
    packet.numtics = stream.U8();
    packet.body = stream.Rest();
    return packet;
}

// A packet that ends inside an entry is expected to be longer than it is.
std::size_t Net_ExpectedPacketLength(const NetPacket& packet) {
    // A setup packet may have any length from the bare header up, so its body must be checked by
    // whoever reads it.
    if (packet.flags.Has(PacketFlag::Setup)) return PacketHeaderLength + packet.body.size();
    if (packet.flags.Has(PacketFlag::Exit)) return PacketHeaderLength;

    ByteReader stream(packet.body);
    for (int blocks = stream.U8(); blocks > 0; --blocks) {
        stream.U8();
        Proto_SkipTics(stream, packet.numtics);
    }
    return PacketHeaderLength + stream.Position() + (stream.Failed() ? 1 : 0);
}

int RequestedTic(const NetPacket& packet) {
    return packet.flags.Has(PacketFlag::Retransmit) ? ExpandTics(packet.retransmitFrom) : -1;
}

void LogReceived(const ReceivedPacket& packet, ByteSpan bytes) {
    if (packet.flags.Has(PacketFlag::Setup)) return Net_Debug("setup packet\n");
    Net_Debug("get %i = (%i + %i, R %i)[%zu] ", packet.node, ExpandTics(packet.firstTic), packet.numtics,
              RequestedTic(packet), bytes.size());
    Net_DebugBytes(bytes);
}

}  // namespace

// The first word is skipped because the result is stored there. The growing weight makes the order
// of words count: 5 then 7 adds 19, but 7 then 5 adds 17.
std::uint32_t Net_PacketChecksum(ByteSpan packet) {
    ByteReader words(packet);
    words.LE32();
    std::uint32_t sum = ChecksumStart;
    for (std::uint32_t weight = 1; words.Remaining() >= sizeof(std::uint32_t); ++weight) sum += weight * words.LE32();
    return sum & ChecksumMask;
}

// The result is sure to be the intended tic when that lies within 32 of maketic. With maketic 260,
// low bits 250 first give 506, which is too far ahead, and so become 250; with maketic 250, low
// bits 4 become 260. Near the start the result can be negative: with maketic 5, low bits 250 give
// -6.
int ExpandTics(std::uint8_t lowBits) {
    const int tic = (maketic & ~0xFF) + lowBits;
    if (tic - maketic > ExpandedTicReach) return tic - 0x100;
    if (tic - maketic < -ExpandedTicReach) return tic + 0x100;
    return tic;
}

void Net_EncodePacket(const NetPacket& packet, ByteWriter& stream) {
    stream.LE32(0);
    stream.U8(packet.retransmitFrom);
    stream.U8(packet.firstTic);
    stream.U8(packet.player);
    stream.U8(packet.numtics);
    stream.Bytes(packet.body);
    // The flags and the masked checksum share no bits, so they can be joined. The word is patched
    // at offset 0, which is why the stream must be empty at first.
    stream.PatchLE32(0, Net_PacketChecksum(stream.data) | packet.flags.bits);
}

std::optional<NetPacket> Net_DecodePacket(ByteSpan bytes) {
    const NetPacket packet = ReadHeader(bytes);
    if (const std::size_t expected = Net_ExpectedPacketLength(packet); bytes.size() != expected) {
        Net_Debug("bad packet length %zu (should be %zu)\n", bytes.size(), expected);
        return std::nullopt;
    }
    if ((ByteReader(bytes).LE32() & ChecksumMask) != Net_PacketChecksum(bytes)) {
        Net_Debug("bad packet checksum\n");
        return std::nullopt;
    }
    return packet;
}

void Net_TransmitPacket(int node, const NetPacket& packet) {
    // Rebound has its own buffer because Net_SendTics sends to the peers after node 0 and before
    // anything is fetched. It holds one packet: a second to node 0 replaces the first.
    ByteWriter& stream = node == 0 ? Rebound.bytes : Outgoing;
    stream.data.clear();
    Net_EncodePacket(packet, stream);
    if (node == 0) {
        Rebound.pending = true;
        return;
    }
    // Comes after the branch for node 0, so a demo still receives this node's own packets.
    if (DemoPlayback) return;
    if (!NetGame) I_ThrowRecoverable("Tried to transmit to another node");
    if (stream.Size() > MaxPacketLength) I_ThrowRecoverable("A packet of %zu bytes is too long to send", stream.Size());

    Net_Debug("send (%i + %i, R %i) [%zu] ", ExpandTics(packet.firstTic), packet.numtics, RequestedTic(packet),
              stream.Size());
    Net_DebugBytes(stream.data);

    // The driver receives into the same buffer, so sending overwrites the body of a packet fetched
    // earlier.
    std::ranges::copy(stream.data, varncom.data.begin());
    varncom.command = NetRequest::Send;
    varncom.remoteNode = node;
    varncom.dataLength = stream.Size();
    I_PerformNetRequest();
}

std::optional<ReceivedPacket> Net_FetchPacket() {
    if (Rebound.pending) {
        Rebound.pending = false;
        return ReceivedPacket{ReadHeader(Rebound.bytes.data), 0};
    }
    if (!NetGame || DemoPlayback) return std::nullopt;

    // The first good packet ends the loop. After 64 bad ones the caller gets nothing, which also
    // ends the round in Net_ProcessIncoming.
    for (int dropped = 0; dropped < MaxDroppedPackets; ++dropped) {
        varncom.command = NetRequest::Receive;
        I_PerformNetRequest();
        if (varncom.remoteNode == NoNode) break;

        const ByteSpan bytes = std::span(varncom.data).first(varncom.dataLength);
        if (const std::optional<NetPacket> packet = Net_DecodePacket(bytes)) {
            const ReceivedPacket received{*packet, varncom.remoteNode};
            LogReceived(received, bytes);
            return received;
        }
    }
    return std::nullopt;
}

// The packets between nodes: their header and checksum, and their way through the driver.
#pragma once

#include <cstdint>
#include <optional>

#include "core/files/bytes.h"
#include "core/flags.h"
#include "platform/net_driver.h"

inline constexpr std::size_t PacketHeaderLength = 8;
inline constexpr std::size_t MaxPacketBodyLength = MaxPacketLength - PacketHeaderLength;

// A game packet's body is the number of player blocks, and in each the player's number and his tic entries.
inline constexpr std::size_t PlayerBlockOverhead = 2;

enum class PacketFlag : std::uint32_t {
    Exit = 0x80000000,
    Retransmit = 0x40000000,
    Setup = 0x20000000,  // a packet of the handshake
    Kill = 0x10000000,   // together with Setup: a player-info packet
};

// The handshake gives the header's bytes meanings of its own.
struct NetPacket {
    Flags<PacketFlag> flags;
    std::uint8_t retransmitFrom = 0;  // tics travel as their low 8 bits
    std::uint8_t firstTic = 0;
    std::uint8_t player = 0;
    std::uint8_t numtics = 0;
    ByteSpan body;
};

// The sender's player, in byte 6 of a game or player-info packet. Readers take only its low 7 bits.
constexpr int SendingPlayer(const NetPacket& packet) {
    constexpr int PlayerNumberMask = 0x7F;
    return packet.player & PlayerNumberMask;
}

// The body lasts until the next packet is sent or fetched.
struct ReceivedPacket : NetPacket {
    int node = 0;
};

// Covers every whole 32-bit word but the first.
std::uint32_t Net_PacketChecksum(ByteSpan packet);

// The full tic near maketic that has these low 8 bits.
int ExpandTics(std::uint8_t lowBits);

// Appends the packet's bytes to an empty stream.
void Net_EncodePacket(const NetPacket& packet, ByteWriter& stream);

// Nothing for a packet whose length or checksum is wrong.
std::optional<NetPacket> Net_DecodePacket(ByteSpan bytes);

// A packet to node 0 is the next one fetched.
void Net_TransmitPacket(int node, const NetPacket& packet);
std::optional<ReceivedPacket> Net_FetchPacket();

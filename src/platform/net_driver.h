// Moves packets between the nodes of a game, which the command line names, over one UDP socket.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int MaxNodes = 8;
inline constexpr int NoNode = -1;
inline constexpr std::size_t MaxPacketLength = 1400;
inline constexpr std::uint32_t VarncomMark = 0x12345678;

enum class NetRequest { Send = 1, Receive = 2 };

// What the network game and the driver tell each other. Node 0 is this machine.
struct VarncomBlock {
    std::uint32_t mark = 0;  // VarncomMark once the block is valid
    NetRequest command{};
    int remoteNode = NoNode;  // the receiver; after a receive the sender, or NoNode when nothing came
    std::size_t dataLength = 0;
    int nodeCount = 0;
    int ticDuplication = 0;
    int extraTics = 0;  // tics that each packet repeats from the one before
    int consolePlayer = 0;
    int playerCount = 0;
    std::array<std::uint8_t, MaxPacketLength> data{};
};

inline VarncomBlock varncom;

// Fills the block from "-net", "-port", "-dup" and "-extratic". With "-net" it opens the socket and sets NetGame.
void I_SetupNetwork();

// "host:port", as the command line gave it but with the host as a dotted address. Node 0 has no address of its own.
std::string I_NodeAddressText(int node);

// Carries out the block's command. Datagrams from strangers are dropped.
void I_PerformNetRequest();

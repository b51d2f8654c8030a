/*
 * Carries the game's packets over one UDP socket, with the shared varncom block as the desk where
 * requests and results are laid. Set-up resets the block and reads the port before the node list,
 * because an address without a port of its own takes the current Port, and the socket is bound to
 * that one too. From then on a request reads its command from the block: a send takes the receiver
 * and the length from there, and a receive writes the sender and the length back. NodeAddresses,
 * indexed by node number, translates between nodes and addresses in both directions.
 */
#include "platform/net_driver.h"

#include <algorithm>

#include "core/config/command_line.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/exit_functions.h"
#include "core/math/convert.h"
#include "core/text/strings.h"
#include "host/udp_socket.h"
#include "platform/upcalls.h"
#include "world/game_state.h"

namespace {

constexpr std::uint16_t DefaultPort = 5029;
constexpr int MaxTicDuplication = 9;

// Bounds one receive, so that a flood of strangers' datagrams cannot hold up the game.
constexpr int MaxSkippedDatagrams = 256;

// Slot 0 keeps its default value, since reading the addresses starts at node 1.
std::array<host::UdpAddress, MaxNodes> NodeAddresses;
host::UdpSocket Socket;
std::uint16_t Port = DefaultPort;

std::string I_SocketErrorName() { return host::SocketErrorName(Socket.Error()); }

void I_CloseNetwork() { Socket.Close(); }

void BindToPort() {
    if (!Socket.Bind(Port)) I_ThrowFatal("BindToPort: %s", I_SocketErrorName().c_str());
}

void OpenSocket() {
    // Registered before the socket is opened, so that the close is already in place if opening or
    // binding fails.
    I_AddExitFunction(I_CloseNetwork);
    if (!Socket.Open()) I_ThrowFatal("can't create socket: %s", I_SocketErrorName().c_str());
    BindToPort();
}

std::uint16_t ParsePort(const std::string& text) {
    const auto port = static_cast<std::uint16_t>(TextToInt(text));
    // Zero means no usable port; 65536 also wraps to it in 16 bits. The current Port is used
    // instead.
    if (port != 0) return port;
    C_Print("Weird port: %s (using %d)\n", text.c_str(), Port);
    return Port;
}

std::uint32_t ParseHost(const std::string& text, int node) {
    // Text of nothing but digits and dots is parsed and not looked up, so a malformed address is
    // fatal instead of being tried as a name. Empty text, as from ":5029", comes this way too.
    if (text.find_first_not_of("0123456789.") == std::string::npos) {
        const std::optional<std::uint32_t> address = host::ParseDottedAddress(text);
        if (!address) I_ThrowFatal("Bad node address: %s", text.c_str());
        C_Print("Node number %d address %s\n", node, text.c_str());
        return *address;
    }
    const host::HostLookup found = host::LookUpHost(text);
    if (!found.error.empty()) I_ThrowFatal("gethostbyname: couldn't find %s\n%s", text.c_str(), found.error.c_str());
    C_Print("Node number %d hostname %s\n", node, found.officialName.c_str());
    return found.host;
}

// "host" or "host:port".
host::UdpAddress I_ParseNodeAddress(const std::string& text, int node) {
    const std::size_t colon = text.find(':');
    const std::uint16_t port = colon == std::string::npos ? Port : ParsePort(text.substr(colon + 1));
    // Without a colon, substr(0, npos) is the whole text.
    return {ParseHost(text.substr(0, colon), node), port};
}

// "-net <this node's player, from 1> <address>..."
void I_ReadNetNodes(int switchIndex) {
    if (switchIndex + 1 >= CommandLine.Count()) I_ThrowFatal("Not enough parameters after -net");
    const std::span<const std::string> addresses = CommandLine.PlainArgsFrom(switchIndex + 2);
    // This machine takes one of the eight places, so seven addresses fit. The test stands before
    // the loop because the loop indexes NodeAddresses unchecked.
    if (addresses.size() >= MaxNodes) I_ThrowFatal("A network game has at most %d nodes", MaxNodes);

    // Reads the first character alone: "3" gives player 2, counted from 0. A letter gives a number
    // out of range, which is caught below.
    varncom.consolePlayer = CommandLine.ArgAt(switchIndex + 1)[0] - '1';
    C_Print("Console player number: %d\n", varncom.consolePlayer);
    for (const std::string& address : addresses) {
        NodeAddresses[varncom.nodeCount] = I_ParseNodeAddress(address, varncom.nodeCount);
        ++varncom.nodeCount;
    }
    // Can be tested only now that nodeCount is final: two addresses make three nodes, and players
    // 1 to 3 pass.
    if (varncom.consolePlayer < 0 || varncom.consolePlayer >= varncom.nodeCount) {
        I_ThrowFatal("The player number after -net must be from 1 to %d", varncom.nodeCount);
    }
    OpenSocket();
    C_Print("Total players: %d\n", varncom.nodeCount);
}

// The switch's value, unless it is missing or is itself a switch.
std::optional<std::string> PlainValueOf(std::string_view name) {
    const int index = CommandLine.FindSwitch(name);
    if (index == 0 || CommandLine.PlainArgsFrom(index + 1).empty()) return std::nullopt;
    return CommandLine.ArgAt(index + 1);
}

std::string AddressText(const host::UdpAddress& address) {
    const std::uint32_t host = address.host;
    // The first number of the address sits in the top byte: 0x7F000001 prints as 127.0.0.1.
    return Format("%u.%u.%u.%u:%u", host >> 24, (host >> 16) & 0xFF, (host >> 8) & 0xFF, host & 0xFF, address.port);
}

int I_NodeOfSender(const host::UdpAddress& sender) {
    // Starts at 1, so nothing received is credited to this machine. If two nodes share an address,
    // the lower number wins.
    for (int node = 1; node < varncom.nodeCount; ++node) {
        if (NodeAddresses[node] == sender) return node;
    }
    return NoNode;
}

void I_SendPacket() {
    // Node 0 is refused like NoNode, having no address to send to. The length test keeps first()
    // inside the data array.
    if (varncom.remoteNode < 1 || varncom.remoteNode >= varncom.nodeCount || varncom.dataLength > MaxPacketLength) {
        I_ThrowRecoverable("Cannot send %zu bytes to node %d", varncom.dataLength, varncom.remoteNode);
    }
    Socket.Send(NodeAddresses[varncom.remoteNode], std::span(varncom.data).first(varncom.dataLength));
}

void GetPacket() {
    using enum host::UdpSocket::Outcome;
    // Cleared first, so that each way out without a packet leaves NoNode for the caller to see.
    varncom.remoteNode = NoNode;
    // Ends at the first datagram from a known node. Passed-over ones, the Skipped and TooLong
    // among them, count towards the bound.
    for (int skipped = 0; skipped < MaxSkippedDatagrams && varncom.remoteNode == NoNode; ++skipped) {
        const host::UdpSocket::Datagram datagram = Socket.Receive(varncom.data);
        if (datagram.outcome == Nothing) return;
        if (datagram.outcome == Failed) I_ThrowRecoverable("GetPacket: %s", I_SocketErrorName().c_str());
        if (datagram.outcome == Skipped) continue;
        if (datagram.outcome == TooLong) {
            Net_DebugRefusedDatagram(Format("refused a datagram of more than %zu bytes from %s", MaxPacketLength,
                                            AddressText(datagram.sender).c_str()));
            continue;
        }
        // A stranger's bytes and length stay in the block, so a reader must look at remoteNode
        // before trusting either.
        varncom.remoteNode = I_NodeOfSender(datagram.sender);
        varncom.dataLength = datagram.length;
        if (varncom.remoteNode == NoNode) {
            Net_DebugRefusedDatagram(Format("refused a datagram of %zu bytes from %s, which is no node of the game",
                                            datagram.length, AddressText(datagram.sender).c_str()));
        }
    }
}

}  // namespace

void I_SetupNetwork() {
    // Assigning a whole new block returns the unnamed fields to their defaults, so mark is 0 until
    // set-up has finished.
    varncom = {.nodeCount = 1, .ticDuplication = 1, .extraTics = CommandLine.HasSwitch("-extratic") ? 1 : 0};
    if (const auto value = PlainValueOf("-dup")) {
        // Only the first character counts, and it is forced into 1 to 9: "3" gives 3, "0" gives 1
        // and a letter gives 9.
        varncom.ticDuplication = std::clamp((*value)[0] - '0', 1, MaxTicDuplication);
    }
    if (const auto value = PlainValueOf("-port")) {
        Port = static_cast<std::uint16_t>(TextToInt(*value));
        C_Print("using alternate port %i\n", Port);
    }

    const int netSwitch = CommandLine.FindSwitch("-net");
    if (netSwitch != 0) I_ReadNetNodes(netSwitch);
    NetGame = Multiplayer = netSwitch != 0;
    varncom.playerCount = varncom.nodeCount;
    // Set last, once the fields it vouches for are filled in.
    varncom.mark = VarncomMark;
}

// Unlike the plain indexing above, at() throws for a node number outside the array.
std::string I_NodeAddressText(int node) { return AddressText(NodeAddresses.at(node)); }

void I_PerformNetRequest() {
    switch (varncom.command) {
        case NetRequest::Send: return I_SendPacket();
        case NetRequest::Receive: return GetPacket();
    }
    I_ThrowRecoverable("Bad net cmd: %i\n", static_cast<int>(varncom.command));
}

/*
 * Drives the network driver through the shared varncom block: a command is written there,
 * I_PerformNetRequest carries it out, and the answer is read from the same block. Each set-up
 * replaces the whole command line before the driver reads it. The other machines are loopback
 * sockets in this process, so an exchange needs no second program.
 */
#include "platform/net_driver.h"

#include <gtest/gtest.h>

#include "core/config/command_line.h"
#include "core/files/bytes.h"
#include "support/errors.h"
#include "support/loopback.h"
#include "support/printed.h"
#include "world/game_state.h"

namespace {

void SetUpWith(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "ulmaris");
    CommandLine.Replace(arguments);
    I_SetupNetwork();
}

// Gives the number of the node that sent the packet, or NoNode if none was waiting.
int Receive() {
    varncom.command = NetRequest::Receive;
    I_PerformNetRequest();
    return varncom.remoteNode;
}

}  // namespace

TEST(NetDriver, ReadsTheTicDuplication) {
    // The results are those of the first character minus '0', held between 1 and 9: "12" gives 1,
    // 'x' is 120 - 48 = 72 and gives 9, and '-' is 45 - 48 = -3 and gives 1.
    for (const auto& [value, duplication] : {std::pair{"0", 1}, {"12", 1}, {"7", 7}, {"x", 9}, {"-extratic", 1}}) {
        SetUpWith({"-dup", value, "-port"});
        EXPECT_EQ(varncom.ticDuplication, duplication) << value;
    }
    EXPECT_TRUE(varncom.extraTics == 1 && varncom.nodeCount == 1 && !NetGame);
}

TEST(NetDriver, RefusesBadNodeLists) {
    const std::string host = "127.0.0.1";
    // This machine counts as a node too, so one host allows players 1 and 2, and eight hosts make
    // nine nodes.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"-net"}, "Not enough parameters after -net"},
        {{"-net", "3", host}, "The player number after -net must be from 1 to 2"},
        {{"-net", "0", host}, "The player number after -net must be from 1 to 2"},
        {{"-net", "1", "1.2.3.999"}, "Bad node address: 1.2.3.999"},
        {{"-net", "1", host, host, host, host, host, host, host, host}, "A network game has at most 8 nodes"},
    };
    for (const auto& row : cases) EXPECT_EQ(FatalErrorOf([&] { SetUpWith(row.arguments); }), row.message);

    // Holds its port until the test ends, so the driver cannot bind it.
    const LoopbackSocket taken;
    EXPECT_EQ(FatalErrorOf([&] {
                  SetUpWith({"-net", "1", "-port", std::to_string(taken.LocalPort())});
              }),
              "BindToPort: EADDRINUSE");
}

TEST(NetDriver, LooksUpHostNames) {
    const PrintedText printed;
    LoopbackSocket peer;
    const ReservedPort port;
    SetUpWith({"-net", "1", "localhost:" + std::to_string(peer.LocalPort()), "-port", port.Text()});
    EXPECT_TRUE(printed.Contains("Node number 1 hostname "));
    peer.Send(port.Destination(), BytesOf("ping"));
    EXPECT_EQ(Receive(), 1);
}

TEST(NetDriver, TalksOnlyToItsNodes) {
    const PrintedText printed;
    LoopbackSocket peer;
    const LoopbackSocket stranger;
    const ReservedPort port;
    const host::UdpAddress own = port.Destination();
    SetUpWith({"-net", "2", "127.0.0.2:0", peer.Address(), "-port", port.Text()});
    // Player 2 is number 1 counted from zero, and two hosts and this machine make three players.
    EXPECT_TRUE(NetGame && varncom.consolePlayer == 1 && varncom.playerCount == 3);
    EXPECT_TRUE(printed.Contains("Weird port: 0 (using " + port.Text()));
    EXPECT_EQ(Receive(), NoNode);

    stranger.Send(own, BytesOf("stranger"));
    peer.Send(own, ByteVector(MaxPacketLength + 1));
    peer.Send(own, BytesOf("ping"));
    // One request passes over both the stranger's packet and the known node's overlong one to
    // reach the ping.
    EXPECT_EQ(Receive(), 2);
    EXPECT_EQ(varncom.dataLength, 4u);

    // The block still holds the sender's number and the four bytes, so sending now returns the
    // ping to its sender.
    varncom.command = NetRequest::Send;
    I_PerformNetRequest();
    std::array<std::uint8_t, 4> echo{};
    EXPECT_EQ(peer.Receive(echo).sender, own);
    EXPECT_EQ(TextOf(echo), "ping");
}

// The engine as one node, and the test as the other.

#include "game/net/net_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/math/random.h"
#include "game/flow/level_entry.h"
#include "game/net/command_queue.h"
#include "game/net/nodes.h"
#include "game/net/packet.h"
#include "game/net/tic_entries.h"
#include "game/net/tic_exchange.h"
#include "game/net/tic_runner.h"
#include "platform/tic_clock.h"
#include "support/loopback.h"
#include "support/printed.h"
#include "support/test_level.h"
#include "world/actor.h"

namespace {

using namespace std::string_literals;

// Setup and Kill together mark a packet whose body is one player's info text; Setup alone brings
// the map, seed and settings.
constexpr auto PlayerInfo = Flags(PacketFlag::Setup) | PacketFlag::Kill;

struct HeardPacket : NetPacket {
    ByteVector bytes;
};

// Every test calls Join first, since it starts the engine and sets peerPlayer, which SendTics
// writes into its headers. The greeter thread ends inside Join, so the tests themselves run on one
// thread.
class NetGameTest : public testing::Test {
protected:
    // The peer is always ready, but its setup packet is at first lost or cut.
    void Join(std::uint8_t ownPlayer) {
        peerPlayer = 1 - ownPlayer;
        StartTestEngine();
        StartMap = "MAP01";
        // The command line counts players from 1, so ownPlayer 0 is passed as "1". The port has to
        // be that of node, where Send aims.
        CommandLine.Replace(
            {"ulmaris", "-port", std::to_string(node.port), "-net", std::to_string(ownPlayer + 1), peer.Address()});

        std::atomic<bool> joined = false;
        // D_CheckNetGame keeps this thread busy until the handshake is over, so the peer must talk
        // from another one. The cap of 2000 rounds of 10 ms stops it after some 20 seconds at the
        // least.
        std::thread greeter([&] {
            // The suffix s keeps the embedded zeros. The map name is followed by four seed bytes,
            // 0, 0, 1, 2, which make 0x102, and then by the settings.
            const std::string setup = "MAP01\0\0\0\1\2\\fraglimit\\9\\name\\Eve\0"s;
            for (int round = 0; !joined && round < 2000; ++round) {
                // Only the last number is the peer's. 7 lies outside a game of two, and ownPlayer
                // claims the node's own place.
                for (const std::uint8_t player : {std::uint8_t{7}, ownPlayer, peerPlayer}) {
                    Send({.flags = PlayerInfo, .firstTic = 2, .player = player, .body = BytesOf("\\name\\Peer\0"s)});
                }
                // Seven bytes are "MAP01", its zero and one seed byte, so for 20 rounds the text
                // breaks off inside the seed.
                const ByteSpan body = BytesOf(setup).first(round < 20 ? 7 : setup.size());
                Send({.flags = PacketFlag::Setup, .player = 11, .body = body});
                I_SleepMs(10);
            }
        });
        D_CheckNetGame();
        joined = true;
        // The greeter refers to locals of this function and shares the peer socket, so it must end
        // before anything else is sent.
        greeter.join();

        // The queue drops commands until its first advance, so it is opened before a test can
        // queue any.
        Net_AdvanceQueueTic();
        G_StartGameOnMap(StartMap);
        Net_ProcessIncoming();
    }

    void Send(const NetPacket& packet) const {
        ByteWriter bytes;
        Net_EncodePacket(packet, bytes);
        peer.Send(node, bytes.data);
    }

    // The header names the peer's player, whatever the block says. Each tic carries the net commands.
    void SendTics(int first, int count, const std::string& netCommands = "", int blockPlayer = -1,
                  NetPacket packet = {}) const {
        ByteWriter body;
        body.U8(1);
        // A blockPlayer below 0 stands for the peer's own number; other values forge the block's
        // owner.
        body.U8(blockPlayer < 0 ? peerPlayer : blockPlayer);
        for (int tic = 0; tic < count; ++tic) Proto_WriteTicEntry({{.forward = 256}}, BytesOf(netCommands), body);
        packet.firstTic = first;
        packet.player = peerPlayer;
        packet.numtics = count;
        packet.body = body.data;
        Send(packet);
        Net_ProcessIncoming();
    }

    // The request brings no tics of its own, so receivedTics stays as it was.
    void RequestFrom(std::uint8_t tic) const {
        SendTics(0, 0, "", -1, {.flags = PacketFlag::Retransmit, .retransmitFrom = tic});
    }

    // What the node has sent since the last call.
    std::vector<HeardPacket> Heard() {
        std::vector<HeardPacket> packets;
        // The buffer is cut to the length of each packet, so it must grow back before the next
        // Receive. A length of 0 ends the loop.
        for (ByteVector bytes(MaxPacketLength);; bytes.resize(MaxPacketLength)) {
            bytes.resize(peer.Receive(bytes).length);
            if (bytes.empty()) return packets;
            packets.push_back({Net_DecodePacket(bytes).value(), bytes});
        }
    }

    // Discards what was sent earlier and returns the last packet of this one send. Net_SendTics
    // must send at least one, because back() needs a non-empty list.
    HeardPacket NextUpdate() {
        Heard();
        Net_SendTics();
        return Heard().back();
    }

    LoopbackSocket peer;
    const host::UdpAddress node{LoopbackHost, FreePort()};
    std::uint8_t peerPlayer = 0;
    PrintedText printed;
};

}  // namespace

TEST_F(NetGameTest, ANodeWaitsForTheArbitratorsSettings) {
    Join(1);
    EXPECT_TRUE(printed.Contains("Peer connected (node 1, player 0)\nplayer 2 of 2 (2 nodes)\n"));
    // Seed and fraglimit are the peer's, but neither the name in its settings nor the info sent
    // under player 1's number renames the local player.
    EXPECT_EQ(std::tuple(GameSeed, fraglimit.Int(), Players[1].userInfo.name), std::tuple(0x102u, 9, "Player"));
    const std::vector<HeardPacket> heard = Heard();
    EXPECT_EQ(heard.front().firstTic, 1);
    EXPECT_EQ(heard.back().firstTic, 2);
}

TEST_F(NetGameTest, TheArbitratorKeepsItsSettingsAndAnswersUntilThePeerPlays) {
    Join(0);
    EXPECT_EQ(std::tuple(GameSeed, fraglimit.Int()), std::tuple(1u, 0));
    // Counts only packets whose flags are exactly Setup, so player info, which has Kill as well,
    // is left out.
    const auto setupPacketsInAnswer = [&] {
        Heard();
        Send({.flags = PlayerInfo, .firstTic = 1, .player = 1, .body = BytesOf("\0"s)});
        Net_ProcessIncoming();
        Net_SendTics();
        return std::ranges::count(Heard(), Flags(PacketFlag::Setup), &NetPacket::flags);
    };
    EXPECT_EQ(setupPacketsInAnswer(), 1);
    SendTics(0, 1);
    EXPECT_EQ(setupPacketsInAnswer(), 0);
}

TEST_F(NetGameTest, APeerSpeaksOnlyForItself) {
    Join(0);
    SendTics(0, 1, "", 0);
    SendTics(0, 1, "", 200);
    SendTics(0, 1, "", -1, {.flags = PacketFlag::Kill});
    // A tic ring has BACKUPTICS slots, so one tic more could not be held at once.
    SendTics(0, BACKUPTICS + 1);
    Send({.flags = PacketFlag::Exit, .player = 0});
    Net_ProcessIncoming();
    EXPECT_TRUE(NetNodes[1].receivedTics == 0 && NetNodes[1].IsPresent());

    // Codes 9 and 14 take a text, 13 a byte, 12 a byte and a text. The chat comes last, so it
    // prints only if the three refused commands before it were passed over by their exact lengths.
    SendTics(0, 1,
             "\x09\\fraglimit\\5\0"
             "\x0eMAP01\0"
             "\x0d\0"
             "\x0c\0hello\0"s);
    RunSingleTic();
    EXPECT_TRUE(printed.Contains("Peer: hello\n"));
    EXPECT_TRUE(fraglimit.Int() == 0 && PendingAction == PA_None && PlayerInGame[0]);
}

TEST_F(NetGameTest, MissedTicsAreAskedForAndSentAgain) {
    Join(0);
    SendTics(0, 2);
    // Tic 2 is missing, so the node asks from 2 on. The next packet, with tics 1 to 3, overlaps
    // tic 1 and brings the count to 4; the repeated tics 0 and 1 then change nothing.
    SendTics(3, 1);
    const HeardPacket request = NextUpdate();
    EXPECT_TRUE(request.flags == PacketFlag::Retransmit && request.retransmitFrom == 2);
    SendTics(1, 3);
    SendTics(0, 2);
    EXPECT_TRUE(NextUpdate().flags.None() && NetNodes[1].receivedTics == 4);

    while (Net_BuildLocalTic()) continue;
    EXPECT_EQ(NextUpdate().numtics, 16);
    // Only tics 0 to 15 exist, so neither number names a tic that could be sent again.
    for (const std::uint8_t impossible : {17, 250}) {
        RequestFrom(impossible);
        EXPECT_EQ(NextUpdate().numtics, 0);
    }
    // From tic 4 to 15 makes 12 tics. Twelve requests in a row bring two resends, since most
    // repeats go unanswered.
    int resent = 0;
    for (int i = 0; i < 12; ++i) {
        RequestFrom(4);
        resent += NextUpdate().numtics == 12;
    }
    EXPECT_EQ(resent, 2);
}

TEST_F(NetGameTest, TicsThatDoNotFitGoInTheNextPacket) {
    Join(0);
    // Each command takes 602 bytes: its code, 600 letters and a zero. Two tics fit into one packet
    // with 1204 bytes, three with 1806 do not.
    for (int tic = 0; tic < 3; ++tic) {
        Net_QueueByte(NetCommandCode::Print);
        Net_QueueString(std::string(600, 'x'));
        Net_BuildLocalTic();
    }
    EXPECT_EQ(NextUpdate().numtics, 2);
    const HeardPacket rest = NextUpdate();
    EXPECT_TRUE(rest.firstTic == 2 && rest.numtics == 1);
}

TEST_F(NetGameTest, TheGameWaitsForAPeerAndRemovesItAfterItsLastTic) {
    Join(1);
    TryRunTics();
    EXPECT_EQ(gametic, 0);

    C_ExecuteText("spynext");
    // The Exit packet arrives with three tics still to run, so the body must stay and move until
    // they are done.
    SendTics(0, 3);
    Send({.flags = PacketFlag::Exit, .player = 0});
    const ActorRef body = Players[0].body;
    Net_ProcessIncoming();
    for (int tic = 0; tic < 3; ++tic) RunSingleTic();
    EXPECT_TRUE(body && body->velX != 0 && LocalPlayer().Camera() == body);

    TryRunTics();
    EXPECT_GT(gametic, 3);
    EXPECT_TRUE(printed.Contains("Peer left the game\nPlayer is the new arbitrator\n"));
    EXPECT_TRUE(!body && !PlayerInGame[0] && Arbitrator == 1 && LocalPlayer().Camera() == Players[1].body);
}

TEST_F(NetGameTest, ANewGameLeavesTheOthers) {
    Join(1);
    SendTics(0, 1);
    C_ExecuteText("map MAP01");
    RunSingleTic();
    // UDP may lose packets and nothing confirms this one, so it goes out four times.
    EXPECT_EQ(std::ranges::count(Heard(), Flags(PacketFlag::Exit), &NetPacket::flags), 4);
    EXPECT_TRUE(!NetGame && ConsolePlayer == 0 && PlayerInGame[0] && !PlayerInGame[1]);

    C_ExecuteText("+forward");
    while (LevelTime < 20) TryRunTics();
    EXPECT_NE(Players[0].body->velX, 0);
}

// The engine as one node, and the test as the other.

#include "game/net/net_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <functional>
#include <random>
#include <thread>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/console/print.h"
#include "core/input_event.h"
#include "core/math/random.h"
#include "core/text/strings.h"
#include "game/flow/level_entry.h"
#include "game/flow/level_exit.h"
#include "game/net/command_queue.h"
#include "game/net/debug_file.h"
#include "game/net/nodes.h"
#include "game/net/packet.h"
#include "game/net/tic_entries.h"
#include "game/net/tic_exchange.h"
#include "game/net/tic_runner.h"
#include "game/ui/console.h"
#include "game/ui/console_state.h"
#include "game/ui/intermission.h"
#include "game/ui/messages.h"
#include "game/ui/status_bar.h"
#include "platform/tic_clock.h"
#include "play/combat/damage.h"
#include "support/errors.h"
#include "support/legible_pictures.h"
#include "support/loopback.h"
#include "support/printed.h"
#include "support/test_level.h"
#include "support/test_screen.h"
#include "world/actor.h"
#include "world/front_end.h"
#include "world/level_state.h"
#include "world/settings.h"

namespace {

using namespace std::string_literals;

// Both flags together mark a greeting with a player's info. Setup alone marks the arbitrator's
// settings, and Kill alone on a tic packet is refused.
constexpr auto PlayerInfo = Flags(PacketFlag::Setup) | PacketFlag::Kill;

// Keeps the raw bytes beside the decoded fields, for the tests that compare the layout on the
// wire.
struct HeardPacket : NetPacket {
    ByteVector bytes;
};

// Up to `limit` bytes, many of them small enough to be codes and counts.
std::string Noise(std::mt19937& dice, std::size_t limit) {
    // The length runs from 0 to the limit inclusive, so empty bodies come up too.
    std::string bytes(dice() % (limit + 1), '\0');
    // About half of the bytes are drawn from 0 to 17, which takes in the net command codes.
    for (char& byte : bytes) byte = static_cast<char>(dice() % (dice() % 2 == 0 ? 18 : 256));
    return bytes;
}

TicCommand AnyCommand(std::mt19937& dice) {
    ByteWriter packed;
    // Decoding random bytes yields only commands that could really arrive. With every field
    // announced, the decoder needs the longest encoding, so the buffer is filled up to that
    // length.
    packed.LE16(0x03FF);  // every field
    while (packed.Size() < MaxEncodedCommandLength) packed.U8(dice());
    ByteReader stream(packed.data);
    TicCommand command;
    Proto_DecodePlayerCommand(command, stream);
    return command;
}

// Well formed, but with any arguments.
std::string AnyNetCommand(std::mt19937& dice) {
    constexpr std::array Openings{"",     "\\name\\", "\\color\\", "\\skin\\", "\\autoaim\\", "\\fraglimit\\7\\",
                                  "%s%n", "health "};
    constexpr std::array Codes{4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    std::string bytes(1, static_cast<char>(Codes[dice() % Codes.size()]));
    bytes += Openings[dice() % Openings.size()];
    // The two closing zeros end any string the noise leaves open, even where a command takes a
    // byte before its string.
    bytes += Noise(dice, 300) + "\0\0"s;
    ByteReader stream(BytesOf(bytes));
    // Only the first whole command is kept, so that the noise behind it cannot be taken for
    // further commands.
    return std::string(TextOf(TakeNetCommand(stream)));
}

// Runs the engine on the test's own thread and plays the other node through a loopback socket.
// Join is the usual start: it sets up the command line, answers the handshake from a second thread
// and starts the map. After that the test alone decides when packets are sent and taken in, and
// when tics are built and run.
class NetGameTest : public testing::Test {
protected:
    void Prepare(std::uint8_t ownPlayer, const content::WadFile& extra = {}, const char* option = nullptr) {
        // The game has two seats, so the peer gets the one the engine does not take. On the
        // command line seats count from 1, while packets count them from 0.
        peerPlayer = 1 - ownPlayer;
        StartTestEngine(extra);
        // Debug files and saves are written to the current folder, so it must be the temporary one
        // before the engine writes anything.
        folder.Enter();
        StartMap = "MAP01";
        std::vector<std::string> arguments{"ulmaris",     "-port", port.Text(), "-net", std::to_string(ownPlayer + 1),
                                           peer.Address()};
        if (option != nullptr) arguments.emplace_back(option);
        CommandLine.Replace(std::move(arguments));
    }

    void Join(std::uint8_t ownPlayer, const content::WadFile& extra = {}, const char* option = nullptr) {
        Prepare(ownPlayer, extra, option);
        // D_CheckNetGame returns only when the handshake is over, so the answers must come from
        // another thread. The flag is shared by both and therefore atomic.
        std::atomic<bool> joined = false;
        std::thread greeter([&] {
            for (; !joined; I_SleepMs(5)) AnswerGreetings();
        });
        D_CheckNetGame();
        joined = true;
        // Until this join the greeter owns the peer's socket and the list of greetings; afterwards
        // the test may use both without a lock.
        greeter.join();

        Net_AdvanceQueueTic();
        G_StartGameOnMap(StartMap);
        // Takes in what the greeter may still have sent while the handshake was ending, so that it
        // does not turn up in the middle of a test.
        Net_ProcessIncoming();
    }

    // The peer is ready at once. But it first claims seats that it cannot have, and its first setup packets are cut.
    void AnswerGreetings() {
        const std::vector<HeardPacket> heard = Heard();
        if (heard.empty()) return;
        // Judged before the new packets are added: the setup is cut for as long as fewer than
        // three greetings had been heard before this call.
        const bool cut = greetings.size() < 3;
        greetings.insert(greetings.end(), heard.begin(), heard.end());

        // Seat 7 does not exist and the second is the engine's own; only the last can be granted.
        // The unary plus turns the byte into an int, as all elements of the array must have one
        // type.
        for (const std::uint8_t player : std::array{7, 1 - peerPlayer, +peerPlayer}) {
            Send({.flags = PlayerInfo, .firstTic = 2, .player = player, .body = BytesOf(peerInfo)});
        }
        // After the map name and its zero come four bytes of seed, high byte first, here 0x102,
        // and then the shared settings. The name among them is no shared setting and must have no
        // effect.
        const std::string setup = "MAP01\0\0\0\1\2\\fraglimit\\9\\name\\Eve\0"s;
        // Seven bytes are the map name, its zero and the first byte of the seed, so the cut falls
        // inside the seed.
        Send({.flags = PacketFlag::Setup, .player = 11, .body = BytesOf(setup).first(cut ? 7 : setup.size())});
    }

    void Send(const NetPacket& packet) const { SendFrom(peer, packet); }

    void SendFrom(const LoopbackSocket& socket, const NetPacket& packet) const {
        ByteWriter bytes;
        Net_EncodePacket(packet, bytes);
        socket.Send(port.Destination(), bytes.data);
    }

    // The header names the peer's player, whatever the block says. Each tic carries the net commands.
    void SendTics(int first, int count, const std::string& netCommands = "", int blockPlayer = -1,
                  NetPacket packet = {}) const {
        // The body opens with the number of player blocks, and each block with its player. A block
        // for somebody else is made by passing blockPlayer, since the header goes on naming the
        // peer.
        ByteWriter body;
        body.U8(1);
        body.U8(blockPlayer < 0 ? peerPlayer : blockPlayer);
        for (int tic = 0; tic < count; ++tic) Proto_WriteTicEntry({{.forward = 256}}, BytesOf(netCommands), body);
        // Flags and the retransmit tic are left as the caller gave them; the other fields are
        // overwritten. The tic number is stored in one byte and so wraps at 256.
        packet.firstTic = first;
        packet.player = peerPlayer;
        packet.numtics = count;
        packet.body = body.data;
        Send(packet);
        // The engine takes the packet in at once, so a caller can check the result on its next
        // line.
        Net_ProcessIncoming();
    }

    void RequestFrom(std::uint8_t tic) const {
        // A packet of no tics still has a player block, and serves only to carry the request.
        SendTics(0, 0, "", -1, {.flags = PacketFlag::Retransmit, .retransmitFrom = tic});
    }

    // What the node has sent since the last call.
    std::vector<HeardPacket> Heard() {
        std::vector<HeardPacket> packets;
        // The buffer is grown to full size before each receive and cut to the length that came. A
        // length of zero means that nothing more is waiting.
        for (ByteVector bytes(MaxPacketLength);; bytes.resize(MaxPacketLength)) {
            bytes.resize(peer.Receive(bytes).length);
            if (bytes.empty()) return packets;
            // An engine packet that does not decode makes value() throw, so each test that listens
            // also checks the engine's encoding.
            packets.push_back({Net_DecodePacket(bytes).value(), bytes});
        }
    }

    HeardPacket NextUpdate() {
        // Throws away what was sent earlier, so that the last packet heard afterwards is the one
        // from this update.
        Heard();
        Net_SendTics();
        return Heard().back();
    }

    LoopbackSocket peer;
    const ReservedPort port;
    std::vector<HeardPacket> greetings;
    std::string peerInfo = "\\name\\Peer\0"s;  // what the peer greets with
    std::uint8_t peerPlayer = 0;
    PrintedText printed;
    TempFolder folder;  // a peer can make the node save
};

}  // namespace

// The peer is player 1, the arbitrator, so seed and limits must come from its setup packet. The
// messages count seats from 1: the claim to seat 7 is refused as player 8.
TEST_F(NetGameTest, ANodeWaitsForTheArbitratorsSettings) {
    Join(1);
    EXPECT_TRUE(printed.Contains("Peer connected (node 1, player 0)\n"));
    EXPECT_TRUE(printed.Contains("\nplayer 2 of 2 (2 nodes)\n"));
    const std::string refused = "Refused player info from " + peer.Address() + ": ";
    EXPECT_TRUE(printed.Contains(refused + "there is no player 8 in a game of 2\n"));
    EXPECT_TRUE(printed.Contains(refused + "player 2 is Player on this machine\n"));
    EXPECT_TRUE(printed.Contains("Refused setup from " + peer.Address() + ": it is cut short\n")) << printed.Text();
    EXPECT_EQ(std::tuple(GameSeed, fraglimit.Int(), Players[1].userInfo.name), std::tuple(0x102u, 9, "Player"));
    // The third greeting goes out while only cut setups can have come, so it must still say 1. In
    // this game of two, 2 means ready.
    EXPECT_EQ(greetings.at(2).firstTic, 1) << "it called itself ready without the settings";
    C_ExecuteText("pings");
    EXPECT_TRUE(printed.Contains("ping    0 Peer\nping    0 Player\n"));
    // The engine may have sent more after the greeter stopped listening. If it did not, the last
    // recorded greeting is its final word.
    const std::vector<HeardPacket> last = Heard();
    EXPECT_EQ((last.empty() ? greetings : last).back().firstTic, 2);
}

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    // The search moves on by one character, so overlapping matches count as well: "aa" is found
    // twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Three nodes: this one as player 1, the peer as Alice and another socket of the test's as Bob, who misbehaves for a
// while before he asks for the seat that is his.
TEST_F(NetGameTest, TheHandshakeSaysOnceWhatItRefusesAndFromWhom) {
    LoopbackSocket bob;
    Prepare(0);
    // Replaces the line for two nodes that Prepare made. The order of the addresses fixes the node
    // numbers: the peer is node 1 and Bob node 2.
    CommandLine.Replace({"ulmaris", "-port", port.Text(), "-net", "1", peer.Address(), bob.Address()});
    const auto info = [](std::uint8_t player, const std::string& body) {
        // The body is only a view of the string passed in, so the packet must be sent within the
        // expression that makes the string.
        return NetPacket{.flags = PlayerInfo, .firstTic = 3, .player = player, .body = BytesOf(body)};
    };
    const std::string setup = "MAP02\0\0\0\0\7\0"s;
    std::atomic<bool> joined = false;
    std::thread others([&] {
        for (int round = 0; !joined; ++round, I_SleepMs(5)) {
            for (LoopbackSocket* socket : std::array{&peer, &bob}) {
                // The engine's own packets are read and dropped to keep the sockets from filling
                // up.
                for (std::array<std::uint8_t, MaxPacketLength> bytes{}; socket->Receive(bytes).length != 0;) continue;
            }
            SendFrom(peer, info(1, "\\name\\Alice\0"s));
            // Alice has the first round to herself, so that seat 1 is hers by the time Bob claims
            // it.
            if (round == 0) continue;
            // Bob sends his faulty packets in rounds 1 to 40. Only then can the handshake end, as
            // the engine waits for all three players.
            if (round > 40) {
                SendFrom(bob, info(2, "\\name\\Bob\0"s));
                continue;
            }
            SendFrom(bob, info(1, "\\name\\Bob\0"s));
            // The text lacks its closing zero, which is a fault of its own even though the seat is
            // the right one.
            SendFrom(bob, info(2, "\\name\\Bob"s));
            SendFrom(bob, info(9, "\\name\\Bob\0"s));
            SendFrom(bob, info(0, "\\name\\Bob\0"s));
            SendFrom(bob, {.flags = PacketFlag::Setup, .player = 11, .body = BytesOf(setup)});
        }
    });
    D_CheckNetGame();
    joined = true;
    others.join();

    const std::string text = printed.Text();
    const std::string from = "Refused player info from " + bob.Address();
    for (const std::string& line :
         {from + ": player 2 is Alice at " + peer.Address() + "\n", from + ": it does not end\n",
          from + ": there is no player 10 in a game of 3\n", from + ": player 1 is Player on this machine\n",
          "Refused setup from " + bob.Address() + ": it is not player 1's machine\n"}) {
        // Each fault was sent up to 40 times and must have been reported once.
        EXPECT_EQ(Occurrences(text, line), 1) << line << "\n" << text;
    }
    EXPECT_TRUE(printed.Contains("Bob connected (node 2, player 2)\n")) << text;
    // Bob's setup named MAP02, so the start map shows that it was not obeyed.
    EXPECT_EQ(StartMap, "MAP01");
}

// Every player number that no game has is one fault, however many of them a node names.
TEST_F(NetGameTest, ANodeThatNamesManyPlayersOutOfRangeIsToldOfOnce) {
    Prepare(0);
    std::atomic<bool> joined = false;
    std::thread other([&] {
        for (int round = 0; !joined; ++round, I_SleepMs(5)) {
            for (std::array<std::uint8_t, MaxPacketLength> bytes{}; peer.Receive(bytes).length != 0;) continue;
            // Three rounds of seats 2 to 127 make 378 claims. Staying below 128 keeps the high bit
            // out of the test.
            for (int player = 2; round < 3 && player < 128; ++player) {
                Send({.flags = PlayerInfo,
                      .firstTic = 2,
                      .player = static_cast<std::uint8_t>(player),
                      .body = BytesOf("\\name\\Peer\0"s)});
            }
            if (round >= 3) Send({.flags = PlayerInfo, .firstTic = 2, .player = 1, .body = BytesOf("\\name\\Peer\0"s)});
        }
    });
    D_CheckNetGame();
    joined = true;
    other.join();

    const std::string text = printed.Text();
    // The text searched for stops before the number, so a line for any seat would be counted.
    EXPECT_EQ(Occurrences(text, "Refused player info from " + peer.Address() + ": there is no player "), 1) << text;
    EXPECT_TRUE(printed.Contains("Peer connected (node 1, player 1)\n")) << text;
}

// Readers take the player from the low 7 bits of the byte. The peer asks for player 2 so until it has been let in.
TEST_F(NetGameTest, TheHandshakeReadsThePlayerFromItsSevenBits) {
    constexpr int RoundsWithTheHighBit = 400;
    Prepare(0);
    std::atomic<bool> joined = false;
    std::atomic<int> rounds = 0;
    std::thread other([&] {
        for (; !joined; ++rounds, I_SleepMs(5)) {
            for (std::array<std::uint8_t, MaxPacketLength> bytes{}; peer.Receive(bytes).length != 0;) continue;
            // 0x81 & 0x7F is 1, the free seat. A node that read all eight bits would see seat 129
            // and refuse it.
            const std::uint8_t player = rounds < RoundsWithTheHighBit ? 0x81 : 1;
            Send({.flags = PlayerInfo, .firstTic = 2, .player = player, .body = BytesOf("\\name\\Peer\0"s)});
        }
    });
    D_CheckNetGame();
    joined = true;
    other.join();

    // Had the high bit got in the way, the handshake would have ended only after the change to a
    // plain 1. The test then fails here instead of hanging.
    EXPECT_LT(rounds, RoundsWithTheHighBit);
    EXPECT_TRUE(printed.Contains("Peer connected (node 1, player 1)\n")) << printed.Text();
    EXPECT_FALSE(printed.Contains("there is no player")) << printed.Text();
}

TEST_F(NetGameTest, EscapeBreaksOffTheHandshake) {
    Prepare(0);
    // The peer never answers in this test, so the queued key is all that can end the wait.
    D_QueueEvent({IE_KeyDown, KeyCode::Escape});
    EXPECT_EQ(FatalErrorOf(D_CheckNetGame), "Network game synchronization aborted.");
}

// Each from the byte of its flags on; the checksum has a test of its own.
TEST_F(NetGameTest, PacketsAreLaidOutAsEveryPeerExpects) {
    const auto layoutOf = [](const HeardPacket& packet) {
        // The first four bytes hold the checksum, with the flags in the top four bits of the last
        // of them. The mask removes what belongs to the checksum.
        return static_cast<char>(packet.bytes[3] & 0xF0) + std::string(TextOf(packet.bytes).substr(4));
    };
    Join(0);
    // After the flags come the tic to resend from, the first tic, the player and the number of
    // tics, one byte each, and then the body.
    EXPECT_EQ(layoutOf(greetings.at(0)),
              "\x30\0\1\0\0\\name\\Player\\autoaim\\5000\\color\\40 cf 0\\skin\\Base\\team\\\\gender\\male\0"s);
    const std::string setup = layoutOf(greetings.at(1));
    // The four bytes after the map name are the seed 1, high byte first. The backslash begins the
    // list of shared settings.
    EXPECT_TRUE(setup.starts_with("\x20\0\0\x0b\0MAP01\0\0\0\0\1\\"s) && setup.ends_with('\0'));
    EXPECT_NE(setup.find("\\skill\\2"), std::string::npos);

    // The first tic carries the held keys and the changed limit. The second is built after the
    // keys are released and so is almost empty.
    C_ExecuteText("+back; +use; fraglimit 3");
    Net_BuildLocalTic();
    C_ExecuteText("-back; -use");
    Net_BuildLocalTic();
    // Tic 5 comes before any other, so the engine finds tics 0 to 4 missing. That is why the next
    // packet has the retransmit flag, \x40, and asks for tic 0.
    SendTics(5, 1);
    const std::string firstEntry = "\0\0\x09\\fraglimit\\3\0\1\x09\2\xe7\0"s;
    const std::string secondEntry = "\0\0\1\0"s;
    EXPECT_EQ(layoutOf(NextUpdate()), "\x40\0\0\0\2\1\0"s + firstEntry + secondEntry);

    Net_LeaveGame();
    // Leaving sends a header alone, with the exit flag \x80 and no body.
    EXPECT_EQ(layoutOf(Heard().back()), "\x80\0\0\0\0"s);
}

TEST_F(NetGameTest, TheArbitratorKeepsItsSettingsAndAnswersUntilThePeerPlays) {
    Join(0);
    // The greeter sent a fraglimit of 9 and another seed, but an arbitrator takes no settings from
    // anybody.
    EXPECT_EQ(std::tuple(GameSeed, fraglimit.Int()), std::tuple(1u, 0));
    const auto setupPacketsInAnswer = [&] {
        Heard();
        // A first tic of 1 says that the peer is not ready yet, as if the setup packet had been
        // lost on its way.
        Send({.flags = PlayerInfo, .firstTic = 1, .player = 1, .body = BytesOf("\0"s)});
        Net_ProcessIncoming();
        Net_SendTics();
        // Comparing the whole set of flags leaves out player info, which has the kill flag beside
        // the setup flag.
        return std::ranges::count(Heard(), Flags(PacketFlag::Setup), &NetPacket::flags);
    };
    EXPECT_EQ(setupPacketsInAnswer(), 1);
    // A tic from the peer proves that it is playing, so from here on its late greetings earn no
    // more setup packets.
    SendTics(0, 1);
    EXPECT_EQ(setupPacketsInAnswer(), 0);
}

TEST_F(NetGameTest, APeerSpeaksOnlyForItself) {
    Join(0);
    // None of these five packets may count: a block for the engine's player, one for a seat that
    // does not exist, a kill flag, more tics than the ring holds, and an exit in another player's
    // name.
    SendTics(0, 1, "", 0);
    SendTics(0, 1, "", 200);
    SendTics(0, 1, "", -1, {.flags = PacketFlag::Kill});
    SendTics(0, BACKUPTICS + 1);
    Send({.flags = PacketFlag::Exit, .player = 0});
    Net_ProcessIncoming();
    EXPECT_TRUE(NetNodes[1].receivedTics == 0 && NetNodes[1].IsPresent());

    // Three commands that the peer may not give stand before a chat line. The chat is shown only
    // if each of them was read to its end.
    SendTics(0, 1,
             "\x09\\fraglimit\\5\0"
             "\x0eMAP01\0"
             "\x0d\0"
             "\x0c\0hello\0"s);
    RunSingleTic();
    EXPECT_TRUE(printed.Contains("Peer: hello\n"));
    EXPECT_TRUE(fraglimit.Int() == 0 && PendingAction == PA_None && PlayerInGame[0]);
}

// Raw cheats from a peer are judged by the settings that every node holds.
TEST_F(NetGameTest, APeerCheatsOnlyWhereTheGameAllowsIt) {
    Join(0, {}, "-debugfile");
    Net_OpenDebugFile();
    developer.SetAtOnce("1");
    // Deathmatch with sv_cheats off is what forbids the cheats here.
    deathmatch.SetAtOnce("1");
    const PlayerRecord& cheater = Players[1];
    // Counted beforehand, since a player already owns some weapons at the start.
    const auto weapons = [&] { return std::ranges::count(cheater.weaponOwned, true); };
    const auto owned = weapons();
    const std::string cheats =
        "\x0a\x00\x0b"
        "all\0"s;
    SendTics(0, 1, cheats);
    RunSingleTic();
    EXPECT_TRUE(!cheater.cheats.Has(Cheat::God) && weapons() == owned);
    EXPECT_TRUE(printed.Contains("Refused net command give all from Peer (player 2): cheats are not allowed"));
    EXPECT_FALSE(printed.Contains("cheater"));

    sv_cheats.SetAtOnce("1");
    // The same bytes in the next tic now work, so it was the setting that made the difference and
    // not the packet.
    SendTics(1, 1, cheats);
    RunSingleTic();
    EXPECT_TRUE(cheater.cheats.Has(Cheat::God) && weapons() == WeaponCount);
    EXPECT_TRUE(printed.Contains("Peer is a cheater: give all\n"));
    Net_CloseDebugFile();
    EXPECT_NE(folder.Read("debug0.txt").find("Refused net command cheat 0 from Peer (player 2)"), std::string::npos);
}

// Every text of the peer's is shown, but none starts a line, runs in a terminal that shows the log or changes a colour:
// each of its control characters is written out. What the game holds of it stays as it came.
TEST_F(NetGameTest, APeersTextsCannotForgeALineOrReachTheTerminal) {
    // Eleven characters, below the limit of 15, so nothing is cut off before the check.
    const std::string name = "\x1b[31mEve\n\x8a+";
    const std::string team = "r\x1b[0m\nd";
    peerInfo = "\\name\\" + name + '\0';
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 512, 512));
    map.PlayerStart(1, {64, 64});
    map.PlayerStart(2, {256, 64});
    Join(0, map.ToWad());
    developer.SetAtOnce("1");
    deathmatch.SetAtOnce("1");
    // One tic holds a team change, a chat line and a give command, each with control characters.
    // The literal is split after \x0b because the "a" of all is a hex digit.
    SendTics(0, 1, "\x08\\team\\" + team + "\0\x0c\0hi\nPlayer is the new arbitrator\x8a\0\x0b"s + "all\x1b[2J\0"s);
    RunSingleTic();
    SendTics(1, 1, "\x0f"s);  // an obituary needs a level under way
    RunSingleTic();
    EXPECT_EQ(std::tuple(Players[1].userInfo.name, Players[1].userInfo.team), std::tuple(name, team));
    C_ExecuteText("pings");
    Send({.flags = PacketFlag::Exit, .player = 1});
    Net_ProcessIncoming();
    RunSingleTic();

    // A control character is shown as a caret and the character 0x40 above it: 0x1B becomes ^[ and
    // 0x0A becomes ^J. With the high bit set it gets M- in front, so 0x8A is M-^J.
    const std::string shown = "^[[31mEve^JM-^J+";
    const std::string text = printed.Text();
    for (const std::string& line : {
             shown + " connected (node 1, player 1)\n",
             shown + " joined the r^[[0m^Jd team\n",
             shown + ": hi^JPlayer is the new arbitratorM-^J\n",
             "Refused net command give all^[[2J from " + shown + " (player 2): cheats are not allowed in this game\n",
             "\n" + shown + " cut his own air line.\n",
             " " + shown + "\n",  // its ping
             shown + " left the game with -1 frags\n",
         }) {
        // Each line must appear once in just this form, so a text that went missing fails as
        // surely as one that was let through. The -1 frags come from the suicide above.
        EXPECT_EQ(Occurrences(text, line), 1) << line << "\n" << text;
    }
    // A raw line feed in the chat would have put "Player is" at the start of a line, like a
    // message of the game's own.
    EXPECT_TRUE(text.find('\x1b') == std::string::npos && text.find("\nPlayer is") == std::string::npos) << text;
    EXPECT_EQ(Occurrences(text, "\x8a"), 1) << "only the level's own title has a colour of its own:\n" << text;
    EXPECT_EQ(ConsoleText().find("\nPlayer is"), std::string::npos) << ConsoleText();
}

// Nothing of ours sends them, and only player 1 may: they speak for the game.
TEST_F(NetGameTest, OnlyTheArbitratorPrintsOrChangesTheMusic) {
    Join(0, {}, "-debugfile");
    Net_OpenDebugFile();
    // The breaks after \x06 and \x04 keep the "c" and the "D" out of the hex escapes.
    SendTics(0, 1,
             "\x05print-text\n\0"
             "\x06"
             "centred-text\0"
             "\x04"
             "D_NOSUCH\0"s);
    RunSingleTic();
    Net_CloseDebugFile();

    const std::string refused = " from Peer (player 2): only player 1 may send it\n";
    const std::string log = folder.Read("debug0.txt");
    for (const char* command : {"print print-text^J", "centred print centred-text", "music D_NOSUCH"}) {
        EXPECT_NE(log.find("Refused net command "s + command + refused), std::string::npos) << command << "\n" << log;
    }
    const std::string text = printed.Text();
    // The developer setting is not switched on in this test, so refusals go to the file only and
    // cannot bring these words into the printed text.
    EXPECT_TRUE(text.find("-text") == std::string::npos && text.find("D_NOSUCH") == std::string::npos) << text;
}

// A print from the arbitrator may have lines of its own, but no other control character.
TEST_F(NetGameTest, TheArbitratorsPrintKeepsItsLinesAndShowsItsOtherControls) {
    // The peer is player 1 in this game, which gives it the right to print.
    Join(1);
    SendTics(0, 1, "\x05one\ntwo\x1b[2J\x8a\n\0\x06three\nfour\x07\0"s);
    RunSingleTic();
    EXPECT_TRUE(printed.Contains("one\ntwo^[[2JM-^J\n")) << printed.Text();
    EXPECT_TRUE(printed.Contains("\nthree\nfour^G\n")) << printed.Text();
}

// As any other cheat in a network game: the node that types it is told it may not, and a peer that sends it all the
// same is refused on receipt.
TEST_F(NetGameTest, TheChainsawCheatNeedsAGameThatAllowsCheats) {
    Join(0);
    developer.SetAtOnce("1");
    deathmatch.SetAtOnce("1");
    const auto typeTheCheat = [] {
        // The cheat is typed letter by letter, as the status bar looks for it in the key events.
        for (const char key : std::string_view("ulgrinder")) ST_HandleEvent(CharacterPress(key));
    };
    const auto armed = [](const PlayerRecord& player) {
        // Invulnerability counts too, so a cheat that was carried out only in part would still
        // show.
        return player.weaponOwned[Weapon::Chainsaw] || player.powers[Power::Invulnerability] != 0;
    };

    typeTheCheat();
    EXPECT_TRUE(printed.Contains("You must run the server with '+set sv_cheats 1' to enable this command.\n"));
    // The peer sends the command itself, so the check made at the sender's keyboard never takes
    // place.
    SendTics(0, 1, "\x0a\x03"s);
    RunSingleTic();
    EXPECT_FALSE(armed(Players[0]) || armed(Players[1]));
    EXPECT_TRUE(printed.Contains("Refused net command cheat 3 from Peer (player 2): cheats are not allowed"));

    sv_cheats.SetAtOnce("1");
    typeTheCheat();
    SendTics(1, 1, "\x0a\x03"s);
    RunSingleTic();
    EXPECT_TRUE(Players[0].weaponOwned[Weapon::Chainsaw] && Players[1].weaponOwned[Weapon::Chainsaw]);
}

// A code that no command has spoils only the rest of that player's tic, and alike on every node: the game goes on.
TEST_F(NetGameTest, AnUnknownNetCommandPassesOverTheRestOfItsTic) {
    Join(0, {}, "-debugfile");
    Net_OpenDebugFile();
    // 0x63 is 99. No one knows how many bytes of arguments such a code has, so reading cannot go
    // on behind it. The next tic starts at a boundary that is known.
    SendTics(0, 1, "\x0c\0before\0\x63\x0c\0after\0"s);
    SendTics(1, 1, "\x0c\0next\0"s);
    EXPECT_EQ(RecoverableErrorOf([] { RunSingleTic(); }), NoError);
    RunSingleTic();
    Net_CloseDebugFile();

    EXPECT_TRUE(printed.Contains("Peer: before\nPeer: next\n")) << printed.Text();
    EXPECT_FALSE(printed.Contains("after"));
    EXPECT_NE(folder.Read("debug0.txt")
                  .find("Refused net command 99 from Peer (player 2): unknown; the rest of "
                        "the player's commands in this tic are passed over\n"),
              std::string::npos);
    EXPECT_TRUE(NetGame && PlayerInGame[1] && gametic == 2);
}

TEST_F(NetGameTest, NoDatagramHarmsTheNodeOrItsPlayer) {
    Join(0);
    // A copy taken before the noise, to show at the end that no packet changed the player's own
    // details.
    const UserInfo own = Players[0].userInfo;
    // The generator keeps its default seed, so a failure comes back when the test is run again.
    std::mt19937 dice;
    for (int tic = 0; tic < 600; ++tic) {
        // Most of these fail the length test, so none may be what keeps the game going.
        for (int i = 0; i < 10; ++i) {
            const std::string body = Noise(dice, dice() % 8 == 0 ? MaxPacketLength : 12);
            const auto flags = Flags<PacketFlag>::FromBits(dice() & 0xF0000000);
            const auto byte = [&](unsigned limit) { return static_cast<std::uint8_t>(dice() % limit); };
            // An exit for player 1 would be genuine, as it comes from the peer's own address, and
            // would end the game. Naming player 0 makes it one that has to be refused.
            const std::uint8_t player = flags.Has(PacketFlag::Exit) ? 0 : byte(256);
            // Packed by the encoder and so with a good checksum, unlike the bare noise sent after
            // it, which tests the first checks on a datagram.
            Send({flags, byte(256), byte(256), player, byte(3), BytesOf(body)});
            peer.Send(port.Destination(), BytesOf(body));
        }
        Net_ProcessIncoming();

        ByteWriter body;
        body.U8(1);
        body.U8(peerPlayer);
        Proto_WriteTicEntry(AnyCommand(dice), BytesOf(AnyNetCommand(dice)), body);
        // The wire holds one byte of the tic number, so tic 300 goes out as 44. The engine must
        // find the full number from the tics it has.
        Send({.firstTic = static_cast<std::uint8_t>(tic), .player = peerPlayer, .numtics = 1, .body = body.data});
        Net_ProcessIncoming();
        // Exactly one more tic than before: the noise was neither taken for a tic nor able to keep
        // the real one out.
        ASSERT_EQ(NetNodes[1].receivedTics, tic + 1);

        RunSingleTic();
        // Apart from the consistency value the engine's own command must be empty; anything else
        // would have come from a packet.
        ASSERT_EQ(Players[0].command, (TicCommand{{}, Players[0].command.consistency}));
    }
    EXPECT_TRUE(NetGame && PlayerInGame[0] && GamePhase == GP_Level && fraglimit.Int() == 0);
    EXPECT_EQ(Players[0].userInfo, own);
}

// Each case is a packet that must be refused, and so leave a line of its own.
TEST_F(NetGameTest, EveryRefusedPacketLeavesALineInTheDebugFile) {
    Join(0);
    // Opened after the handshake, so the refusals of the greeter's false claims are not in the
    // file.
    CommandLine.Append("-debugfile");
    Net_OpenDebugFile();
    const LoopbackSocket stranger;
    // Gives the encoded bytes of a good packet, for the cases that then damage it or send it from
    // another socket.
    const auto ticPacket = [&](int first) {
        ByteWriter body;
        body.U8(1);
        body.U8(peerPlayer);
        Proto_WriteTicEntry({}, {}, body);
        ByteWriter bytes;
        Net_EncodePacket(
            {.firstTic = static_cast<std::uint8_t>(first), .player = peerPlayer, .numtics = 1, .body = body.data},
            bytes);
        return bytes.data;
    };
    const auto raw = [&](ByteVector bytes) { peer.Send(port.Destination(), bytes); };
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"from a stranger", [&] { stranger.Send(port.Destination(), ticPacket(0)); }},
        {"longer than any packet", [&] { raw(ByteVector(MaxPacketLength + 1, 0)); }},
        {"with a bad checksum",
         [&] {
             ByteVector bytes = ticPacket(0);
             bytes[4] ^= 1;
             raw(bytes);
         }},
        {"short",
         [&] {
             ByteVector bytes = ticPacket(0);
             bytes.resize(10);
             raw(bytes);
         }},
        {"long",
         [&] {
             ByteVector bytes = ticPacket(0);
             bytes.push_back(0);
             raw(bytes);
         }},
        {"for another player's block", [&] { SendTics(0, 1, "", 0); }},
        {"with the kill flag", [&] { SendTics(0, 1, "", -1, {.flags = PacketFlag::Kill}); }},
        {"too far ahead", [&] { SendTics(0, BACKUPTICS + 1); }},
        {"asking for a tic never built", [&] { RequestFrom(250); }},
    };
    for (const auto& [name, send] : cases) {
        // A marker in the log before each case lets the lines that follow be assigned to it.
        Net_Debug("case %s\n", name.c_str());
        send();
        // Some cases only put bytes on the wire. They must be taken in now, or their line would
        // land in the section of the next case.
        Net_ProcessIncoming();
    }
    Net_CloseDebugFile();

    const std::string log = folder.Read("debug0.txt");
    for (const auto& [name, send] : cases) {
        const std::size_t start = log.find("case " + name + "\n");
        ASSERT_NE(start, std::string::npos) << log;
        // A section ends at the next marker. After the last case find returns npos, which makes
        // the length huge, and substr cuts it at the end of the log.
        const std::string_view section = std::string_view(log).substr(start, log.find("case ", start + 1) - start);
        const bool traced =
            section.find("\nrefused ") != std::string::npos || section.find("\nbad packet ") != std::string::npos;
        EXPECT_TRUE(traced) << name << ":\n" << section;
    }
    EXPECT_EQ(NetNodes[1].receivedTics, 0);
}

TEST_F(NetGameTest, AGameThatWaitsForAPeerSaysForWhomUntilItsTicsCome) {
    content::WadFile font;
    // Glyphs that ReadRow can recognise, so that the test can read words back from the screen.
    AddLegibleFont(font);
    Join(1, font);
    ConsoleState = CS_HIDDEN;
    SendTics(0, 3);
    for (int pass = 0; pass < 100 && gametic < 3; ++pass) TryRunTics();
    ASSERT_EQ(gametic, 3);

    const std::string notice = "Waiting for Peer (" + peer.Address() + ")";
    const auto noticeShown = [&] {
        {
            // The inner block gives the canvas lock back before the rows are read.
            const CanvasLock lock(*ScreenCanvas);
            ScreenCanvas->FillRect(0, 0, ScreenCanvas->Width, ScreenCanvas->Height, 0);
            C_RenderCenterMessage();
        }
        for (int y = 0; y < ScreenCanvas->Height; ++y) {
            // Searched for in capitals, since that is how the text reads on screen.
            if (ReadRow(y).find(ToUpper(notice)) != std::string::npos) return true;
        }
        return false;
    };
    const std::int64_t startMs = I_ElapsedMs();
    while (!printed.Contains(notice) && I_ElapsedMs() - startMs < 10'000) TryRunTics();
    EXPECT_TRUE(printed.Contains(notice));
    EXPECT_TRUE(noticeShown());
    // The wait itself must not run a tic: three came and three were run.
    EXPECT_EQ(gametic, 3);

    SendTics(3, 5);
    for (int pass = 0; pass < 100 && gametic < 4; ++pass) TryRunTics();
    EXPECT_GE(gametic, 4);
    EXPECT_FALSE(noticeShown());
}

// Where no level view is drawn, between levels and before a level's first tic, the frame draws the phase and then the
// console; the screen must name whom the game waits for there too, until the tics come.
class NetGameWaitTest : public NetGameTest {
protected:
    // As the second player, the engine has to wait for the peer's tics. The console is hidden so
    // that its text cannot be mistaken for the notice.
    void SetUp() override {
        AddLegibleFont(font);
        Join(1, font);
        ConsoleState = CS_HIDDEN;
    }

    void AwaitNotice() {
        const std::int64_t startMs = I_ElapsedMs();
        while (!printed.Contains(notice) && I_ElapsedMs() - startMs < 10'000) TryRunTics();
        ASSERT_TRUE(printed.Contains(notice));
    }

    bool NoticeShown() const {
        {
            const CanvasLock lock(*ScreenCanvas);
            ScreenCanvas->FillRect(0, 0, ScreenCanvas->Width, ScreenCanvas->Height, 0);
            // The intermission is drawn before the console, as it would otherwise paint over the
            // notice.
            if (GamePhase == GP_Intermission) WI_DrawScreen();
            C_RenderConsole();
        }
        for (int y = 0; y < ScreenCanvas->Height; ++y) {
            if (ReadRow(y).find(ToUpper(notice)) != std::string::npos) return true;
        }
        return false;
    }

    void ExpectNoticeUntilTicsCome() {
        EXPECT_TRUE(NoticeShown());
        const int first = gametic;
        // Starts at the tic the game is waiting for, so it works both before the first tic and in
        // the middle of a game.
        SendTics(first, 5);
        for (int pass = 0; pass < 100 && gametic <= first; ++pass) TryRunTics();
        ASSERT_GT(gametic, first);
        EXPECT_FALSE(NoticeShown());
    }

    content::WadFile font;
    // The peer belongs to the base class and is therefore built before this text asks for its
    // address.
    const std::string notice = "Waiting for Peer (" + peer.Address() + ")";
};

TEST_F(NetGameWaitTest, OverTheIntermission) {
    SendTics(0, 3);
    for (int pass = 0; pass < 100 && gametic < 3; ++pass) TryRunTics();
    ASSERT_EQ(gametic, 3);
    LevelEndInfo results;
    results.players[0].inGame = results.players[1].inGame = true;
    // The phase is set by hand, with no level exit, so that only the waiting is tested.
    GamePhase = GP_Intermission;
    WI_Begin(results);
    AwaitNotice();
    ExpectNoticeUntilTicsCome();
}

TEST_F(NetGameWaitTest, BeforeTheFirstTic) {
    AwaitNotice();
    ASSERT_EQ(std::tuple(GamePhase, gametic), std::tuple(GP_Level, 0));
    ExpectNoticeUntilTicsCome();
}

TEST_F(NetGameTest, ANodeThatWaitsSleepsAndStillTakesInput) {
    Join(1);
    ConsoleState = CS_HIDDEN;
    const std::int64_t startMs = I_ElapsedMs();
    const std::clock_t startWork = std::clock();
    for (int pass = 0; pass < 20; ++pass) TryRunTics();
    // std::clock counts processor time. If the waiting passes kept the processor busy, it would
    // come close to the elapsed time; less than half shows that they sleep.
    EXPECT_LT((std::clock() - startWork) * 1000 / CLOCKS_PER_SEC, (I_ElapsedMs() - startMs) / 2);

    D_QueueEvent({IE_KeyDown, KeyCode::Escape});
    for (int pass = 0; pass < 3; ++pass) TryRunTics();
    // The menu opens though no tic has run, so input is handled outside the tics.
    EXPECT_TRUE(MenuActive);
    EXPECT_EQ(gametic, 0);
}

TEST_F(NetGameTest, TheConsoleComesDownWhileTheGameWaits) {
    Join(1);
    ConsoleState = CS_HIDDEN;
    // Starts from nothing, so the console has to come down step by step while no tic runs.
    TheConsole().height = 0;
    C_ExecuteText("toggleconsole");
    for (int pass = 0; pass < 100 && ConsoleState != CS_SHOWN; ++pass) TryRunTics();
    EXPECT_EQ(ConsoleState, CS_SHOWN);
    EXPECT_EQ(gametic, 0);
}

TEST_F(NetGameTest, MissedTicsAreAskedForAndSentAgain) {
    Join(0);
    SendTics(0, 2);
    // Tic 2 is left out. The engine holds 0 and 1, so it cannot use tic 3 yet and must ask again
    // from 2.
    SendTics(3, 1);
    const HeardPacket request = NextUpdate();
    EXPECT_TRUE(request.flags == PacketFlag::Retransmit && request.retransmitFrom == 2);
    // Fills the gap but brings tic 1 a second time, and the next line sends only old tics. The
    // count must end at 4, neither doubled nor set back.
    SendTics(1, 3);
    SendTics(0, 2);
    EXPECT_TRUE(NextUpdate().flags.None() && NetNodes[1].receivedTics == 4);

    while (Net_BuildLocalTic()) continue;
    EXPECT_EQ(NextUpdate().numtics, 16);
    // Tics 0 to 15 are built. A request from 17 or 250 lies beyond them, and with nothing new to
    // send the packet stays empty.
    for (const std::uint8_t impossible : {17, 250}) {
        RequestFrom(impossible);
        EXPECT_EQ(NextUpdate().numtics, 0);
    }
    int resent = 0;
    // Each request from 4 could bring tics 4 to 15, twelve in all. Only 2 of the 12 requests do,
    // so a peer that asks again and again does not make every packet a full one.
    for (int i = 0; i < 12; ++i) {
        RequestFrom(4);
        resent += NextUpdate().numtics == 12;
    }
    EXPECT_EQ(resent, 2);
}

TEST_F(NetGameTest, WithExtraticEveryPacketRepeatsTheTicBeforeItsNewOne) {
    Join(0, {}, "-extratic");
    std::vector<std::pair<int, int>> carried;  // first tic, tics
    for (int tic = 0; tic < 3; ++tic) {
        Net_BuildLocalTic();
        const HeardPacket packet = NextUpdate();
        carried.emplace_back(packet.firstTic, packet.numtics);
    }
    // The first packet has no earlier tic to repeat. From then on each begins one tic back and
    // holds two.
    EXPECT_EQ(carried, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}}));
}

// How many tics one update builds when the clock has moved on by `ticks` since the last; the clock must not tick
// again while it is measured.
int BuiltByAnUpdate(int ticks, const std::function<void()>& ask) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        while (gametic < maketic) RunSingleTic();  // keeps the node from running too far ahead
        // Returns just after the clock has ticked, which leaves nearly a whole tick for the
        // measurement.
        const int start = I_AwaitTic(I_TicCount());
        // Uses up the time that has passed so far, so the second update sees only the ticks asked
        // for.
        NetUpdate();
        const int before = maketic;
        ask();
        const int now = ticks == 0 ? start : I_AwaitTic(start);
        NetUpdate();
        // If the clock moved during the measurement the result means nothing, and another attempt
        // is made.
        if (now == start + ticks && I_TicCount() == now) return maketic - before;
    }
    // No caller expects -1, so a machine too slow to measure makes the test fail.
    return -1;
}

TEST_F(NetGameTest, AnUpdateBuildsOneTicMoreOrOneLessWhenAsked) {
    Join(0);
    // The helper runs every tic it builds, and the game stands still without the peer's tics, so a
    // full ring of them is sent first.
    SendTics(0, BACKUPTICS);
    EXPECT_EQ(BuiltByAnUpdate(0, [] {}), 0);
    EXPECT_EQ(BuiltByAnUpdate(0, Net_BuildExtraTic), 1);
    EXPECT_EQ(BuiltByAnUpdate(1, [] {}), 1);
    EXPECT_EQ(BuiltByAnUpdate(1, [] { Net_SkipNextTic(true); }), 0);
}

TEST_F(NetGameTest, TicsThatDoNotFitGoInTheNextPacket) {
    Join(0);
    for (int tic = 0; tic < 3; ++tic) {
        Net_QueueByte(NetCommandCode::Print);
        // Two such tics, about 1200 bytes, fit in one packet and three do not. The third must wait
        // and be neither cut nor lost.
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
    SendTics(0, 3);
    Send({.flags = PacketFlag::Exit, .player = 0});
    // The reference becomes empty when the actor is removed, which is how the last check sees that
    // the body is gone.
    const ActorRef body = Players[0].body;
    Net_ProcessIncoming();
    for (int tic = 0; tic < 3; ++tic) RunSingleTic();
    // The exit came in before any of the three tics was run, yet the player goes on moving until
    // the last of them. The camera stays on him because of spynext.
    EXPECT_TRUE(body && body->velX != 0 && LocalPlayer().Camera() == body);

    TryRunTics();
    EXPECT_GT(gametic, 3);
    EXPECT_TRUE(printed.Contains("Peer left the game\nPlayer is the new arbitrator\n"));
    // With player 1 gone the next player becomes arbitrator, and a view that followed the leaver
    // returns to the player's own body.
    EXPECT_TRUE(!body && !PlayerInGame[0] && Arbitrator == 1 && LocalPlayer().Camera() == Players[1].body);
}

TEST_F(NetGameTest, ALeaverInADeathmatchIsSeenOffWithHisFrags) {
    Join(0);
    deathmatch.SetAtOnce("1");
    Players[1].fragCount = 3;
    Send({.flags = PacketFlag::Exit, .player = 1});
    Net_ProcessIncoming();
    // No tics came before the exit, so the leaver is removed in the very first tic.
    RunSingleTic();
    EXPECT_TRUE(printed.Contains("Peer left the game with 3 frags\n"));
    EXPECT_FALSE(PlayerInGame[1]);
}

TEST_F(NetGameTest, ALeaversSpareBodyCanStillBeKilled) {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 512, 512));
    map.PlayerStart(1, {64, 64});
    map.PlayerStart(2, {256, 64});
    // A second start for the same player leaves an extra body standing at the first one, at x =
    // 256.
    map.PlayerStart(2, {448, 64});
    Join(0, map.ToWad());
    Send({.flags = PacketFlag::Exit, .player = 1});
    Net_ProcessIncoming();
    RunSingleTic();

    AActor& spare = *SectorAtPoint(Units(256), Units(64)).thingList;
    // The spare body still points to its player, whose own body is gone. Damage code must not
    // count on a player having one.
    ASSERT_TRUE(spare.player == &Players[1] && !Players[1].body);
    P_InflictDamage(spare, nullptr, Players[0].body, 500);
    EXPECT_TRUE(spare.Has(ActorFlag::CORPSE));
}

TEST_F(NetGameTest, AHubLevelIsFoundWithoutWhoeverHasLeftSince) {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 512, 512));
    map.PlayerStart(1, {64, 64});
    map.PlayerStart(2, {256, 64});
    content::WadFile hub = map.ToWad();
    map.AddTo(hub, "MAP02");
    // The cluster is a hub and both maps belong to it, so MAP01 is kept on leaving and restored on
    // the way back.
    hub.AddText("MAPINFO", R"(
        defaultmap sky1 SKY1 0 cluster 30
        map MAP01 "One" next MAP02
        map MAP02 "Two" next MAP01
        clusterdef 30 hub)");
    Join(0, hub);
    (new AActor(Units(256), Units(256), SPAWNZ_FLOOR, ActorType::Barrel))->target = Players[1].body;
    SendTics(0, 1);
    Send({.flags = PacketFlag::Exit, .player = 1});
    Net_ProcessIncoming();
    // The peer leaves before the first change of level, so MAP01 is stored and restored without
    // him.
    for (const char* next : {"MAP02", "MAP01"}) {
        G_LeaveToNextMap(0);
        RunSingleTic();
        ASSERT_EQ(Level.mapName, next);
    }

    std::vector<ActorType> actors;
    for (const AActor& actor : FActorScan()) {
        actors.push_back(actor.type);
        // The barrel's target was the body of the leaver. After the restore it must be empty and
        // not point to an actor that no longer exists.
        EXPECT_FALSE(actor.target);
    }
    EXPECT_EQ(actors, (std::vector{ActorType::Player, ActorType::Barrel}));
}

TEST_F(NetGameTest, ANewGameLeavesTheOthers) {
    Join(1);
    SendTics(0, 1);
    C_ExecuteText("map MAP01");
    RunSingleTic();
    // The exit is sent four times, as any single datagram may be lost.
    EXPECT_EQ(std::ranges::count(Heard(), Flags(PacketFlag::Exit), &NetPacket::flags), 4);
    // The engine was player 2 in the net game and is the first player in its own.
    EXPECT_TRUE(!NetGame && ConsolePlayer == 0 && PlayerInGame[0] && !PlayerInGame[1]);

    C_ExecuteText("+forward");
    while (LevelTime < 20) TryRunTics();
    // The key moves player 0 and the level time advances, so the new game takes local input and
    // waits for nobody.
    EXPECT_NE(Players[0].body->velX, 0);
}

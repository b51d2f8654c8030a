// Whole games between processes, each running the real start-up and main loop, through a relay that spoils the network.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <utility>

#include "app/main_loop.h"
#include "core/console/command.h"
#include "core/files/bytes.h"
#include "game/demos/recorder.h"
#include "game/flow/command_builder.h"
#include "game/net/packet.h"
#include "game/saves/savegame.h"
#include "platform/net_driver.h"
#include "platform/tic_clock.h"
#include "sound/output.h"
#include "support/fixture_data.h"
#include "support/loopback.h"
#include "support/program.h"
#include "support/running_game.h"
#include "support/simulation_state.h"
#include "support/test_game.h"
#include "support/virtual_desktop.h"
#include "world/bot_record.h"
#include "world/level_state.h"
#include "world/net_commands.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr int TimeoutSeconds = 280;

// Each node reaches each other one through a socket of the relay's that stands for it.
class Relay {
public:
    // Every ordered pair of nodes gets a socket, so three nodes need nine. Those on the diagonal
    // are given to nobody and stay quiet.
    Relay(int nodeCount, bool spoilPackets)
        : count(nodeCount), spoils(spoilPackets), standIns(count * count), ports(count) {}

    // Nodes count from 0 but the command line from 1. Of three nodes, node 1 gets its own port,
    // "-net 2", and then the addresses that stand for nodes 0 and 2, in that order.
    std::vector<std::string> ArgumentsFor(int node) {
        std::vector<std::string> arguments{"-port", ports[node].Text(), "-net", std::to_string(node + 1)};
        for (int other = 0; other < count; ++other) {
            if (other != node) arguments.push_back(StandIn(node, other).Address());
        }
        return arguments;
    }

    void Pump() {
        for (int from = 0; from < count; ++from) {
            for (int to = 0; to < count; ++to) Collect(from, to);
        }
        // The map is sorted by arrival, so the loop can stop at the first datagram that is not yet
        // due. The entry is erased after it is sent, as the names bound below refer into it.
        for (; !underWay.empty() && underWay.begin()->first <= I_ElapsedMs(); underWay.erase(underWay.begin())) {
            const auto& [from, to, bytes] = underWay.begin()->second;
            // The receiver must see the address that it knows the sender by. What node 0 sends to
            // node 2 comes in at StandIn(0, 2) and goes out from StandIn(2, 0).
            StandIn(to, from).Send(ports[to].Destination(), bytes);
        }
    }

private:
    struct Datagram {
        int from;
        int to;
        ByteVector bytes;
    };

    // The socket that node takes for other. With three nodes, StandIn(1, 2) is number 5.
    LoopbackSocket& StandIn(int node, int other) { return standIns[node * count + other]; }
    // Each call rolls anew, so loss, doubling and delay are independent of each other. A relay
    // that does not spoil never rolls.
    bool OneInTen() { return spoils && dice() % 10 == 0; }

    void Collect(int from, int to) {
        std::array<std::uint8_t, MaxPacketLength> buffer;
        // A length of 0 means that nothing more is waiting.
        while (const std::size_t length = StandIn(from, to).Receive(buffer).length) {
            if (OneInTen()) continue;
            for (int copies = OneInTen() ? 2 : 1; copies > 0; --copies) {
                // Rolled for each copy, up to 149 ms. A late datagram is overtaken by those sent
                // after it, so packets also arrive out of order.
                const int delayMs = OneInTen() ? static_cast<int>(dice() % 150) : 0;
                // The bytes are copied, since the next datagram overwrites the buffer.
                underWay.emplace(I_ElapsedMs() + delayMs,
                                 Datagram{from, to, {buffer.begin(), buffer.begin() + length}});
            }
        }
    }

    // Must stay declared before the two containers: members are initialized in the order of
    // declaration, and standIns takes its size from this one.
    int count;
    bool spoils;
    std::deque<LoopbackSocket> standIns;
    std::deque<ReservedPort> ports;
    // Entries with equal times keep the order in which they were added, so undelayed datagrams are
    // not shuffled.
    std::multimap<std::int64_t, Datagram> underWay;  // by the time of arrival
    std::mt19937 dice;
};

// What a player does, once, when the game has reached a tic; or, if a map is named, that time in it.
struct Cue {
    int player;
    int tic;
    std::function<void()> act;
    std::string map;

    bool IsDue() const {
        // Tests for "at or after", since one pass of the main loop may run several tics and step
        // over the exact one.
        return map.empty() ? gametic >= tic : GamePhase == GP_Level && Level.mapName == map && LevelTime >= tic;
    }
};

Cue Typing(int player, int tic, const char* text) {
    // Captures just the pointer, so the text must outlive the session, as a string literal does.
    return {player, tic, [text] { C_ExecuteText(text); }};
}

// Slot 0 is the one whose file PlayUntilSaved() waits for.
Cue Saving(int player, int tic, const char* map = "") {
    return {player, tic, [] { G_RequestSaveGame(0, "all"); }, map};
}

struct Session {
    int nodes = 2;
    bool lossy = true;
    std::vector<std::string> everyone;    // arguments
    std::vector<std::string> arbitrator;  // further ones for player 0
    std::vector<Cue> cues;                // one of which must save: that ends the game
    int arbitratorLeavesAt = 0;           // a tic, unless 0
    std::string savegame;                 // put into slot 1 of every node
};

// Every session thus mixes nodes with and without sound, which must not drive them apart.
bool IsSilent(int node) { return node % 2 == 1; }

// None of this may matter to the game.
std::vector<std::string> LocalSettings(int node) {
    std::vector<std::string> arguments{"+name", "Node" + std::to_string(node), "+team", node % 2 ? "blue" : "red"};
    if (IsSilent(node)) {
        arguments.insert(arguments.end(), {"-nosound", "-width", "400", "-height", "300", "+cl_pufftype", "1"});
    }
    // The frag limit is a rule of the game, and node 2 is not the arbitrator, so its value must
    // not win. The cooperative test checks that it stays 0.
    if (node == 2) arguments.insert(arguments.end(), {"+cl_bloodtype", "2", "+screenblocks", "6", "+fraglimit", "1"});
    return arguments;
}

void PlayAtRandom(std::mt19937& dice) {
    // Forward and attack stand twice among the nine entries, so each comes up twice as often as
    // the others.
    constexpr std::array Buttons{"forward", "forward", "back", "left", "moveright", "attack", "attack", "use", "speed"};
    // One button changes per pass, with one release to two presses on average, and it stays as it
    // is until its name is drawn again.
    C_ExecuteText((dice() % 3 == 0 ? "-" : "+") + std::string(Buttons[dice() % Buttons.size()]));
    G_SetMouseMotion(static_cast<int>(dice() % 101) - 50, 0);
}

// Leaves its savegame and its log in the folder, and checks that no peer was out of step.
void PlayUntilSaved(Session& session, int node, RunningGame& game, const TempFolder& results) {
    // Seeded by the node, so that the players do not all do the same.
    std::mt19937 dice(node);
    bool inStep = true;
    const int lastTic = node == 0 && session.arbitratorLeavesAt != 0 ? session.arbitratorLeavesAt : INT32_MAX;
    // Ends when the savegame appears in this node's folder, when the net game breaks up, or, for
    // an arbitrator that is to leave, at its tic.
    while (NetGame && gametic < lastTic && !game.Folder().Has(G_SavegamePath(0))) {
        PlayAtRandom(dice);
        for (Cue& cue : session.cues) {
            // A cue stays due once its tic has passed, so the action is taken out before it runs
            // and cannot run twice. Cues due in the same pass run in the order they are listed.
            if (cue.act && cue.player == node && cue.IsDue()) std::exchange(cue.act, {})();
        }
        D_RunMainLoopPass();
        // Remembers a mismatch even if it is gone again by a later pass.
        inStep = inStep && std::ranges::none_of(Players, &PlayerRecord::inconsistency);
    }
    EXPECT_TRUE(NetGame && inStep) << "node " << node << ":\n" << game.Printed().Text();
    results.Write(std::to_string(node) + ".bks", game.Folder().Read(G_SavegamePath(0)));
    // Written last, because RunNode() in the other processes takes the log as the sign that this
    // node has finished.
    results.Write(std::to_string(node) + ".log", game.Printed().Text());
}

// In a process of its own.
void RunNode(Session session, int node, std::vector<std::string> arguments, const TempFolder& results) {
    // The signal ends a process that hangs, and Play() then sees a status other than 0, so a stuck
    // game cannot hold up the tests.
    alarm(TimeoutSeconds);
    for (const auto& more :
         {session.everyone, LocalSettings(node), node == 0 ? session.arbitrator : decltype(arguments){}}) {
        arguments.insert(arguments.end(), more.begin(), more.end());
    }
    RunningGame game;
    // Must be in place before the start, which already reads the slot when given -loadgame.
    // Without a savegame in the session the file is empty.
    game.Folder().Write(G_SavegamePath(1), session.savegame);
    game.Start(arguments);
    EXPECT_EQ(SoundKitOff, IsSilent(node));
    PlayUntilSaved(session, node, game, results);
    // An arbitrator that leaves early has no savegame and does not wait for the others. The rest
    // keep their main loops running until every node has written its log.
    if (!game.Folder().Has(G_SavegamePath(0))) return;

    // A slower node may still lack tics of this one's, and a leaver answers only for a moment.
    for (int other = 0; other < session.nodes; ++other) {
        while (!results.Has(std::to_string(other) + ".log")) D_RunMainLoopPass();
    }
}

class Network : public testing::Test {
protected:
    void Play(const Session& session) {
        Relay relay(session.nodes, session.lossy);
        // Replaces the folder of an earlier session, so anything still needed from it must be read
        // before the call.
        results.emplace();
        std::vector<pid_t> running;
        // Output still in the buffer would be copied by each fork and printed again by every
        // child.
        std::fflush(stdout);
        for (int node = 0; node < session.nodes; ++node) {
            // The sockets exist before the fork, so every node finds its peers' addresses ready.
            // The relay itself is pumped by the parent alone.
            running.push_back(fork());
            ASSERT_GE(running.back(), 0);
            if (running.back() != 0) continue;
            RunNode(session, node, relay.ArgumentsFor(node), *results);
            std::fflush(stdout);
            // Leaves without unwinding, so that the child neither goes on as a second test program
            // nor destroys the parent's objects, such as the results folder. That also skips the
            // flushing of output, hence the line above. The exit code carries the child's failed
            // expectations to the parent.
            _exit(HasFailure());
        }
        while (!running.empty()) {
            relay.Pump();
            I_SleepMs(1);
            std::erase_if(running, [](pid_t process) {
                int status = 0;
                // With WNOHANG the call returns 0 for a process that still runs and leaves the
                // status at 0, so the check below passes until the process has ended.
                const bool ended = waitpid(process, &status, WNOHANG) != 0;
                EXPECT_EQ(status, 0);
                return ended;
            });
            if (!HasFailure()) continue;
            // The loop goes on after this, so that the killed processes are collected too.
            for (const pid_t process : running) kill(process, SIGKILL);  // they would wait for the failed one
        }
    }

    // Leaves the last node's game loaded.
    void ExpectSameState(int firstNode, int nodes, std::vector<std::string> arguments = {}) {
        arguments.push_back("-nosound");
        viewer.emplace(arguments);
        std::string first;
        for (int node = firstNode; node < nodes; ++node) {
            const std::string name = std::to_string(node) + ".bks";
            ASSERT_NE(results->Read(name), "") << Log(node);
            G_RequestLoadGame(results->Path(name));
            // Reads the savegame at once, without a tic that would move the game on before it is
            // described.
            G_ReadSavegame();
            if (first.empty()) first = DescribeSimulation();
            EXPECT_EQ(FirstDifference(first, DescribeSimulation()), "") << "node " << node;
        }
        EXPECT_EQ(std::ranges::count(PlayerInGame, true), nodes);  // the viewer takes an empty first seat
    }

    std::string Log(int node) const { return results->Read(std::to_string(node) + ".log"); }
    bool Logged(int node, std::string_view text) const { return Log(node).find(text) != std::string::npos; }

    std::optional<TempFolder> results;  // of the last session
    std::optional<RunningGame> viewer;
};

}  // namespace

TEST_F(Network, ACooperativeGameSurvivesLossWithChatPauseAndNewRules) {
    Play({.nodes = 3,
          .arbitrator = {"+deathmatch", "0", "+dmflags", "0", "+skill", "2"},
          .cues = {Typing(1, 20, "say hello"), Typing(2, 40, "pause"), Typing(1, 70, "pause"),
                   Typing(0, 90, "sv_gravity 400"), Typing(1, 90, "timelimit 1"), Saving(2, 300)}});
    ExpectSameState(0, 3);
    EXPECT_TRUE(Logged(2, "Node1: hello\n") && Logged(2, "sv_gravity changed to 400\n")) << Log(2);
    // Node 1 typed a time limit and node 2 was started with a frag limit, but neither is the
    // arbitrator, so both values must still be 0.
    EXPECT_TRUE(!IsDeathmatch() && timelimit.Int() == 0 && fraglimit.Int() == 0);
    // The level stands still from about tic 40 to 70, which leaves some 270 tics by the save at
    // 300. Had the pause lasted, the level time would have stopped near 40.
    EXPECT_GT(LevelTime, 200) << "the second pause did not end the first";
}

TEST_F(Network, EightPlayATeamGameWithDuplicatedAndRepeatedTics) {
    Play({.nodes = 8,
          .everyone = {"-dup", "2", "-extratic"},
          .arbitrator = {"+teamplay", "1"},
          .cues = {Saving(5, 200)}});
    ExpectSameState(0, 8);
    EXPECT_TRUE(IsDeathmatch() && IsTeamplay());
    EXPECT_EQ(Players[7].userInfo.team, "blue");
}

TEST_F(Network, TheGameGoesOnUnderANewArbitrator) {
    // Node 1 may set the frag limit at tic 110 because node 0 left at 50 and made it the
    // arbitrator.
    Play({.nodes = 3,
          .lossy = false,
          .cues = {Typing(1, 110, "fraglimit 30"), Saving(2, 150)},
          .arbitratorLeavesAt = 50});
    // Starts at 1, since node 0 left before the save.
    ExpectSameState(1, 3);
    EXPECT_TRUE(Logged(2, "Node0 left the game with") && Logged(2, "Node1 is the new arbitrator\n")) << Log(2);
    EXPECT_EQ(fraglimit.Int(), 30);
}

TEST_F(Network, OnlyTheArbitratorChangesTheMapAndAllFollow) {
    const std::vector<std::string> arena{"-file", SaveTemporaryWad(PlainMaps({"ARENA"}), "arena.wad")};
    // The last cue names the map, so its 70 tics count from the start of ARENA and the save cannot
    // fall before the change.
    Play({.nodes = 3,
          .everyone = arena,
          .cues = {Typing(1, 10, "changemap MAP01"), Typing(0, 60, "changemap ARENA"), Saving(2, 70, "ARENA")}});
    // The viewer needs the same file, or it would lack the map that the savegames are set in.
    ExpectSameState(0, 3, arena);
    // The message counts players from 1, so this is node 0, which changes the map itself at tic
    // 60.
    EXPECT_TRUE(Logged(1, "Only player 1 can change the map.\n"));
    EXPECT_EQ(Level.mapName, "ARENA");
}

TEST_F(Network, ADemoOfTheGameReplaysAlone) {
    const TempFolder kept;
    // Runs inside node 0's process, so the tic count and the state reach the test through the
    // folder. Its cue is listed ahead of the save, which ends the game.
    const auto finish = [&] {
        kept.Write("tics", std::to_string(gametic));
        kept.Write("state", DescribeSimulation());
        G_FinishRecording();
    };
    Play({.everyone = {"-dup", "2"},
          .arbitrator = {"-record", kept.Path("match")},
          .cues = {Typing(1, 10, "kill; name Other"),
                   Typing(1, 40, "pause"),
                   Typing(0, 50, "pause; sv_gravity 400"),
                   {0, 140, finish},
                   Saving(0, 140)}});

    viewer.emplace(std::vector<std::string>{"-nosound", "-playdemo", kept.Path("match.lmp")});
    // As many tics as the recording node had counted when it described its state.
    viewer->RunTics(std::stoi(kept.Read("tics")));
    EXPECT_EQ(FirstDifference(kept.Read("state"), DescribeSimulation()), "");
}

TEST_F(Network, ASavedGameIsResumedByAllNodes) {
    Play({.lossy = false, .cues = {Saving(0, 60)}});
    // The savegame is read while the arguments are put together, before Play() replaces the
    // results folder.
    Play({.everyone = {"-loadgame", "1"}, .cues = {Saving(1, 80)}, .savegame = results->Read("1.bks")});
    ExpectSameState(0, 2);
    // Some 60 tics come from the first game and 80 from the second. A game begun afresh would
    // stand near 80.
    EXPECT_GT(LevelTime, 140);
}

TEST_F(Network, BotsThatOnlyTheArbitratorAddsPlayAlikeOnAllNodes) {
    // Queues the network command itself, past the console command. The nodes must ignore it
    // because node 1 is not the arbitrator.
    const auto forge = [] { Net_QueueByte(NetCommandCode::RemoveBots); };
    Play({.cues = {Typing(0, 10, "addbot; addbot; botcolor 3; addbot"),
                   Typing(1, 20, "addbot"),
                   {1, 60, forge},
                   Saving(0, 200)}});
    ExpectSameState(0, 2);
    // The three bots of node 0 are left: node 1's addbot was refused and its removal ignored. The
    // third one has the colour that was given just before it.
    EXPECT_EQ(std::pair(BotCount, Bots[2].colorIndex), std::pair(3, 3));
    EXPECT_TRUE(Logged(1, "Only player 1 can add bots\n")) << Log(1);
}

TEST_F(Network, AFlagGoesHomeWhenItsCarrierLeaves) {
    // The red player starts on the blue flag, and the blue one in a room of his own.
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 64, 64));
    map.Room(content::Box(256, 0, 512, 256));
    map.Thing(ActorType::BlueCard, {32, 32});
    for (int start = 1; start <= 4; ++start) {
        map.DeathmatchStart({32, 32});
        // Puts the starts at x = 304, 352, 400 and 448, all inside the second room, which spans
        // 256 to 512.
        map.PlayerStart(start, {256 + 48 * start, 128});
    }
    // Runs in node 1's process 60 tics after the carrier left. The flag must be there exactly
    // once, neither gone with him nor doubled.
    const auto expectFlag = [] {
        int flags = 0;
        for (const AActor& actor : FActorScan()) flags += actor.type == ActorType::BlueFlag;
        EXPECT_EQ(flags, 1);
    };
    Play({.lossy = false,
          .everyone = {"-ctf", "-file", SaveTemporaryWad(map.ToWad(), "flag.wad")},
          .cues = {{1, 110, expectFlag}, Saving(1, 110)},
          .arbitratorLeavesAt = 50});
    // The first message proves that the flag was really carried. Without it, a flag that never
    // moved would pass the count as well.
    EXPECT_TRUE(Logged(1, "Your flag was taken!\n") && Logged(1, "Node0 left the game with")) << Log(1);
}

TEST_F(Network, TheProgramQuitsWhileItWaitsForAVanishedPeer) {
    const ReservedPort firstPort;
    const ReservedPort secondPort;
    Program first;
    Program second;
    first.Start({"-port", firstPort.Text(), "-net", "1", secondPort.Address()});
    second.Start({"-port", secondPort.Text(), "-net", "2", firstPort.Address(), "-debugfile", "+name", "Late"});
    // The first program has the second one's name by now, so the two are in touch before one of
    // them is killed.
    ASSERT_TRUE(first.AwaitLogged("is now known as Late\n"));
    // This signal cannot be caught, so the program vanishes without telling its peer.
    first.SendSignal(SIGKILL);
    I_SleepMs(2000);  // for the tics that have come to be used up

    second.SendSignal(SIGTERM);
    // An exit code of 0 shows that the program still answers a request to quit while it waits for
    // tics that will not come.
    EXPECT_EQ(second.Wait().exitCode, 0);
    EXPECT_NE(second.Folder().Read("debug1.txt").find("\nget 1 = ("), std::string::npos);
}

// The test is the guest, who answers once and then falls silent.
TEST_F(Network, AHostShowsWhomItWaitsForWhileItWaits) {
    const VirtualDesktop desktop(640, 480);
    const ReservedPort hostPort;
    const LoopbackSocket guest;
    Program host;
    desktop.Host(host);
    host.Start({"-port", hostPort.Text(), "-net", "1", guest.Address(), "-nosound"});
    ASSERT_TRUE(host.AwaitLogged("Waiting for 1 more player: player 2 at " + guest.Address() + "\n"));
    // Gives the window time to show what has just been logged.
    I_SleepMs(1000);
    const Screenshot unanswered = desktop.Look();

    ByteWriter info;
    // Players count from 0 in the packet, so player 1 is the one that the log calls player 2. The
    // closing zero of the name is added by hand, as a std::string made from a literal leaves it
    // out.
    Net_EncodePacket({.flags = Flags(PacketFlag::Setup) | PacketFlag::Kill,
                      .firstTic = 1,
                      .player = 1,
                      .body = BytesOf(std::string("\\name\\Guest") + '\0')},
                     info);
    guest.Send(hostPort.Destination(), info.data);
    ASSERT_TRUE(host.AwaitLogged("Waiting for Guest (player 2 at " + guest.Address() + ") to hear from everyone\n"));
    I_SleepMs(1000);
    EXPECT_NE(desktop.Look().colors, unanswered.colors) << "the window did not follow the handshake";

    host.SendSignal(SIGTERM);
    EXPECT_EQ(host.Wait().exitCode, 0);
}

#include "game/net/handshake.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/console/print.h"
#include "core/errors.h"
#include "core/input_event.h"
#include "core/math/random.h"
#include "core/math/tics.h"
#include "core/text/strings.h"
#include "game/net/info_exchange.h"
#include "game/net/nodes.h"
#include "game/net/packet.h"
#include "game/ui/console.h"
#include "platform/input.h"
#include "platform/tic_clock.h"
#include "render/canvas/screen.h"
#include "world/front_end.h"
#include "world/map_record.h"
#include "world/player.h"

namespace {

constexpr std::uint8_t ProtocolVersion = 11;
constexpr int TicsBetweenRounds = 2;
constexpr int MaxPacketsPerRound = 256;
constexpr Flags<PacketFlag> PlayerInfoFlags = Flags(PacketFlag::Setup) | PacketFlag::Kill;

// A state of the wait is told once it has lasted this long, so that a quick meeting says nothing more.
constexpr int TicsBeforeTellingTheWait = TicRate;
constexpr int TicsBetweenScreens = 10;

// A player-info packet has its sender's known count where a game packet has the first tic, and a setup packet has the
// protocol version in place of the player.
struct {
    // How many nodes each node says it has met, itself included.
    std::array<int, MaxNodes> knownCounts{};
    bool haveSetup = false;

    // The bodies are made once, since a late answer must say what the first one said.
    ByteWriter playerInfo;
    ByteWriter setup;  // empty on all nodes but the arbitrator's

    std::set<std::pair<int, std::string>> toldRefusals;  // by node and fault, each told once
    std::string toldWait;
    std::string wait;  // as it was at the last round
    int waitSince = 0;
    int lastScreen = 0;
} Meeting;

std::string AddressOf(int node) { return I_NodeAddressText(node); }
std::string AddressOf(const NetNode& node) { return AddressOf(static_cast<int>(&node - NetNodes.data())); }

// The player as the command line numbers him.
int Numbered(int player) { return player + 1; }

// The faults of a node are few whatever it sends, so that a hostile one cannot fill the console: all players that no
// game has are one fault, and so is each player that another node holds.
void Refuse(int node, const std::string& fault, const std::string& text) {
    if (Meeting.toldRefusals.emplace(node, fault).second) C_Print("%s\n", text.c_str());
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

std::string Described(const NetNode& node) {
    return Format("%s (player %d at %s)", Printable(Players[node.player].userInfo.name).c_str(), Numbered(node.player),
                  AddressOf(node).c_str());
}

std::string UnmetPlayers() {
    std::vector<std::string> players;
    std::vector<std::string> addresses;
    for (int player = 0; player < varncom.playerCount; ++player) {
        if (NodeOfPlayer(player) == nullptr) players.push_back(std::to_string(Numbered(player)));
    }
    for (int node = 1; node < varncom.nodeCount; ++node) {
        if (!NetNodes[node].inGame) addresses.push_back(AddressOf(node));
    }
    if (addresses.empty()) return "";
    const char* plural = addresses.size() == 1 ? "" : "s";
    return Format("Waiting for %zu more player%s: player%s %s at %s\n", addresses.size(), plural,
                  players.size() == 1 ? "" : "s", Listed(players).c_str(), Listed(addresses).c_str());
}

// Who keeps this node waiting, in lines.
std::string DescribeWait() {
    std::string text = UnmetPlayers();
    for (int node = 1; node < varncom.nodeCount; ++node) {
        if (NetNodes[node].inGame && Meeting.knownCounts[node] < varncom.nodeCount) {
            text += Format("Waiting for %s to hear from everyone\n", Described(NetNodes[node]).c_str());
        }
    }
    const NetNode* arbitrator = NodeOfPlayer(Arbitrator);
    if (!Meeting.haveSetup && arbitrator != nullptr) {
        text += Format("Waiting for the settings of %s\n", Described(*arbitrator).c_str());
    }
    return text;
}

void TellTheWait() {
    const std::string wait = DescribeWait();
    if (wait != Meeting.wait) {
        Meeting.wait = wait;
        Meeting.waitSince = I_TicCount();
    }
    if (wait == Meeting.toldWait || I_TicCount() - Meeting.waitSince < TicsBeforeTellingTheWait) return;
    Meeting.toldWait = wait;
    C_Print("%s", wait.c_str());
}

// The main loop draws no frames yet, and the console draws only when something is printed.
void ShowTheScreen() {
    if (!ConsoleInGame || !ScreenCanvas || I_TicCount() - Meeting.lastScreen < TicsBetweenScreens) return;
    Meeting.lastScreen = I_TicCount();
    const CanvasLock lock(*ScreenCanvas);
    C_RenderConsole();
    I_PresentFrame();
}

void WriteSetup() {
    Meeting.setup.TerminatedText(StartMap);
    Meeting.setup.BE32(GameSeed);
    C_PackCVarInfo(Meeting.setup, CVF_SHAREDINFO);
    Meeting.haveSetup = true;
}

// Only player 1's node sets up the game. Before player 1 has answered, any node that has not may be his.
bool MaySetUp(int node) {
    const NetNode* arbitrator = NodeOfPlayer(Arbitrator);
    return arbitrator == nullptr ? !NetNodes[node].inGame : arbitrator == &NetNodes[node];
}

void TakeSetup(const ReceivedPacket& packet) {
    if (!MaySetUp(packet.node)) {
        return Refuse(packet.node, "setup from another",
                      Format("Refused setup from %s: it is not player %d's machine", AddressOf(packet.node).c_str(),
                             Numbered(Arbitrator)));
    }
    if (Meeting.haveSetup || NodeOfPlayer(Arbitrator) == nullptr) return;
    if (packet.player != ProtocolVersion) I_ThrowRecoverable("Different Varn versions cannot play a net game!");

    ByteReader body(packet.body);
    const std::string_view map = body.TerminatedText();
    const std::uint32_t seed = body.BE32();
    ByteReader settings(body.Rest());
    body.TerminatedText();
    if (body.Failed()) {
        return Refuse(packet.node, "cut setup",
                      Format("Refused setup from %s: it is cut short", AddressOf(packet.node).c_str()));
    }

    StartMap = map.substr(0, MapNameLength);
    GameSeed = seed;
    C_UnpackCVarInfo(settings);
    Meeting.haveSetup = true;
}

struct Refusal {
    std::string fault;  // empty when there is none
    std::string text;
};

// Why a node that is not yet in the game cannot have the player it asks for, or nothing.
Refusal SeatRefusal(int player) {
    if (player >= varncom.playerCount) {
        return {"no such player",
                Format("there is no player %d in a game of %d", Numbered(player), varncom.playerCount)};
    }
    const NetNode* holder = NodeOfPlayer(player);
    if (holder == nullptr) return {};
    const std::string where = holder == &NetNodes[0] ? "on this machine" : "at " + AddressOf(*holder);
    return {Format("player %d held", player),
            Format("player %d is %s %s", Numbered(player), Printable(Players[holder->player].userInfo.name).c_str(),
                   where.c_str())};
}

// The first packet binds the node to a player who is still free.
void TakePlayerInfo(const ReceivedPacket& packet) {
    const std::string from = "Refused player info from " + AddressOf(packet.node) + ": ";
    if (std::ranges::find(packet.body, 0) == packet.body.end()) {
        return Refuse(packet.node, "no end", from + "it does not end");
    }

    NetNode& node = NetNodes[packet.node];
    const int player = SendingPlayer(packet);
    if (!node.inGame) {
        if (const Refusal refusal = SeatRefusal(player); !refusal.fault.empty()) {
            return Refuse(packet.node, refusal.fault, from + refusal.text);
        }
        node.inGame = true;
        node.player = player;
        ByteReader body(packet.body);
        UserInfo_Parse(node.player, body, false);
        C_Print("%s connected (node %d, player %d)\n", Printable(Players[node.player].userInfo.name).c_str(),
                packet.node, node.player);
    }
    if (node.player == player) {
        int& count = Meeting.knownCounts[packet.node];
        count = std::max<int>(count, packet.firstTic);  // packets may overtake each other
    }
}

void TakePackets() {
    for (int i = 0; i < MaxPacketsPerRound; ++i) {
        const std::optional<ReceivedPacket> packet = Net_FetchPacket();
        if (!packet) return;

        if (packet->flags.HasAll(PlayerInfoFlags)) {
            TakePlayerInfo(*packet);
        } else if (packet->flags.Has(PacketFlag::Setup)) {
            TakeSetup(*packet);
        } else if (NetNodes[packet->node].inGame) {
            Meeting.knownCounts[packet->node] = varncom.nodeCount;  // it is playing already
        }
    }
}

// The full count tells the others to start, so it is held back until this node could start too.
int OwnKnownCount() {
    const auto met = static_cast<int>(std::ranges::count(NetNodes, true, &NetNode::inGame));
    return Meeting.haveSetup ? met : std::min(met, varncom.nodeCount - 1);
}

bool EveryoneIsReady() {
    return std::all_of(Meeting.knownCounts.begin(), Meeting.knownCounts.begin() + varncom.nodeCount,
                       [](int count) { return count >= varncom.nodeCount; });
}

bool Net_AbortRequested() {
    I_AwaitTic(I_TicCount() + TicsBetweenRounds);
    I_PollInput();
    while (const std::optional<InputEvent> event = D_TakeEvent()) {
        if (event->Kind == IE_KeyDown && event->Key == KeyCode::Escape) return true;
    }
    return false;
}

}  // namespace

void Net_StartupHandshake() {
    if (ConsolePlayer == Arbitrator) WriteSetup();
    if (varncom.nodeCount == 1) return;

    UserInfo_Publish(ConsolePlayer, Meeting.playerInfo);
    const int others = varncom.nodeCount - 1;
    C_Print("Waiting for %d more player%s...\n", others, others == 1 ? "" : "s");

    while (!EveryoneIsReady()) {
        if (Net_AbortRequested()) I_ThrowFatal("Network game synchronization aborted.");
        TakePackets();
        Meeting.knownCounts[0] = OwnKnownCount();
        for (int node = 1; node < varncom.nodeCount; ++node) Net_SendHandshake(node);
        TellTheWait();
        ShowTheScreen();
    }
}

void Net_SendHandshake(int node) {
    Net_TransmitPacket(node, {.flags = PlayerInfoFlags,
                              .firstTic = static_cast<std::uint8_t>(Meeting.knownCounts[0]),
                              .player = static_cast<std::uint8_t>(NetNodes[0].player),
                              .body = Meeting.playerInfo.data});
    if (Meeting.setup.Size() > 0) {
        Net_TransmitPacket(node, {.flags = PacketFlag::Setup, .player = ProtocolVersion, .body = Meeting.setup.data});
    }
}

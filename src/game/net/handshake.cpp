#include "game/net/handshake.h"

#include <algorithm>

#include "core/console/print.h"
#include "core/errors.h"
#include "core/input_event.h"
#include "core/math/random.h"
#include "game/net/info_exchange.h"
#include "game/net/nodes.h"
#include "game/net/packet.h"
#include "platform/input.h"
#include "platform/tic_clock.h"
#include "world/map_record.h"
#include "world/player.h"

namespace {

constexpr std::uint8_t ProtocolVersion = 11;
constexpr int TicsBetweenRounds = 2;
constexpr int MaxPacketsPerRound = 256;
constexpr Flags<PacketFlag> PlayerInfoFlags = Flags(PacketFlag::Setup) | PacketFlag::Kill;

// A player-info packet has its sender's known count where a game packet has the first tic, and a setup packet has the
// protocol version in place of the player.
struct {
    // How many nodes each node says it has met, itself included.
    std::array<int, MaxNodes> knownCounts{};
    bool haveSetup = false;

    // The bodies are made once, since a late answer must say what the first one said.
    ByteWriter playerInfo;
    ByteWriter setup;  // empty on all nodes but the arbitrator's
} Meeting;

void WriteSetup() {
    Meeting.setup.TerminatedText(StartMap);
    Meeting.setup.BE32(GameSeed);
    C_PackCVarInfo(Meeting.setup, CVF_SHAREDINFO);
    Meeting.haveSetup = true;
}

void TakeSetup(const ReceivedPacket& packet) {
    if (Meeting.haveSetup || NodeOfPlayer(Arbitrator) != &NetNodes[packet.node]) return;
    if (packet.player != ProtocolVersion) I_ThrowRecoverable("Different Varn versions cannot play a net game!");

    ByteReader body(packet.body);
    const std::string_view map = body.TerminatedText();
    const std::uint32_t seed = body.BE32();
    ByteReader settings(body.Rest());
    body.TerminatedText();
    if (body.Failed()) return;

    StartMap = map.substr(0, MapNameLength);
    GameSeed = seed;
    C_UnpackCVarInfo(settings);
    Meeting.haveSetup = true;
}

// The first packet binds the node to a player who is still free.
void TakePlayerInfo(const ReceivedPacket& packet) {
    if (std::ranges::find(packet.body, 0) == packet.body.end()) return;

    NetNode& node = NetNodes[packet.node];
    if (!node.inGame && packet.player < varncom.playerCount && NodeOfPlayer(packet.player) == nullptr) {
        node.inGame = true;
        node.player = packet.player;
        ByteReader body(packet.body);
        UserInfo_Parse(node.player, body, false);
        C_Print("%s connected (node %d, player %d)\n", Players[node.player].userInfo.name.c_str(), packet.node,
                node.player);
    }
    if (node.inGame && node.player == packet.player) {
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

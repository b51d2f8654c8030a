#include "game/net/net_game.h"

#include <algorithm>

#include "core/console/command.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/math/tics.h"
#include "core/text/strings.h"
#include "game/demos/recorder.h"
#include "game/net/debug_file.h"
#include "game/net/handshake.h"
#include "game/net/info_exchange.h"
#include "game/net/nodes.h"
#include "game/net/packet.h"
#include "game/net/tic_entries.h"
#include "game/net/tic_exchange.h"
#include "game/ui/status_bar.h"
#include "platform/tic_clock.h"
#include "play/bots/capture_the_flag.h"
#include "play/effects/particles.h"
#include "world/actor.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr int ExitPacketCopies = 4;

// A leaver stays until nobody has asked it for a tic for a while, but not for ever.
constexpr int QuietTicsBeforeExit = TicRate / 2;
constexpr int MaxTicsBeforeExit = Seconds(2);

std::span<NetNode> Peers() { return std::span(NetNodes).subspan(1); }

// The peers remove this player after the last tic they hold of him, so all of them must hold the same one.
void DeliverLastTics() {
    int quietTics = 0;
    for (int tics = 0; tics < MaxTicsBeforeExit && quietTics < QuietTicsBeforeExit; ++tics) {
        for (NetNode& peer : Peers()) peer.resendHoldOff = 0;
        Net_SendTics();
        I_AwaitTic(I_TicCount());
        Net_ProcessIncoming();

        const bool owed = std::ranges::any_of(Peers(), [](const NetNode& peer) {
            return peer.IsPresent() && peer.resendFrom < maketic - varncom.extraTics;
        });
        const bool asked = std::ranges::any_of(Peers(), [](const NetNode& peer) { return peer.resendHoldOff > 0; });
        quietTics = owed || asked ? 0 : quietTics + 1;
    }
}

void SendExitPackets() {
    const NetPacket exit{.flags = PacketFlag::Exit, .player = static_cast<std::uint8_t>(NetNodes[0].player)};
    for (int copy = 0; copy < ExitPacketCopies; ++copy) {
        for (int node = 1; node < MaxNodes; ++node) {
            if (NetNodes[node].IsPresent()) Net_TransmitPacket(node, exit);
        }
        I_WaitSeventieths(1);
    }
}

void SayGoodbye() {
    try {
        DeliverLastTics();
    } catch (const CRecoverableError& error) {
        // The socket may be the very reason for leaving.
        C_Print("%s\n", error.what());
    }
    SendExitPackets();
}

// The commands that this node has built but not yet run become player 0's.
void BecomeLonePlayer() {
    std::ranges::fill(Peers(), NetNode{});
    std::swap(TicRings[0], TicRings[NetNodes[0].player]);
    for (int player = 1; player < MaxPlayers; ++player) TicRings[player] = {};
    NetNodes[0].player = 0;
    Net_SkipNextTic(false);

    NetGame = NetDemo = Multiplayer = false;
    PlayerInGame = {true};
    ConsolePlayer = DisplayedPlayer = Arbitrator = 0;
    Players[0].playerState = PlayerState::Alive;
    UserInfo_FromCvars();
}

void RemovePlayer(int number) {
    PlayerRecord& player = Players[number];
    PlayerInGame[number] = false;
    if (IsDeathmatch()) {
        C_Print("%s left the game with %d frags\n", Printable(player.userInfo.name).c_str(), player.fragCount);
    } else {
        C_Print("%s left the game\n", Printable(player.userInfo.name).c_str());
    }

    CTF_CarrierLeaves(player.userInfo.team, player.carriesFlag);

    // Cameras on the body fall back to their owners with its removal.
    if (AActor* body = player.body) {
        P_ActorParticleBurst(*body);
        body->Remove();
    }
    if (DisplayedPlayer == number) {
        DisplayedPlayer = ConsolePlayer;
        ST_AttachPlayer();
    }
}

// A player whom a savegame brought and no node plays cannot be the one.
void ChooseArbitrator() {
    Arbitrator = 0;
    while (NodeOfPlayer(Arbitrator) == nullptr) ++Arbitrator;
    C_Print("%s is the new arbitrator\n", Printable(Players[Arbitrator].userInfo.name).c_str());
}

const ConsoleCommand pingsCommand("pings", [] {
    for (int player = 0; player < MaxPlayers; ++player) {
        if (!PlayerInGame[player]) continue;
        const NetNode* node = NodeOfPlayer(player);
        const auto gap = static_cast<unsigned>(node != nullptr ? node->lastPacketMs - node->previousPacketMs : 0);
        C_Print("ping %4u %s\n", gap, Printable(Players[player].userInfo.name).c_str());
    }
});

}  // namespace

void D_CheckNetGame() {
    I_SetupNetwork();
    if (varncom.mark != VarncomMark) I_ThrowFatal("Varncom buffer invalid!");

    ConsolePlayer = DisplayedPlayer = varncom.consolePlayer;
    NetNodes = {NetNode{.inGame = true, .player = ConsolePlayer}};
    UserInfo_FromCvars();
    if (NetGame) Net_StartupHandshake();

    TicDuplication = varncom.ticDuplication;
    std::fill_n(PlayerInGame.begin(), varncom.playerCount, true);
    C_Print("player %i of %i (%i nodes)\n", ConsolePlayer + 1, varncom.playerCount, varncom.nodeCount);
}

void Net_LeaveGame() {
    if (std::ranges::any_of(Peers(), &NetNode::IsPresent)) SayGoodbye();
    Net_CloseDebugFile();
    BecomeLonePlayer();
}

// By player, since each machine numbers the nodes in its own way.
void Net_RemoveDepartedPlayers() {
    for (int player = 0; player < MaxPlayers; ++player) {
        NetNode* node = NodeOfPlayer(player);
        if (node == nullptr || !node->leaving || CommandTic() < node->receivedTics) continue;

        *node = {};
        RemovePlayer(player);
        if (player == Arbitrator) ChooseArbitrator();
        G_FinishRecording();
    }
}

/*
 * Builds this node's commands ahead of the game, sends them to each present node and stores what
 * arrives in TicRings. NetUpdate drives this by the clock: build what is due, send, then receive.
 * This node's own commands also reach its ring by packet, through node 0. For each node,
 * receivedTics marks the end of an unbroken run of tics and resendFrom the start of the next
 * packet to it; a gap makes the next packet ask for the missing tics.
 */
#include "game/net/tic_exchange.h"

#include <algorithm>

#include "game/flow/command_builder.h"
#include "game/flow/responder.h"
#include "game/net/command_queue.h"
#include "game/net/debug_file.h"
#include "game/net/handshake.h"
#include "game/net/nodes.h"
#include "game/net/packet.h"
#include "game/net/tic_entries.h"
#include "platform/input.h"
#include "platform/tic_clock.h"

namespace {

// With every node at most this far ahead of its own game, no node lacks a tic that has left the sender's ring.
constexpr int MaxTicsAhead = 16;
constexpr int ResendHoldOffPackets = 10;

// Bounds one update, so that a peer that floods this node cannot hold it up.
constexpr int MaxPacketsPerUpdate = 512;

// Kept by RingSlot after sending, so that tics can be sent again on request.
std::array<TicCommand, BACKUPTICS> LocalCommands;
int LastBuildTime = 0;  // the clock, in commands
int TicsToSkip = 0;
ByteWriter Body;

// Writes the whole tics from `first` on that fit into a packet, and returns where it stopped.
int WritePlayerBlock(int first) {
    Body.data.clear();
    Body.U8(1);
    Body.U8(NetNodes[0].player);
    for (int tic = first; tic < maketic; ++tic) {
        const std::size_t before = Body.Size();
        Proto_WriteTicEntry(LocalCommands[RingSlot(tic)], Net_QueuedCommands(tic), Body);
        if (Body.Size() > MaxPacketBodyLength) {
            // Takes back the entry that did not fit, so the body ends with a whole one. The tic
            // returned is the first that was left out.
            Body.data.resize(before);
            return tic;
        }
    }
    return maketic;
}

void SendTicsTo(int number) {
    NetNode& node = NetNodes[number];
    // Only a late request can reach back beyond the ring.
    const int first = std::max(node.resendFrom, maketic - BACKUPTICS);
    const int end = WritePlayerBlock(first);
    // A full packet is continued where it stopped. Otherwise the next one repeats the last
    // extraTics tics, in case this one is lost: with maketic 100 and extraTics 1, it starts at 99.
    node.resendFrom = end < maketic ? end : std::max(0, maketic - varncom.extraTics);

    NetPacket packet{.firstTic = static_cast<std::uint8_t>(first),
                     .player = static_cast<std::uint8_t>(NetNodes[0].player),
                     .numtics = static_cast<std::uint8_t>(end - first),
                     .body = Body.data};
    if (node.missingTics) {
        packet.flags = PacketFlag::Retransmit;
        // The first tic this node lacks, and so the one the other must start from.
        packet.retransmitFrom = static_cast<std::uint8_t>(node.receivedTics);
    }
    Net_TransmitPacket(number, packet);
}

// Header and body must both name the player, and the body must hold a single block. An exit packet
// has no body, so its header is enough.
bool SpeaksOnlyFor(const NetPacket& packet, int player) {
    if (SendingPlayer(packet) != player) return false;
    if (packet.flags.Has(PacketFlag::Exit)) return true;
    ByteReader body(packet.body);
    return body.U8() == 1 && body.U8() == player;
}

void TakeRetransmitRequest(NetNode& node, const ReceivedPacket& packet) {
    // Each packet counts this down, whether it holds a request or not. DeliverLastTics clears it
    // before every round and takes a positive value afterwards as a sign that the peer has asked
    // again.
    if (node.resendHoldOff > 0) {
        --node.resendHoldOff;
        return;
    }
    if (!packet.flags.Has(PacketFlag::Retransmit)) return;

    const int tic = ExpandTics(packet.retransmitFrom);
    // Tics that are not yet built, or whose slot in LocalCommands has been reused, cannot be sent.
    // A request for maketic itself passes: it asks for the next tic to be built.
    if (tic < 0 || tic > maketic || maketic - tic >= BACKUPTICS) {
        return Net_Debug("refused a request from node %i to send again from tic %i\n", packet.node, tic);
    }
    Net_Debug("retransmit from %i\n", tic);
    node.resendFrom = tic;
    node.resendHoldOff = ResendHoldOffPackets;
}

void TakeTics(NetNode& node, const ReceivedPacket& packet) {
    const int first = ExpandTics(packet.firstTic);
    const int end = first + packet.numtics;
    if (end == node.receivedTics) return;
    if (end < node.receivedTics) return Net_Debug("out of order packet (%i + %i)\n", first, packet.numtics);
    if (end - CommandTic() > BACKUPTICS) {  // it would overwrite commands that have not run
        return Net_Debug("refused tics from node %i (%i + %i): they reach too far ahead\n", packet.node, first,
                         packet.numtics);
    }

    // A gap rejects the whole packet, since receivedTics can only describe a run without holes.
    // With receivedTics 50, a packet of 52 + 3 is dropped and 50 is asked for; one of 48 + 4 has
    // two entries skipped, and 50 and 51 are stored.
    node.missingTics = first > node.receivedTics;
    if (node.missingTics) return Net_Debug("missed tics from %i (%i - %i)\n", packet.node, first, node.receivedTics);

    ByteReader entries(packet.body.subspan(PlayerBlockOverhead));
    Proto_SkipTics(entries, node.receivedTics - first);
    for (; node.receivedTics < end; ++node.receivedTics) Proto_ParseTicEntry(entries, node.player, node.receivedTics);
}

void TakePacket(const ReceivedPacket& packet) {
    NetNode& node = NetNodes[packet.node];
    if (!node.IsPresent()) return Net_Debug("refused a packet from node %i, which is not in the game\n", packet.node);
    if (packet.flags.Has(PacketFlag::Setup)) {
        // A peer that has sent no game packet may still be waiting in the handshake, so
        // Net_SendTics answers it. After its first game packet, a setup packet is only a late one.
        node.owedHandshake = !node.heardInGame;
        return;
    }
    if (packet.flags.Has(PacketFlag::Kill)) return Net_Debug("refused a kill packet from node %i\n", packet.node);
    if (!SpeaksOnlyFor(packet, node.player)) {
        return Net_Debug("refused a packet from node %i: it speaks for another player than %i\n", packet.node,
                         node.player);
    }

    node.heardInGame = true;
    node.previousPacketMs = node.lastPacketMs;
    // The "pings" command shows the difference between these two times.
    node.lastPacketMs = I_ElapsedMs();
    if (packet.flags.Has(PacketFlag::Exit)) {
        // From here on the node's packets are refused, but its player stays until
        // Net_RemoveDepartedPlayers sees that the received tics have run.
        node.leaving = true;
        return;
    }
    TakeRetransmitRequest(node, packet);
    TakeTics(node, packet);
}

}  // namespace

// Input is polled and dispatched even when no tic may be built, so the program still responds
// while it waits for other nodes.
bool Net_BuildLocalTic() {
    I_PollInput();
    D_DispatchEvents();
    if (maketic - CommandTic() >= MaxTicsAhead) return false;

    // The slot is filled before maketic moves past it, and WritePlayerBlock sends only tics below
    // maketic.
    G_ComposeTicCommand(LocalCommands[RingSlot(maketic)]);
    ++maketic;
    Net_AdvanceQueueTic();
    return true;
}

void Net_SendTics() {
    for (int number = 0; number < MaxNodes; ++number) {
        NetNode& node = NetNodes[number];
        if (!node.IsPresent()) continue;
        // Goes out before the tics, so that the peer can finish the handshake first.
        if (node.owedHandshake) Net_SendHandshake(number);
        node.owedHandshake = false;
        SendTicsTo(number);
    }
}

void Net_ProcessIncoming() {
    for (int count = 0; count < MaxPacketsPerUpdate; ++count) {
        const std::optional<ReceivedPacket> packet = Net_FetchPacket();
        if (!packet) return;
        // The packet must be used up here, because its body does not outlast the next fetch.
        TakePacket(*packet);
    }
}

void NetUpdate() {
    if (!NetNodes[0].inGame) return;  // the start-up has not got that far

    const int now = I_TicCount() / TicDuplication;
    int due = now - LastBuildTime;
    // Brought up to date before any return, so tics that are not built now are dropped and not
    // made up later. Leaving SingleTics thus causes no burst of commands.
    LastBuildTime = now;
    if (SingleTics) return;

    if (due > 0) {
        const int skipped = std::min(due, TicsToSkip);
        TicsToSkip -= skipped;
        due -= skipped;
        while (due > 0 && Net_BuildLocalTic()) --due;
        // Sends even when every due tic was skipped or refused, since peers may still need old
        // tics or a request from this node.
        Net_SendTics();
    }
    Net_ProcessIncoming();
}

// Setting the clock back makes the next update find one more tic due: 2 where it would have been
// 1. While SingleTics is set, that update discards the change.
void Net_BuildExtraTic() { --LastBuildTime; }

// Sets the count and does not add to it, so repeated calls still skip one tic, and false cancels a
// skip that is pending.
void Net_SkipNextTic(bool skip) { TicsToSkip = skip ? 1 : 0; }

// What this machine knows about each node of the game. Node 0 is the machine itself.
#pragma once

#include <array>
#include <cstdint>

#include "platform/net_driver.h"

struct NetNode {
    bool inGame = false;
    bool leaving = false;  // its exit packet has come; its player stays until its last tic has run
    int player = 0;        // the only one it may speak for; a demo's console player does not change it

    int receivedTics = 0;      // its commands are known up to here
    bool missingTics = false;  // so our packets ask it to send them again
    int resendFrom = 0;        // the first tic of our next packet to it
    int resendHoldOff = 0;     // packets for which its requests are ignored, since they predate our answer
    bool heardInGame = false;  // a game packet has come, so it has finished the handshake
    bool owedHandshake = false;

    std::int64_t lastPacketMs = 0;
    std::int64_t previousPacketMs = 0;

    bool IsPresent() const { return inGame && !leaving; }
};

inline std::array<NetNode, MaxNodes> NetNodes;

// Null when no node in the game plays that player.
inline NetNode* NodeOfPlayer(int player) {
    for (NetNode& node : NetNodes) {
        if (node.inGame && node.player == player) return &node;
    }
    return nullptr;
}

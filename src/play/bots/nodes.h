// The navigation nodes: a numbered chain of points, laid out by hand and read from the file named after "-nodes".
//
// The file is little-endian 32-bit numbers: the count, then x, y (both 16.16), angle, kind and param of each node.
#pragma once

#include <cstdint>
#include <string>

#include "world/actor_ref.h"

struct FBotRecord;

inline constexpr int MaxBotNodes = 1999;

// What a bot does at the node. Any other number is a plain node.
enum class NodeKind : std::int32_t { Plain = 0, Slow = 2, Precise = 3, Use = 4, Wait = 5 };

// The meanings of a node's `param`. For a wait node it is the tics to wait as well.
enum NodeParam : std::int32_t { NP_NoEntry = 1, NP_RouteEnd = 2, NP_NoDestination = 3 };

struct BotNode {
    ActorRef marker;
    NodeKind kind = NodeKind::Plain;
    std::int32_t param = 0;
};

// From the command line, at level entry. Under "-testnodes" bots never fight, and report where they are going.
inline bool NodesEnabled = false;
inline bool TestingNodes = false;

int BotNodeCount();

// Nodes are numbered from 1. Node 0 stands for none, and reads as a plain node without a marker.
const BotNode& BotNodeNumbered(int number);

// A missing or damaged file is a recoverable error, and leaves no nodes.
void BOT_LoadNodeFile(const std::string& path);

// Now and then prints the nodes at the first player's feet, and the bot's next and last node.
void BOT_ReportNodes(const FBotRecord& bot);

/*
 * Holds the level's nodes in one vector, filled from the file named on the command line and read
 * by number from then on. Entry 0 is a permanent blank, so a vector of one entry means no nodes.
 * Loading ties each record to a marker actor, either one restored with the level or a new one, and
 * the order in the file gives the numbers.
 */
#include "play/bots/nodes.h"

#include <vector>

#include "core/config/command_line.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/files/bytes.h"
#include "core/files/whole_file.h"
#include "core/math/random.h"
#include "core/text/strings.h"
#include "play/bots/bots.h"
#include "world/player.h"

namespace {

constexpr std::size_t NodeRecordSize = 20;
constexpr std::string_view NodeFileExtension = ".nod";

std::vector<BotNode> BotNodes(1);

void ShowMarkers() {
    ActorTypeInfo& marker = ActorTypeInfoTable[ActorType::BotNode];
    marker.flags.Clear(ActorFlag::NOBLOCKMAP);
    marker.flags2.Clear(ActorFlag2::DONTDRAW);
}

std::vector<AActor*> MarkersInLevel() {
    std::vector<AActor*> markers;
    for (AActor& actor : FActorScan()) {
        if (actor.type == ActorType::BotNode) markers.push_back(&actor);
    }
    return markers;
}

// A restored level brings its markers along. They are taken over, not replaced, so that the thinkers keep their order.
BotNode ReadNode(ByteReader& file, int number, AActor* restored) {
    const FixedPoint x = file.SignedLE32();
    const FixedPoint y = file.SignedLE32();
    // A restored marker is taken over only if it stands exactly where the record says. Otherwise
    // the node gets a new one.
    const bool fits = restored && restored->x == x && restored->y == y;
    AActor& marker = fits ? *restored : *new AActor(x, y, SPAWNZ_FLOOR, ActorType::BotNode);
    marker.botIndex = number;
    marker.angle = file.LE32();
    const NodeKind kind{file.SignedLE32()};
    return {&marker, kind, file.SignedLE32()};
}

}  // namespace

int BotNodeCount() { return static_cast<int>(BotNodes.size()) - 1; }

const BotNode& BotNodeNumbered(int number) { return BotNodes[number]; }

void BOT_InitNodeSystem() {
    BotNodes.resize(1);
    // Set before loading, since BOT_LoadNodeFile consults it to decide whether markers show.
    TestingNodes = CommandLine.HasSwitch("-testnodes");
    NodesEnabled = CommandLine.HasSwitch("-nodes");
    if (!NodesEnabled) return;

    C_Print("Init node system...\n");
    for (const std::string& name : CommandLine.CollectFiles("-nodes", NodeFileExtension, false)) {
        // The first file with the right extension is loaded and the rest are ignored.
        if (EndsWithNoCase(name, NodeFileExtension)) return BOT_LoadNodeFile(name);
    }
    I_ThrowRecoverable("No nodebase file...");
}

void BOT_LoadNodeFile(const std::string& path) {
    BotNodes.resize(1);
    if (TestingNodes || CommandLine.HasSwitch("-routebuilder")) ShowMarkers();

    const ByteVector bytes = M_ReadWholeFile(path);
    ByteReader file(bytes);
    const int count = file.SignedLE32();
    // Three nodes need 60 bytes after the count. A negative count is ruled out first, because the
    // multiplication is unsigned.
    if (file.Failed() || count < 0 || count > MaxBotNodes || count * NodeRecordSize > file.Remaining()) {
        I_ThrowRecoverable("Bad node count %d in %s", count, path.c_str());
    }
    C_Print("%d nodes on the map\n", count);

    // Listed before any marker is made, or the new ones would be among them. Sizing to the count
    // pads with null, which ReadNode takes as nothing to reuse, and drops any surplus.
    std::vector<AActor*> restored = MarkersInLevel();
    restored.resize(count);
    for (int number = 1; number <= count; ++number) BotNodes.push_back(ReadNode(file, number, restored[number - 1]));
}

void BOT_ReportNodes(const FBotRecord& bot) {
    constexpr int MeanInterval = 10;
    constexpr FixedPoint Near = Units(20);
    // With no nodes the test stops before the roll, so no random number is used up.
    if (BotNodeCount() == 0 || M_NextRandom(RandomStream::BotThink) % MeanInterval != 0) return;

    const AActor* const player = Players[0].body;
    for (int number = 1; player && number <= BotNodeCount(); ++number) {
        const AActor* const marker = BotNodes[number].marker;
        if (marker && Abs(marker->x - player->x) <= Near && Abs(marker->y - player->y) <= Near) {
            C_Print("You are near node %d\n", number);
        }
    }
    C_Print("next = %d  dest = %d\n", bot.nextNode, bot.destinationNode);
}

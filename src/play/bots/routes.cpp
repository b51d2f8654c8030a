/*
 * Steers a bot along the numbered nodes and finds places to join them. The record's currentNode is
 * the last node passed, nextNode the one being walked to and destinationNode the one to stop at,
 * with 0 for none. BOT_FollowRoute does one tic's work: it looks for a way back if the next node
 * is out of reach, heads for it, and on arrival has PassNextNode move the numbers on and carry out
 * the node's order. BOT_ResetRoute leaves currentNode alone, so that the bot can pick up the route
 * there later.
 */
#include "play/bots/routes.h"

#include <algorithm>
#include <limits>

#include "play/bots/bots.h"
#include "play/bots/movement.h"
#include "play/bots/nodes.h"
#include "play/movement/line_geometry.h"
#include "play/movement/sight.h"
#include "play/player/use_lines.h"

namespace {

constexpr int NotLost = -1;
constexpr int LookAhead = 3;  // nodes

bool CanReachNode(AActor& body, int number) {
    const AActor* const marker = BotNodeNumbered(number).marker;
    return marker && BOT_CanReach(body, body, *marker);
}

bool SeesWayToNode(AActor& body, int number) {
    const AActor* const marker = BotNodeNumbered(number).marker;
    return marker && BOT_SeesWayTo(body, *marker);
}

bool CanEnterAt(AActor& body, int number) {
    const BotNode& node = BotNodeNumbered(number);
    // A wait node's param is a time, so a wait of 1 tic must not be read as NP_NoEntry.
    return (node.param != NP_NoEntry || node.kind == NodeKind::Wait) && SeesWayToNode(body, number);
}

int BOT_LookAheadNode(AActor& body) {
    const int current = BotOf(body).currentNode;
    if (current == 0) return 0;
    for (int number = current + 1; number <= std::min(current + LookAhead, BotNodeCount()); ++number) {
        if (CanReachNode(body, number)) return number;
    }
    return 0;
}

int BOT_FirstReachableNode(AActor& body) {
    for (int number = 1; number <= BotNodeCount(); ++number) {
        if (CanEnterAt(body, number)) return number;
    }
    return 0;
}

// A lost bot casts about for the nodes just ahead, and in the end for any. Returns whether it has a next node again.
bool FindWayBack(AActor& body, FBotRecord& bot) {
    constexpr int Patience = 200;
    constexpr int TicsPerDirection = 50;
    if (bot.lostTics == NotLost) bot.lostTics = Patience;

    // After 200 tics the search widens to the whole route. If that fails too, the route is given
    // up, which also sets lostTics back to NotLost.
    if (bot.lostTics <= 0) {
        bot.nextNode = CanReachNode(body, 1) ? 1 : BOT_FindRouteNode(body);
        if (bot.nextNode == 0) BOT_ResetRoute(body);
        return bot.nextNode != 0;
    }
    // Turns with 200, 150, 100 and 50 tics left, so up to four directions are tried.
    if (bot.lostTics % TicsPerDirection == 0) BOT_RandomDirection(body);
    if (const int ahead = BOT_LookAheadNode(body)) {
        bot.nextNode = ahead;
        return true;
    }
    --bot.lostTics;
    bot.forwardMove = BotWalk;
    return false;
}

int PaceTowards(const BotNode& next, const AActor& body) {
    constexpr FixedPoint CreepingDistance = Units(17);
    // A slow node sets the pace from when it is passed until the next one is, whatever that next
    // one asks for.
    if (BotNodeNumbered(BotOf(body).currentNode).kind == NodeKind::Slow) return BotWalk;
    return next.kind == NodeKind::Precise && P_QuickDistance(body, *next.marker) < CreepingDistance ? BotCreep : BotRun;
}

// Close by, a node also counts as passed once moving north or south brings the bot no nearer to it.
bool HasPassed(const AActor& body, const AActor& marker) {
    constexpr FixedPoint CloseBy = Units(50);
    constexpr FixedPoint OnTheSpot = Units(2);
    const FixedPoint dx = marker.x - body.x;
    const FixedPoint dy = marker.y - body.y;
    const FixedPoint offset = std::max(Abs(dx), Abs(dy));
    if (offset > CloseBy) return false;
    // Compares the distance after a tic's velocity with and without its north-south part. For a
    // bot moving due east the two are equal, so the node is passed as soon as it is within 50
    // units on both axes.
    return offset <= OnTheSpot ||
           P_QuickDistance(dx - body.velX, dy) <= P_QuickDistance(dx - body.velX, dy - body.velY);
}

void StartOver(AActor& body, FBotRecord& bot) {
    bot.nextNode = SeesWayToNode(body, 1) ? 1 : BOT_FirstReachableNode(body);
    // If node 5 is next, 4 becomes the last one passed, as though the bot had walked there. A
    // failed search gives 0, not -1.
    bot.currentNode = std::max(bot.nextNode - 1, 0);
    if (bot.nextNode == 0) BOT_ResetRoute(body);
}

void Obey(const BotNode& node, AActor& body) {
    constexpr int Braking = 6;
    switch (node.kind) {
        case NodeKind::Precise: break;
        case NodeKind::Use:
            body.angle = node.marker->angle;
            P_UseLinesFromActor(body);
            break;
        case NodeKind::Wait: body.reactionTime = std::max(node.param, 0); break;
        // Plain and slow nodes leave the bot's speed alone; the other kinds cut it to a sixth
        // below.
        default: return;
    }
    body.velX /= Braking;
    body.velY /= Braking;
}

void PassNextNode(AActor& body, FBotRecord& bot) {
    const int passed = bot.currentNode = bot.nextNode++;
    const BotNode& node = BotNodeNumbered(passed);
    // After the last node nextNode points past the end, so StartOver must replace it.
    if (passed == BotNodeCount() || node.param == NP_RouteEnd) StartOver(body, bot);
    Obey(node, body);
    // Tests passed because StartOver may have changed currentNode, and comes last so that arriving
    // overrides the node chosen there.
    if (passed == bot.destinationNode) BOT_ResetRoute(body);
}

}  // namespace

void BOT_ResetRoute(const AActor& body) {
    FBotRecord& bot = BotOf(body);
    bot.lostTics = NotLost;
    bot.onRoute = false;
    bot.nextNode = bot.destinationNode = 0;
}

int BOT_FindGoalNode(const AActor& body, const AActor* goal) {
    if (!goal || BotNodeCount() == 0) return 0;
    // A body to try the walk with from each marker. It is a real actor in the level, so it must be
    // removed before returning.
    AActor& probe = *new AActor(goal->x, goal->y, SPAWNZ_FLOOR, ActorType::Bot);
    probe.botIndex = body.botIndex;  // some sectors are closed to its team

    int nearest = 0;
    MapDistance least = std::numeric_limits<MapDistance>::max();
    for (int number = 1; number <= BotNodeCount(); ++number) {
        const BotNode& node = BotNodeNumbered(number);
        if (!node.marker || node.param == NP_NoDestination) continue;
        const AActor& marker = *node.marker;
        const MapDistance distance = P_QuickDistance(marker, *goal);
        // Nearness is tested first, which spares the sight and walking checks for nodes that
        // cannot win. On a tie the lower number stays.
        if (distance >= least || !P_TestLineOfSight(marker, *goal) || !BOT_CanReach(probe, marker, *goal)) continue;
        nearest = number;
        least = distance;
    }
    probe.Remove();
    return nearest;
}

void BOT_ChooseRouteStart(AActor& body, int destination) {
    constexpr int RecentNodes = 16;
    FBotRecord& bot = BotOf(body);
    for (int number = destination; number >= 1; --number) {
        const int ahead = number - bot.currentNode;
        // With currentNode at 20, nodes 4 to 23 are passed over, so only a real jump along the
        // route counts.
        if (BotNodeNumbered(number).param == NP_NoEntry || (ahead >= -RecentNodes && ahead <= LookAhead)) continue;
        if (!CanReachNode(body, number)) continue;
        bot.nextNode = number;
        bot.onRoute = true;
        return;
    }
}

int BOT_FindRouteNode(AActor& body) {
    const int current = BotOf(body).currentNode;
    const int following = current + 1;
    if (current != 0 && following <= BotNodeCount() && BotNodeNumbered(following).param != NP_NoEntry &&
        SeesWayToNode(body, following)) {
        return following;
    }
    // Counts down, so the highest-numbered node that the bot can enter wins.
    for (int number = BotNodeCount(); number >= 1; --number) {
        if (number != following && CanEnterAt(body, number)) return number;
    }
    return 0;
}

void BOT_FollowRoute(AActor& body) {
    FBotRecord& bot = BotOf(body);
    if (BotNodeCount() == 0) return;
    if (BotNodeNumbered(bot.currentNode).kind == NodeKind::Wait && body.reactionTime != 0) return;
    // Node 0 has no marker and so counts as out of reach, which sends a bot without a next node to
    // FindWayBack too.
    if (!CanReachNode(body, bot.nextNode) && !FindWayBack(body, bot)) return;

    const BotNode& next = BotNodeNumbered(bot.nextNode);
    bot.lostTics = NotLost;
    BOT_HeadFor(body, *next.marker);
    bot.forwardMove = PaceTowards(next, body);
    if (HasPassed(body, *next.marker)) PassNextNode(body, bot);
}

/*
 * Ties actors to the sectors they touch through nodes that are linked into two lists at once, the
 * actor's and the sector's. An update nulls the actor pointer of the nodes it finds, sets it again
 * where the sector is still touched, adds nodes for new sectors, and then deletes those still
 * null. Deleted nodes go to one spare chain, which is used up before more are allocated.
 */
#include "play/movement/sector_nodes.h"

#include <utility>

#include "core/memory/zone.h"
#include "play/movement/cells.h"
#include "play/movement/line_geometry.h"

namespace {

SectorTouchNode* FreeNodes = nullptr;  // chained by nextOfActor

void Release(SectorTouchNode& node) {
    node.nextOfActor = FreeNodes;
    FreeNodes = &node;
}

SectorTouchNode& TakeNode() {
    constexpr std::size_t Batch = 128;
    if (!FreeNodes) {
        for (SectorTouchNode& node : Z_NewArray<SectorTouchNode>(Batch, ZT_Level)) Release(node);
    }
    return *std::exchange(FreeNodes, FreeNodes->nextOfActor);
}

void Touch(AActor& actor, Sector* sector) {
    if (!sector) return;
    for (SectorTouchNode* node = actor.touchingSectors; node; node = node->nextOfActor) {
        if (node->sector == sector) {
            // A node that still holds keeps its place and its visited mark, so
            // P_SectorHeightChanged does not take it for a newcomer.
            node->actor = &actor;
            return;
        }
    }

    SectorTouchNode& node = TakeNode();
    // Assigning the whole node also resets the members not named, so a reused one brings no old
    // back links.
    node = {.sector = sector,
            .actor = &actor,
            .nextOfActor = actor.touchingSectors,
            .nextOfSector = sector->touchingThings};
    if (node.nextOfActor) node.nextOfActor->prevOfActor = &node;
    if (node.nextOfSector) node.nextOfSector->prevOfSector = &node;
    actor.touchingSectors = &node;
    sector->touchingThings = &node;
}

void UnlinkFromSector(const SectorTouchNode& node) {
    (node.prevOfSector ? node.prevOfSector->nextOfSector : node.sector->touchingThings) = node.nextOfSector;
    if (node.nextOfSector) node.nextOfSector->prevOfSector = node.prevOfSector;
}

void DeleteUnclaimedNodes(AActor& actor) {
    for (SectorTouchNode* next = actor.touchingSectors; next;) {
        // The next node is fetched first because Release overwrites nextOfActor.
        SectorTouchNode& node = *std::exchange(next, next->nextOfActor);
        if (node.actor) continue;
        (node.prevOfActor ? node.prevOfActor->nextOfActor : actor.touchingSectors) = next;
        if (next) next->prevOfActor = node.prevOfActor;
        UnlinkFromSector(node);
        Release(node);
    }
}

}  // namespace

void P_CreateSecNodeList(AActor& actor, FixedPoint x, FixedPoint y) {
    for (SectorTouchNode* node = actor.touchingSectors; node; node = node->nextOfActor) node->actor = nullptr;

    const auto box = DBoundingBox::Around(x, y, actor.radius);
    P_ForLinesNear(box, [&](const Line& line) {
        if (LineCrossesBox(line, box)) {
            Touch(actor, line.frontSector);
            Touch(actor, line.backSector);
        }
        return true;
    });
    // A box that crosses no line, as in the middle of a large room, gets its node only here.
    Touch(actor, &actor.CurrentSector());
    DeleteUnclaimedNodes(actor);
}

void P_DelSeclist(SectorTouchNode* list) {
    while (list) {
        SectorTouchNode& node = *std::exchange(list, list->nextOfActor);
        // The neighbours' actor links need no repair, as the whole list goes.
        UnlinkFromSector(node);
        Release(node);
    }
}

void P_ForgetFreeSecNodes() { FreeNodes = nullptr; }

// Keeps the order of the actors' lists across a savegame. It decides who is hit, crushed or found first, and loading
// alone would leave every list in the order of the thinkers.
#include <utility>
#include <vector>

#include "core/archive/object_archive.h"
#include "play/actors/actor_lists.h"
#include "play/actors/thing_ids.h"
#include "play/level/save_sections.h"
#include "world/blockmap.h"

namespace {

// Stores the actors, or replaces them by the stored ones.
void TransferOrder(FObjectArchive& archive, std::vector<ActorRef>& actors) {
    if (archive.IsWriting()) {
        archive.PutCount(static_cast<std::uint32_t>(actors.size()));
    } else {
        const std::uint32_t count = archive.GetCount();
        archive.Check(count <= archive.Remaining(), "list of actors");
        actors.assign(count, nullptr);
    }
    TransferActorsByPlace(archive, actors);
}

// Every list of one kind, one after the other. Loading moves each actor to the front of its own list, last first.
void TransferLists(FObjectArchive& archive, std::span<AActor* const> heads, AActor* AActor::*next,
                   void (&moveToFront)(AActor&)) {
    std::vector<ActorRef> actors;
    for (AActor* actor : heads) {
        for (; actor; actor = actor->*next) actors.emplace_back(actor);
    }
    TransferOrder(archive, actors);
    if (archive.IsWriting()) return;
    for (auto actor = actors.rbegin(); actor != actors.rend(); ++actor) {
        if (*actor) moveToFront(**actor);
    }
}

void MoveToFrontOfCell(AActor& actor) {
    if (!actor.blockPrevLink) return;
    CellThingList::Erase(actor);
    CellThingList::PushFront(Blockmap.things[Blockmap.IndexOf(Blockmap.CellAt(actor.x, actor.y))], actor);
}

void MoveToFrontOfSector(AActor& actor) {
    if (!actor.sectorPrevLink) return;
    SectorThingList::Erase(actor);
    SectorThingList::PushFront(actor.CurrentSector().thingList, actor);
}

void MoveToFront(SectorTouchNode& node) {
    if (!node.prevOfSector) return;
    node.prevOfSector->nextOfSector = node.nextOfSector;
    if (node.nextOfSector) node.nextOfSector->prevOfSector = node.prevOfSector;
    node.prevOfSector = nullptr;
    node.nextOfSector = std::exchange(node.sector->touchingThings, &node);
    node.nextOfSector->prevOfSector = &node;
}

void TransferTouchLists(FObjectArchive& archive) {
    std::vector<ActorRef> actors;
    std::vector<std::uint32_t> sectors;
    for (const Sector& sector : Sectors) {
        for (const SectorTouchNode* node = sector.touchingThings; node; node = node->nextOfSector) {
            actors.emplace_back(node->actor);
            sectors.push_back(IndexOf(sector));
        }
    }
    TransferOrder(archive, actors);
    sectors.resize(actors.size());
    archive.Transfer(std::span(sectors));
    if (archive.IsWriting()) return;

    for (std::size_t i = actors.size(); i-- > 0;) {
        for (SectorTouchNode* node = actors[i] ? actors[i]->touchingSectors : nullptr; node; node = node->nextOfActor) {
            if (static_cast<std::uint32_t>(IndexOf(*node->sector)) == sectors[i]) MoveToFront(*node);
        }
    }
}

const SaveSection orderSection("LIST", [](FObjectArchive& archive) {
    std::vector<AActor*> sectorHeads;
    for (const Sector& sector : Sectors) sectorHeads.push_back(sector.thingList);

    TransferLists(archive, Blockmap.things, &AActor::blockNext, MoveToFrontOfCell);
    TransferLists(archive, sectorHeads, &AActor::sectorNext, MoveToFrontOfSector);
    TransferLists(archive, P_TidChainHeads(), &AActor::tidNext, P_AddToTidHash);
    TransferTouchLists(archive);
});

}  // namespace

/*
 * Takes actors out of the sector and cell lists and puts them back according to their position.
 * P_SetThingPosition shows the order that a move needs: unlink, change the coordinates, link.
 */
#include "play/movement/linking.h"

#include "play/actors/actor_lists.h"
#include "play/movement/sector_nodes.h"
#include "world/blockmap.h"

void P_UnlinkThing(AActor& actor) {
    SectorThingList::Erase(actor);
    CellThingList::Erase(actor);
}

void P_LinkThing(AActor& actor) { P_LinkThing(actor, R_SubsectorAtPoint(actor.x, actor.y)); }

void P_LinkThing(AActor& actor, Subsector& subsector) {
    // Set even for a removed actor, so that the subsector matches its position.
    actor.subsector = &subsector;
    // Callers may still be handling an actor that their last step removed; it must stay out of every list.
    if (!actor.IsLive()) return;

    if (!actor.Has(ActorFlag::NOSECTOR)) {
        SectorThingList::PushFront(subsector.sector->thingList, actor);
        P_CreateSecNodeList(actor, actor.x, actor.y);
    }
    const Cell cell = Blockmap.CellAt(actor.x, actor.y);
    // An actor outside the grid joins no cell, so searches by cell do not find it.
    if (!actor.Has(ActorFlag::NOBLOCKMAP) && Blockmap.Contains(cell)) {
        CellThingList::PushFront(Blockmap.things[Blockmap.IndexOf(cell)], actor);
    }
}

void P_SetThingPosition(AActor& actor, FixedPoint x, FixedPoint y, FixedPoint z) {
    P_UnlinkThing(actor);
    actor.x = x;
    actor.y = y;
    actor.z = z;
    P_LinkThing(actor);
}

// The lists that run through the actors themselves: of a sector, of a blockmap cell, and of an identifier's hash chain.
#pragma once

#include "world/actor.h"

template <AActor* AActor::*Next, AActor** AActor::*PrevLink>
struct ActorList {
    static void PushFront(AActor*& head, AActor& actor) {
        actor.*Next = head;
        actor.*PrevLink = &head;
        if (head) head->*PrevLink = &(actor.*Next);
        head = &actor;
    }

    // Does nothing to an actor that is in no such list. The actor keeps its own forward link, so that a walk standing
    // on it can go on.
    static void Erase(AActor& actor) {
        if (!(actor.*PrevLink)) return;
        *(actor.*PrevLink) = actor.*Next;
        if (actor.*Next) actor.*Next->*PrevLink = actor.*PrevLink;
        actor.*PrevLink = nullptr;
    }
};

using SectorThingList = ActorList<&AActor::sectorNext, &AActor::sectorPrevLink>;
using CellThingList = ActorList<&AActor::blockNext, &AActor::blockPrevLink>;
using TidChain = ActorList<&AActor::tidNext, &AActor::tidPrevLink>;

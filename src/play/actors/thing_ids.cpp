/*
 * Keeps live actors with a non-zero `tid` in 128 linked chains, so that a search walks one chain
 * and skips the strangers that share it.
 */
#include "play/actors/thing_ids.h"

#include "play/actors/actor_lists.h"

namespace {

std::array<AActor*, 128> TidHash{};

// The mask keeps the low seven bits: 130 goes to chain 2, and -1 to chain 127.
AActor*& ChainOf(int tid) { return TidHash[tid & (TidHash.size() - 1)]; }

}  // namespace

void P_ClearTidHash() {
    for (AActor*& head : TidHash) {
        while (head) TidChain::Erase(*head);
    }
}

std::span<AActor* const> P_TidChainHeads() { return TidHash; }

void P_AddToTidHash(AActor& actor) {
    // Leaving the old chain first keeps a repeated call from entering the actor twice.
    TidChain::Erase(actor);
    if (actor.tid != 0 && actor.IsLive()) TidChain::PushFront(ChainOf(actor.tid), actor);
}

void P_RemoveFromTidHash(AActor& actor) { TidChain::Erase(actor); }

AActor* P_NextThingByTid(const AActor* from, int tid) {
    if (tid == 0) return nullptr;
    AActor* actor = from ? from->tidNext : ChainOf(tid);
    while (actor && (actor->tid != tid || !actor->IsLive())) actor = actor->tidNext;
    return actor;
}

AActor* P_FindThingByTidAndType(const AActor* from, int tid, ActorType type) {
    AActor* actor = P_NextThingByTid(from, tid);
    while (actor && actor->type != type) actor = P_NextThingByTid(actor, tid);
    return actor;
}

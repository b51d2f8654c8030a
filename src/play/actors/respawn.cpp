/*
 * Brings back items from a shared queue and monsters from their own corpses. Items wait as a spot
 * and a time; they are queued in order of time, so looking at the oldest entry is enough, and one
 * call takes out at most one. A corpse counts its own tics and is removed once its successor
 * stands.
 */
#include "play/actors/respawn.h"

#include "core/archive/object_archive.h"
#include "core/math/random.h"
#include "core/math/tics.h"
#include "play/actors/actor_archive.h"
#include "play/actors/spots.h"
#include "play/movement/position.h"
#include "play/specials/teleports.h"
#include "sound/sound.h"
#include "world/actor.h"
#include "world/level_state.h"
#include "world/settings.h"

namespace {

constexpr int ItemRespawnDelay = Seconds(30);
constexpr int MonsterRespawnDelay = Seconds(12);

struct TakenItem {
    MapThing spot;
    std::int32_t time = 0;
};

// A ring that loses its oldest entry when it fills up.
struct ItemRing {
    // Equal indices mean empty, so at most 127 entries are held. With tail 0 and head 127, a push
    // fills entry 127, head wraps to 0 and meets the tail, and the tail moves on to 1.
    static constexpr std::uint32_t Size = 128;

    std::array<TakenItem, Size> entries;
    std::uint32_t head = 0;  // the next to write
    std::uint32_t tail = 0;  // the oldest

    static std::uint32_t After(std::uint32_t index) { return (index + 1) % Size; }

    bool IsEmpty() const { return head == tail; }
    const TakenItem& Oldest() const { return entries[tail]; }
    void DropOldest() { tail = After(tail); }

    void Push(const TakenItem& item) {
        entries[head] = item;
        head = After(head);
        if (head == tail) DropOldest();
    }
};

ItemRing ItemRespawnQueue;

bool Returns(const AActor& item) {
    if (!item.Has(ActorFlag::SPECIAL) || item.Has(ActorFlag::DROPPED)) return false;
    const bool sphere = item.type == ActorType::Invulnerability || item.type == ActorType::Invisibility;
    return !sphere || DmFlags.Has(DmFlag::SpheresRespawn);
}

// P_SpawnAtSpot sets height and facing from the spot; without one, the type gives the height and
// the corpse the facing.
AActor& SpawnSuccessor(const AActor& corpse) {
    if (corpse.spawnSpot.Exists()) return P_SpawnAtSpot(corpse.spawnSpot, corpse.type);
    AActor& monster = *new AActor(corpse.x, corpse.y, P_SpawnHeightAt({}, corpse.type), corpse.type);
    monster.angle = corpse.angle;
    return monster;
}

}  // namespace

void P_QueueItemRespawn(const AActor& item) {
    if (Returns(item)) ItemRespawnQueue.Push({item.spawnSpot, LevelTime});
}

void P_ClearItemRespawnQueue() { ItemRespawnQueue = {}; }

void P_RespawnQueuedItem() {
    if (ItemRespawnQueue.IsEmpty() || !DeathmatchRule(DmFlag::ItemsRespawn)) return;
    // A copy, so the spot can still be used after its entry has been given up.
    const auto [spot, time] = ItemRespawnQueue.Oldest();
    if (LevelTime - time < ItemRespawnDelay) return;
    // Dropped before the spot is examined, so that an entry which cannot be spawned does not hold
    // up those behind it.
    ItemRespawnQueue.DropOldest();

    const std::optional<ActorType> type = P_TypeByEditorNumber(spot.type);
    if (!spot.Exists() || !type) return;
    const AActor& fog = *new AActor(spot.X(), spot.Y(), P_SpawnHeightAt(spot, *type), ActorType::ItemFog);
    S_PlayFromActor(fog, EntityChannel::Voice, "misc/spawn", 1, ATTEN_IDLE);
    P_SpawnAtSpot(spot, *type);
}

void P_AwaitMonsterRespawn(AActor& corpse) {
    constexpr int TryInterval = 32;
    constexpr int HighestLuckyRoll = 4;
    ++corpse.moveCount;
    // The roll is drawn only on every 32nd tic of the level once the wait is over; a roll of 0 to
    // 4 succeeds.
    if (corpse.moveCount < MonsterRespawnDelay || LevelTime % TryInterval != 0) return;
    if (M_NextRandom(RandomStream::MonsterRespawn) <= HighestLuckyRoll) P_RespawnMonster(corpse);
}

void P_RespawnMonster(AActor& corpse) {
    constexpr int WakingTics = 18;
    // One that came from a seed, a script or a special has no spot, and rises where it fell.
    const MapThing& spot = corpse.spawnSpot;
    const Vertex place = spot.Exists() ? Vertex{spot.X(), spot.Y()} : Vertex{corpse.x, corpse.y};
    // If the place is taken, the corpse stays with its count intact and can try again at a later
    // lucky roll.
    if (!P_ProbePosition(corpse, place.x, place.y)) return;

    P_SpawnTeleportFog(corpse.x, corpse.y, corpse.z);
    P_SpawnTeleportFog(place.x, place.y, SPAWNZ_FLOOR);
    AActor& monster = SpawnSuccessor(corpse);
    if (spot.flags.Has(ThingFlag::Ambush)) monster.flags.Set(ActorFlag::AMBUSH);
    monster.reactionTime = WakingTics;
    // Comes last because `spot` refers into the corpse.
    corpse.Remove();
}

void P_PersistItemRespawnQueue(FObjectArchive& archive) {
    // Read into copies, so that indices which fail the check never reach the queue. With tail 126
    // and head 2, the loop below handles entries 126, 127, 0 and 1.
    std::uint32_t head = ItemRespawnQueue.head;
    std::uint32_t tail = ItemRespawnQueue.tail;
    archive.Transfer(head, tail);
    archive.Check(head < ItemRing::Size && tail < ItemRing::Size, "item respawn queue");
    ItemRespawnQueue.head = head;
    ItemRespawnQueue.tail = tail;
    for (std::uint32_t index = tail; index != head; index = ItemRing::After(index)) {
        TransferMapThing(archive, ItemRespawnQueue.entries[index].spot);
        archive.Transfer(ItemRespawnQueue.entries[index].time);
    }
}

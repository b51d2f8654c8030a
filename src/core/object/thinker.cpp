#include "core/object/thinker.h"

#include <vector>

#include "core/archive/object_archive.h"
#include "core/console/named_stat.h"
#include "core/cycle_count.h"
#include "core/memory/zone.h"
#include "core/object/thinker_census.h"
#include "core/object/thinker_ref.h"
#include "core/text/strings.h"

const std::uint32_t* ThinkerGenerations = nullptr;

namespace {

const FClassEnroller<DThinker> thinkerClass;

DThinker* FirstThinker = nullptr;
DThinker* LastThinker = nullptr;

std::uint64_t ThinkCycles = 0;
ThinkerCensus Census;
const FNamedStat thinkStat("think", [] { return Format("Think time = %04.1f ms", CyclesToMilliseconds(ThinkCycles)); });

struct HandleSlots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

// Never destroyed, because other static objects may read their references as they go.
HandleSlots& Slots() {
    static HandleSlots& slots = *new HandleSlots;
    return slots;
}

ThinkerHandle TakeHandle() {
    auto& [generations, unused] = Slots();
    if (unused.empty()) {
        // Room for a crowded level at once, and for every slot to come back, so that tics need not allocate.
        constexpr std::size_t InitialSlots = 32768;
        generations.reserve(InitialSlots);
        unused.reserve(generations.capacity());
        unused.push_back(generations.size());
        generations.push_back(0);
        ThinkerGenerations = generations.data();
    }
    const std::uint32_t slot = unused.back();
    unused.pop_back();
    return {slot, generations[slot]};
}

// Does nothing the second time.
void Retire(ThinkerHandle handle) {
    auto& [generations, unused] = Slots();
    if (generations[handle.slot] != handle.generation) return;
    ++generations[handle.slot];
    ++Census.removed;
    unused.push_back(handle.slot);
}

}  // namespace

ThinkerCensus TakeThinkerCensus() { return Census; }

DThinker::DThinker() : handle(TakeHandle()) {
    ++Census.made;
    LinkAtTail();
}

DThinker::~DThinker() {
    Retire(handle);  // for one whose constructor threw
    Unlink();
}

void* DThinker::operator new(std::size_t size) { return Z_Malloc(static_cast<std::int64_t>(size), ZT_LevelThinker); }

void DThinker::operator delete(void* memory) { Z_Free(memory); }

void DThinker::Persist(FObjectArchive& archive) {
    // The format has a byte for it, although a removed thinker is never stored.
    bool removed = false;
    archive.Transfer(AsByte(removed));
    archive.Check(!removed, "thinker");
}

void DThinker::Remove() {
    if (pendingRemoval) return;
    pendingRemoval = true;
    OnRemove();
    Retire(handle);
}

void DThinker::RunAll() {
    const std::uint64_t start = D_CycleCount();
    for (DThinker* thinker = FirstThinker; thinker != nullptr;) {
        DThinker* current = thinker;
        if (current->IsLive()) {
            current->RunTic();
            thinker = current->next;
        } else {
            thinker = current->next;
            delete current;
        }
    }
    ThinkCycles = CyclesSince(start);
}

// Nothing is freed until all are removed, because one thinker's removal may still look at another.
void DThinker::DiscardAll() {
    for (DThinker* thinker = FirstThinker; thinker != nullptr; thinker = thinker->next) thinker->Remove();
    FreeRemoved();
}

void DThinker::DiscardAllButBodies() {
    for (DThinker* thinker = FirstThinker; thinker != nullptr; thinker = thinker->next) {
        if (!ArchiveTravellerNumber(*thinker)) thinker->Remove();
    }
    FreeRemoved();
}

void DThinker::PersistAll(FObjectArchive& archive, bool hubTravel) {
    constexpr std::uint8_t AnotherThinker = 1;
    constexpr std::uint8_t EndOfThinkers = 0;

    if (archive.IsWriting()) {
        FreeRemoved();
        for (DThinker& thinker : Thinkers<DThinker>()) {
            archive.PutU8(AnotherThinker);
            archive.PutObject(&thinker);
        }
        archive.PutU8(EndOfThinkers);
        return;
    }

    hubTravel ? DiscardAllButBodies() : DiscardAll();
    while (archive.GetU8() != EndOfThinkers) {
        auto* thinker = archive.GetObject<DThinker>();
        archive.Check(thinker != nullptr, "thinker");
        // It was linked when it was first met, perhaps early as another's reference. This is its place in the order.
        thinker->Unlink();
        thinker->LinkAtTail();
    }
}

void DThinker::LinkAtTail() {
    prev = LastThinker;
    next = nullptr;
    (prev != nullptr ? prev->next : FirstThinker) = this;
    LastThinker = this;
}

void DThinker::Unlink() {
    (prev != nullptr ? prev->next : FirstThinker) = next;
    (next != nullptr ? next->prev : LastThinker) = prev;
}

void DThinker::FreeRemoved() {
    for (DThinker* thinker = FirstThinker; thinker != nullptr;) {
        DThinker* current = thinker;
        thinker = current->next;
        if (!current->IsLive()) delete current;
    }
}

FThinkerScan::FThinkerScan(const FClassRecord& record) : wanted(&record), position(FirstThinker) {}

DThinker* FThinkerScan::NextMatch() {
    while (position != nullptr) {
        DThinker* candidate = position;
        position = candidate->next;
        if (candidate->IsLive() && candidate->IsInstanceOf(*wanted)) return candidate;
    }
    position = FirstThinker;
    return nullptr;
}

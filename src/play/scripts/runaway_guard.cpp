#include "play/scripts/runaway_guard.h"

#include "core/object/thinker_census.h"
#include "play/level/map_things.h"
#include "world/geometry.h"

namespace {

constexpr int MostPCodes = 500000;

// Once all scripts together have run this many, each of the rest gets no more than an ordinary script needs.
constexpr int MostPCodesOfAll = 8 * MostPCodes;
constexpr int OrdinaryPCodes = 1000;

// Beyond the map's own: a thinker for each sector, and each thing with what it drops. They fit into the default zone.
constexpr int MostExtraThinkers = 8192;

// A script that makes thinkers is ended this far short of a full level, so that the others can go on.
constexpr int ReservedThinkers = 1024;

}  // namespace

RunawayGuard::RunawayGuard()
    : mostThinkers(static_cast<int>(Sectors.size() + 2 * MapThingCount) + MostExtraThinkers),
      removedBefore(TakeThinkerCensus().removed) {}

bool RunawayGuard::Admit(ScriptWork& work) {
    if (++work.pcodes > (++pcodes <= MostPCodesOfAll ? MostPCodes : OrdinaryPCodes)) return false;

    // It may make as many as it leaves room for: a loop without a delay takes half, and a slow one is ended at the
    // last.
    return work.thinkersMade == 0 || work.thinkersMade <= RoomForThinkers() - ReservedThinkers;
}

int RunawayGuard::RoomForThinkers() const {
    return mostThinkers - static_cast<int>(TakeThinkerCensus().made - removedBefore);
}

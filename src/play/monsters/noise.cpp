/*
 * Floods a noise from the emitter's sector through open two-sided lines and stores its maker as
 * the sound target of each sector reached. P_RaiseAlarm raises ValidCount first, because the flood
 * compares a sector's stamp with it to tell this noise's marks from those of an older one.
 */
#include "play/monsters/noise.h"

#include "core/scratch_list.h"
#include "play/movement/line_geometry.h"
#include "world/player.h"

namespace {

// A sector's `soundTraversal`: how the noise got there. A second line that blocks sound stops it.
enum Loudness : std::int32_t { Clear = 1, Muffled = 2 };

struct Arrival {
    Sector* sector;
    Loudness loudness;
};

// A sector is taken up again only when the noise arrives louder: one marked Muffled (2) reopens
// for Clear (1), but not the reverse. Each sector is thus queued at most twice, and the flood
// ends.
bool AlreadyHeard(const Arrival& arrival) {
    return arrival.sector->validCount == ValidCount && arrival.sector->soundTraversal <= arrival.loudness;
}

void P_PropagateNoise(Sector& origin, AActor& noiseMaker) {
    ScratchList<Arrival> open;
    const auto reach = [&](const Arrival& arrival) {
        if (AlreadyHeard(arrival)) return;
        arrival.sector->validCount = ValidCount;
        arrival.sector->soundTraversal = arrival.loudness;
        arrival.sector->soundTarget = &noiseMaker;
        open->push_back(arrival);
    };

    reach({&origin, Clear});
    while (!open->empty()) {
        const auto [sector, loudness] = open->back();
        open->pop_back();
        for (const Line* const line : sector->lines) {
            if (!line->flags.Has(LineFlag::TwoSided) || P_GapAcrossLine(*line).OpenRange <= 0) continue;
            Sector* const beyond = line->frontSector == sector ? line->backSector : line->frontSector;
            if (!line->flags.Has(LineFlag::BlocksSound)) {
                reach({beyond, loudness});
            } else if (loudness == Clear) {
                reach({beyond, Muffled});
            }
        }
    }
}

}  // namespace

void P_RaiseAlarm(AActor& target, const AActor& emitter) {
    if (target.player && target.player->cheats.Has(Cheat::NoTarget)) return;
    ++ValidCount;
    P_PropagateNoise(emitter.CurrentSector(), target);
}

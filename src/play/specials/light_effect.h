// What the light effects share: their base class, and the rules for levels.
#pragma once

#include <algorithm>

#include "play/specials/neighbours.h"
#include "play/specials/sector_effect.h"
#include "play/specials/tags.h"

inline constexpr int FullLight = 255;

// Takes 64 bits so that a caller can add a full-range int to a level without overflow: 200 + 100
// arrives as 300 and leaves as 255.
inline std::int16_t ClampLight(std::int64_t level) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(level, 0, FullLight));
}

// The sector's own level seeds the search, so the result is never brighter than the sector.
inline int DimmestAround(const Sector& sector) { return P_DimmestNeighbourLight(sector, sector.lightLevel); }

class DLighting : public DSectorEffect {
    RUNTIME_CLASS(DLighting, DSectorEffect);

protected:
    using DSectorEffect::DSectorEffect;

    int Light() const { return sector->lightLevel; }
    // Narrows without clamping; the caller keeps the level in range.
    void SetLight(int level) { sector->lightLevel = static_cast<std::int16_t>(level); }
};

template <class Start>
void ForUnclaimedSectors(int tag, Start start) {
    for (Sector& sector : SectorsTagged(tag)) {
        if (!sector.lightingEffect) start(sector);
    }
}

/*
 * Applies one-off light changes to the sectors with a tag, writing a clamped level straight into
 * each.
 */
#include "play/specials/lights.h"

#include "play/specials/light_effect.h"

void EV_LightChange(int tag, int amount) {
    for (Sector& sector : SectorsTagged(tag)) sector.lightLevel = ClampLight(std::int64_t{sector.lightLevel} + amount);
}

void EV_LightSet(int tag, int level) {
    for (Sector& sector : SectorsTagged(tag)) sector.lightLevel = ClampLight(level);
}

void EV_LightToLowest(int tag) {
    // Sectors change in turn, so a tagged neighbour handled later sees the level already written
    // here.
    for (Sector& sector : SectorsTagged(tag)) sector.lightLevel = ClampLight(DimmestAround(sector));
}

void EV_LightToBrightest(int tag) {
    for (Sector& sector : SectorsTagged(tag)) sector.lightLevel = ClampLight(P_BrightestNeighbourLight(sector));
}

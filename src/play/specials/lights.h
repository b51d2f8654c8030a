// Light effects. None claims its sector's lighting slot, so several may act on one sector.
#pragma once

struct Sector;

// For the sector specials. Most swing between the sector's own level and that of its dimmest neighbour.
void P_SpawnFireFlicker(Sector& sector);
void P_SpawnLightFlash(Sector& sector);
void P_SpawnStrobe(Sector& sector, int brightTics, int darkTics, bool inStep);
void P_SpawnGlow(Sector& sector);

// A pulse of full brightness every 64 tics: in one sector, whose light level gives the phase, or running along the
// chain that starts there. Both clear the kind of every sector they light.
void P_SpawnPhasedLight(Sector& sector);
void P_SpawnPhasedChain(Sector& first);

// For the line specials. Levels are clamped to 0..255, except a flicker's.
void EV_LightChange(int tag, int amount);
void EV_LightSet(int tag, int level);
void EV_LightToLowest(int tag);
void EV_LightToBrightest(int tag);
void EV_StartFade(int tag, int level, int tics);
void EV_StartGlow(int tag, int oneLevel, int otherLevel, int tics);
void EV_StartFlicker(int tag, int upper, int lower);
void EV_StartStrobe(int tag, int upper, int lower, int brightTics, int darkTics);
void EV_StartOwnStrobe(int tag, int brightTics, int darkTics);

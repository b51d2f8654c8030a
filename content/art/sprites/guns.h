// The weapons, as they lie on the floor and as they are held. The grip is below the origin; the barrel runs along x.
#pragma once

#include "content/art/materials.h"

namespace content {

void Revolver(const Sculptor& s);
void Rifle(const Sculptor& s);
void PumpGun(const Sculptor& s, float pumpDrawn = 0);
void DoubleBarrel(const Sculptor& s, float openDegrees = 0);
void RotaryGun(const Sculptor& s, float turnDegrees = 0);
void TorpedoTube(const Sculptor& s);
void CoilGun(const Sculptor& s, const Material& coils = BlueLight);
void TideCannon(const Sculptor& s, float charge = 0);
void HullSaw(const Sculptor& s, float chainShift = 0);

// These stand upright.
void Shell(const Sculptor& s);
void Torpedo(const Sculptor& s);

}  // namespace content

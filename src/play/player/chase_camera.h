// The camera that follows an actor from behind. Placing it changes nothing in the simulation.
#pragma once

#include "core/math/fixed.h"

class AActor;

struct CameraPosition {
    FixedPoint x = 0, y = 0, z = 0;
};

CameraPosition P_PlaceChaseCamera(const AActor& actor);

// The camera that follows an actor from behind. Placing it changes nothing in the simulation.
#pragma once

#include "render/upcalls.h"

class AActor;

CameraPosition P_PlaceChaseCamera(const AActor& actor);

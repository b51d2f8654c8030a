// What the renderer asks of the layers above it.
#pragma once

#include <string_view>

#include "core/math/fixed.h"

class AActor;

// Keeps the tic exchange going while a slow frame is drawn. It may run console commands. Defined by game/net/.
void NetUpdate();

struct CameraPosition {
    FixedPoint x = 0;
    FixedPoint y = 0;
    FixedPoint z = 0;
};

// Where the chase camera stands behind this actor. Defined by play/player/.
CameraPosition P_PlaceChaseCamera(const AActor& actor);

// The first screen mode is set, so the console can show itself. Defined by game/ui/.
void C_SetupConsole(int width, int height, bool inGame);

// A skin brings its own sounds. Defined by sound/.
int S_NewSoundEntry(std::string_view name, int lump);
void S_BuildSoundHash();

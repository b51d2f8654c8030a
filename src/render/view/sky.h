// The sky: which textures it shows, how far they have scrolled, and how they are fitted to the view.
#pragma once

#include "core/math/fixed.h"

struct VisPlane;

// A floor or ceiling with this flat number shows the sky.
extern int SkyFlat;

extern int PrimarySkyTexture;
extern int SecondarySkyTexture;

// In texture columns.
extern FixedPoint PrimarySkyPosition;
extern FixedPoint SecondarySkyPosition;

// To be run whenever the sky textures, the view size, the level's flags or dmflags change.
void R_SetupSky();

void R_PaintSkyPlane(const VisPlane& plane);

// Loading of all the pictures that the view is drawn from.
#pragma once

// Textures, flats, the range of sprite lumps and the colormaps, once at start-up.
void R_LoadRenderData();

// Caches what the loaded level shows, so that play does not stall on it.
void R_PrecacheLevelGraphics();

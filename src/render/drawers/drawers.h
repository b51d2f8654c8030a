// The drawers, through which every pixel of the view reaches the screen.
#pragma once

// Bytes between two rendered rows, and between two rendered columns.
extern int RenderRowStep;
extern int RenderPixelStep;

// Chooses the 8-bit or the 32-bit drawers.
void R_SelectColumnDrawers(bool isIndexed);

// The border around a view that is smaller than the screen.
#pragma once

// Set by whatever draws over the border, or over its top rows, to have them redrawn with the next frame.
extern bool FullBorderDirty;
extern bool TopBorderDirty;

// Tiles columns x1..x2-1 of rows y1..y2-1 with the edition's border flat, from x1 rounded down to a whole tile.
void R_FillBorderRect(int x1, int y1, int x2, int y2);

void R_DrawBorderFrame();
void R_RefreshBorderTop();

// Redraws what the two flags ask for, and clears them.
void R_RefreshDirtyBorder();

// The border around a view that is smaller than the screen.
#pragma once

// Tiles columns x1..x2-1 of rows y1..y2-1 with the edition's border flat, from x1 rounded down to a whole tile.
void R_FillBorderRect(int x1, int y1, int x2, int y2);

void R_DrawBorderFrame();
void R_RefreshBorderTop();

// Redraws what has been asked for since the last call, if the view has a border.
void R_RefreshDirtyBorder();

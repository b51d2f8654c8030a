// Turning a floor or ceiling picture so that it lines up with a line.
#pragma once

// Aligns the flat of the sector on one side (0 front, 1 back) of the numbered line; false when there is none.
bool R_AlignFlatToLine(int line, int side, bool ceiling);

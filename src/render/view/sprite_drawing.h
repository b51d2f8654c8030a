// Putting one visible sprite on the screen, between given clip rows.
#pragma once

#include "render/view/draw_segs.h"

struct VisSprite;

// The clips hold, for the sprite's columns, the last row hidden from above and the first hidden from below.
void R_DrawSpriteRange(const VisSprite& sprite, FixedPoint horizon, const ColumnValues& topClip,
                       const ColumnValues& bottomClip);

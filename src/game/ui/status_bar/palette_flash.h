// The colours that wash over the screen: damage, pickups, berserk, the radiation suit and the tint of the place.
#pragma once

struct PlayerRecord;

// Ends the flash until the next update.
void ST_ClearPalette();

void ST_UpdatePalette(const PlayerRecord& player);

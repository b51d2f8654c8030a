// Fitting actors into a sector whose floor or ceiling has moved, and crushing those that do not fit.
#pragma once

struct Sector;

// Returns true when something did not fit. Crush damage of 0 or less hurts nobody.
bool P_SectorHeightChanged(Sector& sector, int crushDamage);

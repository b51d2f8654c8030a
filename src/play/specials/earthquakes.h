// Earthquakes: they shake the view of players near a spot, and hurt and jostle those closer still.
#pragma once

// Starts one at every thing with the identifier and returns whether there was any. The intensity is limited to 1..9,
// the duration is in tics and the radii are in steps of 64 units.
bool P_StartEarthquake(int tid, int intensity, int duration, int damageRadius, int tremorRadius);

// The lines of text at the foot of the full-screen automap.
#pragma once

// The level's name and, as the cvars ask, its monsters, secrets and time.
void AM_DrawCaptions();

// Wind, currents and points that push or pull players, in sectors with the push bit.
#pragma once

// Starts the pushers that lines ask for.
void P_StartPushers();

// Brings every subsystem up, in the one order that works.
#pragma once

// Follows I_PrepareProcess, and returns when the main loop can run.
void D_StartUp();

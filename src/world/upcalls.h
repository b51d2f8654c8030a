// What world/ asks of the layers above it.
#pragma once

class FConsoleVariable;

// game/flow: takes over the new value, and fits the sky and the view to it.
void D_OnDmflagsChanged(FConsoleVariable& cvar);

// The menu that sets, tests and remembers a screen mode.
#pragma once

// Lists the depths that the display offers.
void M_InitDepthList();
void M_ChooseVideoMode();

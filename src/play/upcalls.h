// What the simulation asks of the layers above it.
#pragma once

#include <string_view>

// game/flow: end the level at the start of the next tic. The position selects among the next map's player starts.
void G_LeaveToNextMap(int position);
void G_LeaveToSecretMap(int position);

// game/ui: shows a text in the middle of the view.
void C_CenterMessage(std::string_view text);

// game/ui: the console player's view has a new body.
void ST_AttachPlayer();

// game/ui: closes the automap.
void AM_Close();

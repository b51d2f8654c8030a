// Hands input events to the console, the menus and the game.
#pragma once

#include "core/input_event.h"

// Empties the event queue.
void D_DispatchEvents();

// The last responder. True when it used the event.
bool G_HandleEvent(const InputEvent& event);

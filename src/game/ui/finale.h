// The texts between clusters, and the ends of the game.
#pragma once

#include <string_view>

struct InputEvent;

// Clears the pending action; the finale asks for the next map when it is done.
void F_Begin(std::string_view music, std::string_view flat, std::string_view text);
void F_RunTic();

// True when the finale used the event.
bool F_HandleEvent(const InputEvent& event);

void F_DrawScreen();

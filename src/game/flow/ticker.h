// Advances the game by one tic, and takes the requests that wait for the next one.
#pragma once

#include <string>
#include <string_view>

void G_RunTic();

// An empty name lets the screenshot pick the next free one.
void G_RequestScreenshot(std::string_view fileName);

// After a recoverable error: leaves the network game and any demo, and asks for the full console.
void G_AbandonGame();

// Says why a savegame or a demo cannot be started. What was running goes on; if nothing was, the console comes up.
void G_RefuseRequest(const std::string& message);

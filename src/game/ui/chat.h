// The chat line.
#pragma once

struct InputEvent;

// True when the chat line used the event.
bool Chat_HandleEvent(const InputEvent& event);

// An open line shuts out the menus and the console, so it must not stay open where no key can reach it.
void Chat_CloseUnlessPlaying();

void HUD_DrawChatAndScores();

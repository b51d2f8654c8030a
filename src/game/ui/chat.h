// The chat line.
#pragma once

struct InputEvent;

// True when the chat line used the event.
bool Chat_HandleEvent(const InputEvent& event);

void HUD_DrawChatAndScores();

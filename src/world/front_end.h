// What the console, the chat line, the status bar and the view border tell each other about the screen they share.
#pragma once

#include <string>

enum EConsoleState { CS_HIDDEN, CS_SHOWN, CS_LOWERING, CS_RAISING };
inline EConsoleState ConsoleState = CS_HIDDEN;

// Set once the console has a screen to draw on.
inline bool ConsoleInGame = false;

// True while the console takes keys: it is down or on its way there.
inline bool ConsoleIsOpen() { return ConsoleState == CS_SHOWN || ConsoleState == CS_LOWERING; }

// Whom the chat line being typed will reach.
enum class ChatAudience { Closed, Everybody, Team };
inline ChatAudience ChatMode = ChatAudience::Closed;

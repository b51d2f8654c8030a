// What the console and the chat line let the rest of the engine know of themselves: whether they have the keyboard,
// and whether the console has a screen yet. Only their own files in game/ui/ change these.
#pragma once

enum EConsoleState { CS_HIDDEN, CS_SHOWN, CS_LOWERING, CS_RAISING };
inline EConsoleState ConsoleState = CS_HIDDEN;

// Set once the console has a screen to draw on.
inline bool ConsoleInGame = false;

// True while the console takes keys: it is down or on its way there.
inline bool ConsoleIsOpen() { return ConsoleState == CS_SHOWN || ConsoleState == CS_LOWERING; }

// Whom the chat line being typed will reach.
enum class ChatAudience { Closed, Everybody, Team };
inline ChatAudience ChatMode = ChatAudience::Closed;

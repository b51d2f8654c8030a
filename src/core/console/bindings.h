// Key bindings: the console text that each key and button runs.
#pragma once

#include <string>
#include <string_view>

#include "core/input_event.h"

// A name, or "#" and a number. KeyCode::None when it names no key.
int C_KeyNumberForName(std::string_view name);
std::string C_NameOfKey(int key);

// Runs what a key is bound to, and returns whether the event was used. Double clicks are timed by `levelTime`; while
// the player is `chatting`, mouse and joystick buttons do nothing.
bool C_RunKeyBinding(const InputEvent& event, int levelTime, bool chatting);

// Empty for a key that is not bound.
std::string C_BindingOfKey(int key);
void C_SetKeyBinding(std::string_view command, int key);
void C_UnbindCommandKeys(std::string_view command);
void C_BindDefaults();

struct BoundKeys {
    int first = KeyCode::None;
    int second = KeyCode::None;
};

// The first two keys that are bound to exactly this text, ignoring case.
BoundKeys C_KeysBoundTo(std::string_view command);

// "ctrl or mouse1", "ctrl", or "???" for none.
std::string C_DescribeKeys(BoundKeys keys);

// Appends the lines that restore all bindings.
void C_SaveBindings(std::string& config);

// Gives key presses their final codes and characters.
#pragma once

// Queues the event for a key, known by its scan code and by the character it types in the user's layout.
void I_PostKey(int scanCode, bool down, char typed);

// Lets go of the modifier keys that are held: their releases will go to another window.
void I_ReleaseModifiers();

// The clean-up that each subsystem pairs with its start-up.
#pragma once

// Adds a function to run at exit, and returns how many there were before it.
int I_AddExitFunction(void (*function)());

// Runs and forgets them, the last added first. An error in one is reported and does not stop the others.
void I_RunExitFunctions();

// Ends the process in good order.
[[noreturn]] void I_Exit(int exitCode);

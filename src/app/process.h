// The life of the process: what comes before start-up, and how it ends.
#pragma once

#include <string>
#include <vector>

// Takes the arguments, the program's name first, and readies the zone, the console and the clean-up at exit.
void I_PrepareProcess(std::vector<std::string> arguments, std::string programFolder);

// Prepares the process, starts up and runs the main loop. An error that gets this far is shown, and ends the program.
[[noreturn]] void I_RunProgram(std::vector<std::string> arguments);

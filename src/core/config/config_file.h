// The configuration file: console text that is run at start-up and written again at exit.
#pragma once

#include <string>

std::string M_ConfigFilePath();

// Sets the default bindings, runs the configuration file and then the autoexec file, and upgrades an old configuration.
void M_LoadConfig();

// Does nothing unless M_LoadConfig has finished, so that an early failure cannot replace the user's settings.
void M_WriteConfig();

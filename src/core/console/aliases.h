// Aliases: the commands that the user makes out of console text.
#pragma once

#include <string>

// Appends the lines that restore all aliases.
void C_SaveAliases(std::string& config);

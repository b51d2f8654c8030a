// Writes one setting of the configuration file so that it reads back.
#pragma once

#include <string>
#include <string_view>

// Appends the line `command name "text"`. Console text has no escapes, so a text that cannot be written in any way that
// reads back is left out with a notice.
void AppendConfigLine(std::string& config, std::string_view command, const std::string& name, const std::string& text);

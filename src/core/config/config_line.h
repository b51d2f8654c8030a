// Writes one setting of the configuration file so that it reads back.
#pragma once

#include <string>
#include <string_view>

// Appends the line `command name "text"`. Console text has no escapes, so a text that cannot be written in any way that
// reads back is left out with a notice.
void AppendConfigLine(std::string& config, std::string_view command, const std::string& name, const std::string& text);

// Whether AppendConfigLine would write the line: false for a text that would read back as another, or run more than the
// one command. A double quote can only stand in an unquoted word, so a text with one and a blank cannot be kept.
bool M_ConfigCanKeep(std::string_view command, const std::string& name, const std::string& text);

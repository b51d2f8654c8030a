// The syntax of console text: lines hold pieces, and pieces hold words. Double quotes protect what they enclose.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/console/command.h"

// The line up to its "//" comment.
std::string_view WithoutComment(std::string_view line);

// Takes the text up to the next ';', and the ';', off the front.
std::string_view TakePiece(std::string_view& text);

// Takes the next word off the front; nothing at the end.
std::optional<std::string> C_NextWord(std::string_view& text);

// The same, but a '$' and a cvar's name become that cvar's text.
std::optional<std::string> C_NextArgument(std::string_view& text);

CommandArgs SplitIntoArguments(std::string_view piece);

// The words that the Tab key completes: the names of all commands, buttons and cvars.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Uses are counted, so a word stays until it has been removed as often as it was added.
void C_AddCompletion(std::string_view word);
void C_RemoveCompletion(std::string_view word);

// The words that begin with the prefix, sorted; both ignoring case.
std::vector<std::string> C_FindCompletion(std::string_view prefix);

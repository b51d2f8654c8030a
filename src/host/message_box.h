// Telling the user of a failure, and asking what to do about one.
#pragma once

#include <optional>
#include <span>

namespace host {

// Writes the text to standard error and, if there is a real display, shows it in a box until that is dismissed.
void ShowErrorMessage(const char* title, const char* text);

// The index of the button chosen, the first being the default; -1 when the box was dismissed, and nothing when no box
// can be shown.
std::optional<int> AskAboutError(const char* title, const char* text, std::span<const char* const> buttons);

}  // namespace host

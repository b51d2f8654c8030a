// Telling the user why the program must end.
#pragma once

namespace host {

// Writes the text to standard error and, if there is a real display, shows it in a box until that is dismissed.
void ShowErrorMessage(const char* title, const char* text);

}  // namespace host

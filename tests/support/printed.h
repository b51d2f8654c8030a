// Captures what the engine prints, by way of its log file.
#pragma once

#include <string>
#include <string_view>

#include "support/temp_folder.h"

// One at a time.
class PrintedText {
public:
    PrintedText();
    ~PrintedText();

    // Everything since the capture began, or since the last Take.
    std::string Text() const;
    std::string Take();
    bool Contains(std::string_view part) const { return Text().find(part) != std::string::npos; }

private:
    TempFolder folder;
    std::size_t taken = 0;
};

// Runs console text, and returns what it printed.
std::string OutputOf(std::string_view consoleText);

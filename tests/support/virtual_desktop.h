// An X server of a test's own, on which the real program can be typed at and looked at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

class Program;

// Rows of 0x00RRGGBB colours.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> colors;

    std::uint32_t At(int x, int y) const { return colors.at(y * width + x); }
};

// Decodes a file that the "screenshot" command wrote.
Screenshot ReadPcx(const std::string& file);

class VirtualDesktop {
public:
    VirtualDesktop(int columns, int rows);
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    // The value for DISPLAY.
    const std::string& Name() const { return display; }

    // Makes the program open its window here.
    void Host(Program& program) const;

    // Runs xdotool with these arguments, such as "key Escape Down Return".
    void Do(const std::string& arguments) const;
    // Types a line, which must hold no single quote, and presses Enter.
    void TypeLine(const std::string& text) const;

    Screenshot Look() const;

private:
    TempFolder folder;  // holds the server's frame buffer
    std::string display;
    int width;
    int height;
    int server = 0;
};

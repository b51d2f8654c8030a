// What the console's states, its keys and its drawing share. The rest of the game uses "console.h".
#pragma once

#include <memory>

#include "game/ui/console_buffer.h"
#include "game/ui/input_line.h"
#include "render/canvas/canvas.h"

struct Console {
    ConsoleBuffer text;
    FInputLine line;
    std::unique_ptr<DCanvas> background;
    int height = 0;      // screen rows covered
    int scrollBack = 0;  // lines
    bool cursorLit = false;

    int ScrollLimit() const { return text.ScrollLimit(height / ConsoleGlyphSize); }
};

// Usable from the first print on, however early that comes.
Console& TheConsole();

// True in the phases in which the console is all there is, and cannot be put away.
bool C_FillsScreen();

// One tic of a held key: scrolling, or repeating.
void C_RepeatHeldKey();

// "CONBACK", or else the title page, darkened.
std::unique_ptr<DCanvas> C_LoadBackground();

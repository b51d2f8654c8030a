// A screen without a window, with fonts and a console, for tests of whatever draws or takes keys.
#pragma once

#include <string>

#include "content/kit/wad_file.h"
#include "core/input_event.h"
#include "render/canvas/screen.h"

// Mounts the fixture data and `extra`, and starts the video as far as the full console.
void StartTestScreen(int width = 320, int height = 200, const content::WadFile& extra = {});

// A picture lump of one colour.
ByteVector SolidPicture(int width, int height, int index);

// The value of a pixel, on a canvas of either depth.
std::uint32_t PixelAt(DCanvas& canvas, int x, int y);
int CountPixels(DCanvas& canvas, std::uint32_t value);

// The press of a key, or of the key that types a character.
InputEvent KeyPress(int key);
InputEvent CharacterPress(char character);

// All that the console holds, in plain glyphs and without the empty lines above it.
std::string ConsoleText();

// Pictures that a test can read back from the screen: solid blocks whose palette index is the letter they stand for.
#pragma once

#include <string>

#include "content/kit/wad_file.h"
#include "platform/surface.h"

// Letters are 4 pixels wide, as is the fixture's font, and 6 high.
void AddLetter(content::WadFile& wad, const std::string& name, char letter);

// The lumps `prefix` + "0" to "9".
void AddDigits(content::WadFile& wad, const std::string& prefix);

// A background, which reads as blank.
void AddBlank(content::WadFile& wad, const std::string& name, int width, int height);

// A message font whose glyphs keep their letters in every text colour.
void AddLegibleFont(content::WadFile& wad);

// The letters that cross a row of the screen from column `left` on, with one blank for every gap between them.
std::string ReadRow(int y, int left = 0, int width = 320);

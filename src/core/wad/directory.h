// Reads and checks the directory of one data file.
#pragma once

#include <string>
#include <vector>

#include "core/wad/wad.h"

namespace host {
class InputFile;
}

struct WadDirectory {
    bool isWad = false;
    std::vector<LumpRecord> lumps;  // each lies inside the file
    std::string fault;              // when it is not empty, there are no lumps
};

WadDirectory ReadWadDirectory(const host::InputFile& file);

// Writes the lumps that pair up switch textures and list cycles of textures and flats.
#pragma once

#include <string>
#include <vector>

#include "core/files/bytes.h"

namespace content {

struct SwitchPair {
    std::string off;
    std::string on;
    int level = 1;  // 1 serves every edition with picture pages; 0x11 and 0x21 serve the others
};

// The frames run from `first` to `last` in the order of the texture directory, or of the flats.
struct PictureCycle {
    enum Kind { Flat, Texture };

    Kind kind;
    std::string first;
    std::string last;
    int ticsPerFrame = 8;
};

ByteVector SwitchesLump(const std::vector<SwitchPair>& pairs);
ByteVector AnimatedLump(const std::vector<PictureCycle>& cycles);

}  // namespace content

// Writes the lumps that list wall textures and the patches they are made of.
#pragma once

#include <string>
#include <vector>

#include "content/kit/wad_file.h"

namespace content {

struct PatchPlacement {
    std::string patch;
    int x = 0;
    int y = 0;
};

// Textures are numbered in the order they are added. Number 0 means "no texture", so the first is never drawn.
class TextureDirectory {
public:
    void Add(std::string name, int width, int height, std::vector<PatchPlacement> patches);
    // A texture that is just the picture lump of the same name.
    void Add(const std::string& name, int width, int height) { Add(name, width, height, {{name}}); }

    ByteVector PatchNamesLump() const;
    ByteVector TexturesLump() const;
    // Adds "PNAMES" and "TEXTURE1". The patches themselves are the caller's to add.
    void AddTo(WadFile& wad) const;

private:
    struct Texture {
        std::string name;
        int width;
        int height;
        std::vector<PatchPlacement> patches;
    };

    std::vector<Texture> textures;
    std::vector<std::string> patchNames;
};

}  // namespace content

/*
 * Collects wall textures and turns them into the two lumps that describe them. Add builds up one
 * shared list of patch names, and both lumps rest on its order: PatchNamesLump writes it out, and
 * TexturesLump refers to each patch by its place in it. AddTo puts the pair into a WAD.
 */
#include "content/kit/texture_directory.h"

#include <algorithm>

namespace content {
namespace {

constexpr std::size_t NameLength = 8;

}  // namespace

void TextureDirectory::Add(std::string name, int width, int height, std::vector<PatchPlacement> patches) {
    for (const PatchPlacement& placement : patches) {
        if (std::count(patchNames.begin(), patchNames.end(), placement.patch) == 0)
            patchNames.push_back(placement.patch);
    }
    textures.push_back({std::move(name), width, height, std::move(patches)});
}

ByteVector TextureDirectory::PatchNamesLump() const {
    ByteWriter lump;
    lump.LE32(patchNames.size());
    for (const std::string& name : patchNames) lump.FixedText(name, NameLength);
    return lump.data;
}

ByteVector TextureDirectory::TexturesLump() const {
    ByteWriter lump;
    lump.LE32(textures.size());
    std::size_t offsetPlace = lump.Size();
    // Leaves room for one offset per texture, filled in as each record's start becomes known. With
    // two textures the table takes bytes 4 to 11, so the first record starts at 12.
    lump.data.resize(lump.Size() + 4 * textures.size());
    for (const Texture& texture : textures) {
        lump.PatchLE32(offsetPlace, lump.Size());
        offsetPlace += 4;
        lump.FixedText(texture.name, NameLength);
        lump.LE32(0);  // this field and the other zeros are read by nothing
        lump.LE16(texture.width);
        lump.LE16(texture.height);
        lump.LE32(0);
        lump.LE16(texture.patches.size());
        for (const PatchPlacement& placement : texture.patches) {
            lump.LE16(placement.x);
            lump.LE16(placement.y);
            // Add has listed every placed patch, so the search finds it.
            lump.LE16(std::find(patchNames.begin(), patchNames.end(), placement.patch) - patchNames.begin());
            lump.LE32(0);
        }
    }
    return lump.data;
}

void TextureDirectory::AddTo(WadFile& wad) const {
    wad.Add("PNAMES", PatchNamesLump());
    wad.Add("TEXTURE1", TexturesLump());
}

}  // namespace content

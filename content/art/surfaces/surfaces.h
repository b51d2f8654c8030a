// The sample game's wall textures, flats and skies.
#pragma once

#include <string>
#include <vector>

#include "content/kit/image.h"
#include "content/kit/wad_file.h"

namespace content {

struct Surface {
    std::string name;
    Image image;
};

using Surfaces = std::vector<Surface>;

// The frames of an animation are named with a closing 1 to 4.
constexpr int AnimationFrames = 4;

template <class PaintFrame>
void AddFrames(Surfaces& surfaces, const std::string& name, PaintFrame paint) {
    for (int frame = 0; frame < AnimationFrames; ++frame) {
        surfaces.push_back({Numbered(name, frame + 1), paint(static_cast<float>(frame) / AnimationFrames)});
    }
}

Surfaces Walls();
Surfaces DoorsAndSwitches();
Surfaces Skies();
Surfaces Flats();

// Adds the patches, the texture directory and the flats.
void AddSurfaces(WadFile& wad);

// Adds "SWITCHES", "ANIMATED" and "ANIMDEFS". They belong in the engine's own file: "ANIMDEFS" in a main game file
// would make it another edition.
void AddSurfaceAnimations(WadFile& wad);

}  // namespace content

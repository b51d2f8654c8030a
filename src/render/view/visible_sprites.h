// Visible sprites: the actors and particles of the frame, projected onto the view.
#pragma once

#include <cstdint>
#include <vector>

#include "render/view/lighting.h"

class Picture;
struct Sector;
struct SpriteFrameRecord;

struct VisSprite {
    int X1 = 0;
    int X2 = 0;
    FixedPoint GX = 0;  // in the world
    FixedPoint GY = 0;
    FixedPoint GZ = 0;
    WideFixed GZT = 0;  // its top
    FixedPoint Depth = 0;
    FixedPoint XScale = 0;
    FixedPoint YScale = 0;
    FixedPoint StartFrac = 0;        // the picture column at X1
    FixedPoint XIScale = 0;          // and its step, negative when mirrored
    WideFixed TextureMid = 0;        // its top above the eye
    const Picture* Patch = nullptr;  // null for a particle
    std::uint8_t particleColor = 0;
    const std::uint8_t* Colormap = nullptr;
    const std::uint8_t* Translation = nullptr;
    const Sector* HeightSector = nullptr;  // the control sector whose planes cut it
    FixedPoint Alpha = FixedOne;
    bool shadow = false;
};

extern std::vector<VisSprite> VisSprites;

void R_RewindVisSprites();

// Projects the sector's actors, unless this frame has done so already.
void R_ProjectSectorThings(Sector& sector, const Lighting& lighting);

void R_ProjectParticles();

// Gives a sprite with an XScale one picture of a frame, whose origin lies `offset` units right of the view's centre.
// `step` is picture columns for each screen column. False when no column of it is in the view.
bool R_PlacePicture(VisSprite& sprite, const SpriteFrameRecord& frame, int rotation, WideFixed offset, FixedPoint step);

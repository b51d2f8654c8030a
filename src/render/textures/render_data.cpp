#include "render/textures/render_data.h"

#include "render/textures/colormaps.h"
#include "render/textures/flats.h"
#include "render/textures/sprites.h"
#include "render/textures/textures.h"
#include "render/view/sky.h"
#include "world/actor.h"
#include "world/geometry.h"

namespace {

void PrecacheTextures(std::initializer_list<int> textures) {
    for (const int texture : textures) {
        if (R_IsTexture(texture)) R_PrecacheTexture(texture);
    }
}

}  // namespace

void R_LoadRenderData() {
    R_InitTextures();
    R_LoadFlats();
    R_FindSpriteLumps();
    R_LoadColormaps();
}

void R_PrecacheLevelGraphics() {
    for (const Sector& sector : Sectors) {
        R_FlatPixels(sector.floorFlat);
        R_FlatPixels(sector.ceilingFlat);
    }
    for (const Side& side : Sides) PrecacheTextures({side.upperTexture, side.middleTexture, side.lowerTexture});
    PrecacheTextures({PrimarySkyTexture, SecondarySkyTexture});

    // Once for each actor, as the developer's log shows, though only the first of a sprite has work to do.
    for (const AActor& actor : FActorScan()) R_PrimeSprite(static_cast<int>(actor.sprite));
}

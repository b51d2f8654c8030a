/*
 * Draws sprites from far to near, then the masked wall columns that are still left, the crosshair
 * and the weapon. For each sprite, the drawsegs are gone through from far to near: those behind it
 * get their masked texture painted where they overlap it, and those before it supply its clips.
 * TopClip and BottomClip are shared by all sprites and refilled only in the columns of the current
 * one, so values elsewhere are stale.
 */
#include "render/view/masked_pass.h"

#include <algorithm>
#include <span>

#include "core/console/cvar.h"
#include "render/view/masked_columns.h"
#include "render/view/player_overlay.h"
#include "render/view/sprite_drawing.h"
#include "render/view/view_window.h"
#include "render/view/viewpoint.h"
#include "render/view/visible_sprites.h"
#include "world/geometry.h"

namespace {

FConsoleVariable r_particles("r_particles", "1");

// The rows left for the sprite being drawn, in its columns.
ColumnValues TopClip;
ColumnValues BottomClip;
// Lies outside the range of real clips, -1 to ViewRows, so it cannot be mistaken for one.
constexpr std::int16_t UnsetClip = INT16_MIN;

std::vector<const VisSprite*> FarToNear;

// A larger scale means nearer. A wall with scales 0.5 and 2 straddles a sprite of scale 1, and
// then it is behind if the sprite stands on its front side.
bool IsBehind(const DrawSeg& drawSeg, const VisSprite& sprite) {
    const auto [farScale, nearScale] = std::minmax(drawSeg.Scale1, drawSeg.Scale2);
    if (nearScale < sprite.YScale) return true;
    return farScale < sprite.YScale && R_SideOfSeg(sprite.GX, sprite.GY, *drawSeg.seg) == FrontSide;
}

// Writes only columns that no farther wall has claimed. The range must not be empty, as the
// address of its first value is taken at once.
void FillUnset(ColumnValues& clip, ColumnSlice from, int x1, int x2) {
    const std::int16_t* next = &from[x1];
    for (std::int16_t& row : std::span(clip).subspan(x1, x2 - x1 + 1)) {
        row = row == UnsetClip ? *next : row;
        ++next;
    }
}

// The farthest wall before the sprite has the tightest clips, as they include those of all nearer walls. Masked walls
// behind the sprite are drawn on the way.
void ClipByWalls(const VisSprite& sprite) {
    for (ColumnValues* clip : {&TopClip, &BottomClip}) {
        std::fill(clip->begin() + sprite.X1, clip->begin() + sprite.X2 + 1, UnsetClip);
    }
    for (auto drawSeg = DrawSegs.rbegin(); drawSeg != DrawSegs.rend(); ++drawSeg) {
        const int x1 = std::max(drawSeg->X1, sprite.X1);
        const int x2 = std::min(drawSeg->X2, sprite.X2);
        if (x1 > x2 || (!drawSeg->HasBottomSilhouette() && !drawSeg->HasTopSilhouette())) continue;
        if (IsBehind(*drawSeg, sprite)) {
            if (drawSeg->MaskedTextureCol) R_DrawMaskedWallRange(*drawSeg, x1, x2);
            continue;
        }
        // Needs no test for a silhouette, as no sprite reaches below the FixedMin of a drawseg
        // without one.
        if (sprite.GZ < drawSeg->BottomSilHeight) FillUnset(BottomClip, drawSeg->SpriteBottomClip, x1, x2);
        if (drawSeg->HasTopSilhouette() && sprite.GZT > drawSeg->TopSilHeight) {
            FillUnset(TopClip, drawSeg->SpriteTopClip, x1, x2);
        }
    }
    // Columns that no wall claimed are opened fully. This must come before the control planes,
    // whose minimum and maximum need real rows to compare with.
    FillUnset(TopClip, {&FullCeilingClip}, sprite.X1, sprite.X2);
    FillUnset(BottomClip, {&FullFloorClip}, sprite.X1, sprite.X2);
}

// Hides what lies below, or else above, the row in which a plane at that height cuts the sprite.
void ClipAtHeight(const VisSprite& sprite, FixedPoint height, bool hideBelow) {
    // With the view's centre at row 100 and a scale of 2, a plane 20 units below the eye cuts at
    // row 140. That row is hidden either way: rows up to 139 remain when hiding below, and rows
    // from 141 when hiding above.
    const std::int64_t cut = (CenterYFrac - WideProduct(WideFixed{height} - ViewZ, sprite.YScale)) >> FractionBits;
    if (cut < 0 || cut >= ViewRows) return;
    const auto row = static_cast<std::int16_t>(cut);
    for (int x = sprite.X1; x <= sprite.X2; ++x) {
        if (hideBelow) {
            BottomClip[x] = std::min(BottomClip[x], row);
        } else {
            TopClip[x] = std::max(TopClip[x], row);
        }
    }
}

void ClipByControlPlanes(const VisSprite& sprite, const Sector& control) {
    const Sector* const around = ViewControlSector;
    if (control.floorHeight > sprite.GZ) {
        // Seen from above the surface, the part under it is hidden; seen from below, the part over
        // it.
        ClipAtHeight(sprite, control.floorHeight,
                     control.floorHeight <= ViewZ || (around && around->floorHeight < ViewZ));
    }
    if (control.ceilingHeight < sprite.GZT) {
        // The part below the control ceiling is hidden only when the eye is at or above that of
        // the camera's own sector. Without such a sector, the part above is hidden.
        ClipAtHeight(sprite, control.ceilingHeight, around && around->ceilingHeight <= ViewZ);
    }
}

void R_ClipAndDrawSprite(const VisSprite& sprite) {
    ClipByWalls(sprite);
    if (sprite.HeightSector) ClipByControlPlanes(sprite, *sprite.HeightSector);
    R_DrawSpriteRange(sprite, CenterYFrac, TopClip, BottomClip);
}

// Sprites of equal depth keep the order of their projection, so that they do not flicker.
void SortSprites() {
    FarToNear.clear();
    for (const VisSprite& sprite : VisSprites) FarToNear.push_back(&sprite);
    // std::sort may reorder equal elements, so the comparison has to settle ties itself, by
    // address.
    std::sort(FarToNear.begin(), FarToNear.end(), [](const VisSprite* a, const VisSprite* b) {
        return a->Depth != b->Depth ? a->Depth > b->Depth : a < b;
    });
}

}  // namespace

void R_DrawMaskedPass() {
    // Has to precede the sort, as a sprite added after it would not be drawn.
    if (r_particles.IsOn()) R_ProjectParticles();
    SortSprites();
    TopClip.resize(ViewColumns);
    BottomClip.resize(ViewColumns);
    for (const VisSprite* sprite : FarToNear) R_ClipAndDrawSprite(*sprite);
    // Takes the columns that no sprite caused to be painted, again from far to near so that nearer
    // textures cover farther ones.
    for (auto drawSeg = DrawSegs.rbegin(); drawSeg != DrawSegs.rend(); ++drawSeg) {
        if (drawSeg->MaskedTextureCol) R_DrawMaskedWallRange(*drawSeg, drawSeg->X1, drawSeg->X2);
    }
    R_PutCrosshair();
    R_DrawWeaponSprites();
}

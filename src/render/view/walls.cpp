#include "render/view/walls.h"

#include <algorithm>

#include "core/errors.h"
#include "core/math/trig.h"
#include "render/drawers/quad_columns.h"
#include "render/palette/tinted_colormaps.h"
#include "render/textures/textures.h"
#include "render/view/draw_segs.h"
#include "render/view/frame.h"
#include "render/view/height_transfer.h"
#include "render/view/sky.h"
#include "render/view/view_window.h"
#include "render/view/viewpoint.h"
#include "render/view/visible_planes.h"

namespace {

constexpr FixedPoint SmallestScale = FixedOne / 256;
constexpr FixedPoint LargestScale = Units(64);

// Where a level line of the wall crosses the current column: a screen row with 12 binary places.
class WallEdge {
public:
    WallEdge() = default;
    WallEdge(FixedPoint height, const DrawSeg& drawSeg) {
        const WideFixed aboveEye = (WideFixed{height} - ViewZ) >> (FractionBits - Places);
        row = (CenterYFrac >> (FractionBits - Places)) - WideProduct(aboveEye, drawSeg.Scale1);
        step = -WideProduct(aboveEye, drawSeg.ScaleStep);
    }

    int FirstRowBelow() const { return static_cast<int>((row + (1 << Places) - 1) >> Places); }
    int LastRowAbove() const { return static_cast<int>(row >> Places); }
    void Advance() { row += step; }

private:
    static constexpr int Places = 12;

    std::int64_t row = 0;
    std::int64_t step = 0;
};

// The whole of a one-sided wall, or the part above or below an opening.
struct WallTier {
    int texture = 0;        // 0 for none
    FixedPoint middle = 0;  // the texel row at eye level
};

// The height of a texture as the map names it, whichever frame of an animation shows.
FixedPoint HeightOf(int texture) { return R_IsTexture(texture) ? TextureFixedHeight[texture] : 0; }

// One stretch of one seg, from its set-up to its last column.
class WallRange {
public:
    WallRange(WallRoom& wallRoom, const WallSeg& wallSeg, DrawSeg& record)
        : room(wallRoom), wall(wallSeg), seg(wallSeg.CurrentSeg), front(wallRoom.FrontSector), drawSeg(record) {}

    void Store() {
        MeasureScale();
        if (wall.BackSector) {
            SetUpTwoSided(*wall.BackSector);
        } else {
            SetUpOneSided();
        }
        ClaimPlanes();
        DrawColumns();
        SaveSpriteClips();
    }

private:
    FixedPoint R_ScaleForAngle(BinaryAngle angle) const {
        const WideFixed numerator = WideProduct(FocalLengthY, Sine(angle - normal + Angle90));
        const WideFixed denominator = WideProduct(distance, Sine(angle - ViewAngle + Angle90));
        if (denominator <= numerator >> FractionBits) return LargestScale;
        return std::clamp(WideQuotient(numerator, denominator), SmallestScale, LargestScale);
    }

    // Splits the way to the first vertex into the distance to the seg's line and the offset along it.
    void MeasureScale() {
        normal = seg.angle + Angle90;
        const BinaryAngle offNormal = normal - wall.SegAngle1;
        const BinaryAngle obliqueness = std::min(Magnitude(static_cast<std::int32_t>(offNormal)), Angle90);
        const WideFixed toVertex = R_DistanceFromView(seg.v1->x, seg.v1->y);
        const auto along = static_cast<FixedPoint>(WideProduct(toVertex, Sine(obliqueness)));
        distance = WideProduct(toVertex, Sine(Angle90 - obliqueness));
        textureOffset = (offNormal < Angle180 ? -along : along) + seg.side->xOffset + seg.offset;

        drawSeg.Scale1 = drawSeg.Scale2 = scale = R_ScaleForAngle(ViewAngle + XToViewAngle[drawSeg.X1]);
        if (drawSeg.X2 == drawSeg.X1) return;
        drawSeg.Scale2 = R_ScaleForAngle(ViewAngle + XToViewAngle[drawSeg.X2]);
        drawSeg.ScaleStep = (drawSeg.Scale2 - drawSeg.Scale1) / (drawSeg.X2 - drawSeg.X1);
    }

    // A texture whose first row lies at that height.
    WallTier HungFrom(int texture, FixedPoint height) const {
        return {R_TextureFrame(texture), height - ViewZ + seg.side->rowOffset};
    }

    void HideSpritesFromBelow() {
        drawSeg.BottomSilHeight = FixedMax;
        drawSeg.SpriteBottomClip = {&FullCeilingClip};
    }

    void HideSpritesFromAbove() {
        drawSeg.TopSilHeight = FixedMin;
        drawSeg.SpriteTopClip = {&FullFloorClip};
    }

    void SetUpOneSided() {
        const int texture = seg.side->middleTexture;
        const bool standing = seg.line->flags.Has(LineFlag::LowerUnpegged);
        whole = HungFrom(texture, standing ? front.floorHeight + HeightOf(texture) : front.ceilingHeight);
        topEdge = {front.ceilingHeight, drawSeg};
        bottomEdge = {front.floorHeight, drawSeg};
        HideSpritesFromBelow();
        HideSpritesFromAbove();
    }

    void SetUpTwoSided(const Sector& back) {
        // No wall stands between two skies.
        const bool openSky = front.ceilingFlat == SkyFlat && back.ceilingFlat == SkyFlat;
        const FixedPoint top = openSky ? back.ceilingHeight : front.ceilingHeight;
        topEdge = {top, drawSeg};
        bottomEdge = {front.floorHeight, drawSeg};
        FindSilhouettes(back);
        ChooseMarks(back, top);

        const Side& side = *seg.side;
        if (back.ceilingHeight < top) {
            const bool fromTop = seg.line->flags.Has(LineFlag::UpperUnpegged);
            upper = HungFrom(side.upperTexture, fromTop ? top : back.ceilingHeight + HeightOf(side.upperTexture));
            upperEdge = {back.ceilingHeight, drawSeg};
        }
        if (back.floorHeight > front.floorHeight) {
            lower = HungFrom(side.lowerTexture, seg.line->flags.Has(LineFlag::LowerUnpegged) ? top : back.floorHeight);
            lowerEdge = {back.floorHeight, drawSeg};
        }
        if (R_TextureFrame(side.middleTexture) != 0) DeferMaskedTexture();
    }

    void FindSilhouettes(const Sector& back) {
        if (back.floorHeight < front.floorHeight) {
            drawSeg.BottomSilHeight = front.floorHeight;
        } else if (back.floorHeight > ViewZ) {
            drawSeg.BottomSilHeight = FixedMax;
        }
        if (front.ceilingHeight < back.ceilingHeight) {
            drawSeg.TopSilHeight = front.ceilingHeight;
        } else if (back.ceilingHeight < ViewZ) {
            drawSeg.TopSilHeight = FixedMin;
        }
        if (wall.DoorClosed || back.ceilingHeight <= front.floorHeight) HideSpritesFromBelow();
        if (wall.DoorClosed || back.floorHeight >= front.ceilingHeight) HideSpritesFromAbove();
    }

    // A plane that runs on behind the line is left for a farther wall to mark.
    void ChooseMarks(const Sector& back, FixedPoint top) {
        if (!R_HaveOpening(front, back)) return;
        if (DrawingFlat) {
            MarkFloor = MarkCeiling = &front != &back;
            return;
        }
        const Sector* const control = front.heightSource;
        MarkFloor = !R_FloorsMatch(front, back) || control;
        MarkCeiling =
            back.ceilingHeight != top || !R_CeilingsMatch(front, back) || (control && control->ceilingFlat != SkyFlat);
    }

    void DeferMaskedTexture() {
        static Sector scratch;
        const int light = R_HeightTransferView(*seg.frontSector, scratch).sector->lightLevel;
        drawSeg.maskedLighting = R_WallLighting(seg, seg.frontSector->floorColormaps->Maps, light, room.FoggySector);
        drawSeg.MaskedTextureCol = R_TakeOpenings(drawSeg);
    }

    void ClaimPlanes() {
        if (!front.heightSource) {
            if (front.floorHeight >= ViewZ) MarkFloor = false;
            if (front.ceilingHeight <= ViewZ && front.ceilingFlat != SkyFlat) MarkCeiling = false;
        }
        MarkCeiling = MarkCeiling && room.CeilingPlane;
        MarkFloor = MarkFloor && room.FloorPlane;
        if (MarkCeiling) room.CeilingPlane = &R_SplitPlane(*room.CeilingPlane, drawSeg.X1, drawSeg.X2);
        if (MarkFloor) room.FloorPlane = &R_SplitPlane(*room.FloorPlane, drawSeg.X1, drawSeg.X2);
    }

    void DrawColumns() {
        if (whole.texture == 0 && upper.texture == 0 && lower.texture == 0 && !drawSeg.MaskedTextureCol) {
            for (int x = drawSeg.X1; x <= drawSeg.X2; ++x) R_WallColumn<false>(x, nullptr);
            return;
        }
        const Lighting lighting = R_WallLighting(seg, front.floorColormaps->Maps, front.lightLevel, room.FoggySector);
        job.DrawFlatColor = R_FlatColorOf(seg);
        R_PaintColumns(
            job, DrawingFlat ? ColumnStyle::Fill : ColumnStyle::Plain, drawSeg.X1, drawSeg.X2,
            [&] {
                job.ColumnColormap = lighting.AtScale(scale);
                job.ColumnStep = R_InverseScale(scale);
            },
            [&](ColumnDrawer draw) { R_WallColumn<true>(job.ColumnX, draw); });
    }

    template <bool SegTextured>
    void R_WallColumn(int x, ColumnDrawer draw) {
        int above = CeilingClip[x];
        int below = FloorClip[x];
        const int top = std::max(topEdge.FirstRowBelow(), above + 1);
        const int bottom = std::min(bottomEdge.LastRowAbove(), below - 1);
        if (MarkCeiling) room.CeilingPlane->Mark(x, above + 1, std::min(top, below) - 1);
        if (MarkFloor) room.FloorPlane->Mark(x, std::max(bottom, above) + 1, below - 1);
        if constexpr (SegTextured) AimAtTexture(x);

        if (SegTextured && whole.texture != 0) {
            DrawTier(whole, top, bottom, draw);
            above = ViewRows;
            below = -1;
        } else {
            if (SegTextured && upper.texture != 0) {
                const int last = std::min(upperEdge.LastRowAbove(), below - 1);
                DrawTier(upper, top, last, draw);
                above = std::max(last, top - 1);
                upperEdge.Advance();
            } else if (MarkCeiling) {
                above = top - 1;
            }
            if (SegTextured && lower.texture != 0) {
                const int first = std::max(lowerEdge.FirstRowBelow(), above + 1);
                DrawTier(lower, first, bottom, draw);
                below = std::min(first, bottom + 1);
                lowerEdge.Advance();
            } else if (MarkFloor) {
                below = bottom + 1;
            }
        }
        CeilingClip[x] = static_cast<std::int16_t>(std::min(above, ViewRows));
        FloorClip[x] = static_cast<std::int16_t>(std::max(below, -1));
        scale += drawSeg.ScaleStep;
        topEdge.Advance();
        bottomEdge.Advance();
    }

    void AimAtTexture(int x) {
        constexpr int WidestColumnMask = 0x3FFF;
        const std::size_t fine = FineAngle(Angle90 + ViewAngle - normal + XToViewAngle[x]) % TangentTable.size();
        const auto shift = static_cast<FixedPoint>(WideProduct(TangentTable[fine], distance));
        textureColumn = WholeUnits(textureOffset - shift) & WidestColumnMask;
        job.ColumnStep = R_InverseScale(scale);
        if (drawSeg.MaskedTextureCol) drawSeg.MaskedTextureCol[x] = static_cast<std::int16_t>(textureColumn);
    }

    void DrawTier(const WallTier& tier, int first, int last, ColumnDrawer draw) {
        if (first > last) return;
        job.ColumnTop = first;
        job.ColumnBottom = last;
        job.ColumnSource = R_TextureColumn(tier.texture, textureColumn);
        job.ColumnMask = TextureHeightMask[tier.texture];
        job.ColumnFrac = first * job.ColumnStep + tier.middle - WideProduct(CenterYFrac, job.ColumnStep);
        draw(job);
    }

    void SaveSpriteClips() {
        if (drawSeg.MaskedTextureCol) {
            if (!drawSeg.HasTopSilhouette()) drawSeg.TopSilHeight = FixedMin;
            if (!drawSeg.HasBottomSilhouette()) drawSeg.BottomSilHeight = FixedMax;
        }
        if (drawSeg.HasTopSilhouette() && !drawSeg.SpriteTopClip) {
            drawSeg.SpriteTopClip = R_SaveClip(drawSeg, CeilingClip);
        }
        if (drawSeg.HasBottomSilhouette() && !drawSeg.SpriteBottomClip) {
            drawSeg.SpriteBottomClip = R_SaveClip(drawSeg, FloorClip);
        }
    }

    WallRoom& room;
    const WallSeg& wall;
    const Seg& seg;
    const Sector& front;
    DrawSeg& drawSeg;

    BinaryAngle normal = 0;
    WideFixed distance = 0;        // from the eye to the seg's line, which may be further than FixedMax
    FixedPoint textureOffset = 0;  // the texture column at the foot of that perpendicular
    WallTier whole;
    WallTier upper;
    WallTier lower;
    bool MarkFloor = true;
    bool MarkCeiling = true;

    // These move on with each column.
    FixedPoint scale = 0;
    WallEdge topEdge;
    WallEdge upperEdge;
    WallEdge lowerEdge;
    WallEdge bottomEdge;
    int textureColumn = 0;
    ColumnJob job;
};

}  // namespace

bool R_FloorsMatch(const Sector& front, const Sector& back) {
    return front.floorHeight == back.floorHeight && front.lightLevel == back.lightLevel &&
           front.floorFlat == back.floorFlat && front.floorLightSource == back.floorLightSource &&
           front.floorColormaps == back.floorColormaps &&
           PlanePlacement(front.floorPlacement) == PlanePlacement(back.floorPlacement);
}

bool R_CeilingsMatch(const Sector& front, const Sector& back) {
    return front.lightLevel == back.lightLevel && front.ceilingFlat == back.ceilingFlat &&
           front.ceilingLightSource == back.ceilingLightSource && front.ceilingColormaps == back.ceilingColormaps &&
           PlanePlacement(front.ceilingPlacement) == PlanePlacement(back.ceilingPlacement);
}

std::uint8_t R_FlatColorOf(const Seg& seg) {
    constexpr int Colors = 32;
    constexpr int ColorSpacing = 4;
    return static_cast<std::uint8_t>((&seg - Segs.data()) % Colors * ColorSpacing);
}

void R_StoreWallRange(WallRoom& room, const WallSeg& wall, int start, int stop) {
    if (start >= ViewColumns || stop < start) I_ThrowFatal("Bad R_StoreWallRange: %i to %i", start, stop);
    wall.CurrentSeg.line->flags.Set(LineFlag::Seen);
    WallRange(room, wall, R_TakeDrawSeg(wall.CurrentSeg, start, stop)).Store();
}

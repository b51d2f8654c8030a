/*
 * Visits subsectors from near to far. Each one finds its floor and ceiling planes, hands over its
 * things and then clips its segs against the columns that nearer solid walls have closed. Those
 * closed columns also let the walk skip a far branch whose box lies wholly behind them, so the
 * order is essential. R_ResetClipRanges must run before a new walk.
 */
#include "render/view/bsp_walk.h"

#include <optional>

#include "core/errors.h"
#include "render/palette/tinted_colormaps.h"
#include "render/textures/flats.h"
#include "render/view/clip_ranges.h"
#include "render/view/height_transfer.h"
#include "render/view/sky.h"
#include "render/view/viewpoint.h"
#include "render/view/visible_planes.h"
#include "render/view/visible_sprites.h"
#include "render/view/walls.h"
#include "world/polyobject.h"

namespace {

// What height transfers make of the subsector's sector, and of the one behind the current seg.
Sector FrontScratch;
// Rewritten for each two-sided seg, while the front one has to last for the whole subsector. A
// shared scratch would overwrite the front sector in mid-use.
Sector BackScratch;

struct ColumnRange {
    int first;
    int last;
};

// The columns between two directions of the world that are less than half a turn apart; nothing when there are none.
std::optional<ColumnRange> ColumnsBetween(BinaryAngle left, BinaryAngle right) {
    const BinaryAngle span = left - right;
    const BinaryAngle field = 2 * ClipAngle;
    left -= ViewAngle;
    right -= ViewAngle;
    // Angles wrap, so one comparison catches both ends. With ClipAngle at 45 degrees and left at
    // 60, reach is 105, which is 15 beyond the field of 90. A span of 10 lies wholly outside, and
    // a span of 30 is cut to begin at 45.
    if (const BinaryAngle reach = ClipAngle + left; reach > field) {
        if (reach - field >= span) return std::nullopt;
        left = ClipAngle;
    }
    if (const BinaryAngle reach = ClipAngle - right; reach > field) {
        if (reach - field >= span) return std::nullopt;
        right = 0 - ClipAngle;
    }
    // Adding a quarter turn makes directions from 90 degrees right to 90 degrees left into indices
    // that start at 0.
    const int first = ViewAngleToX[FineAngle(left + Angle90)];
    const int end = ViewAngleToX[FineAngle(right + Angle90)];
    // The end column is excluded, so neighbouring segs do not share a column: 100 and 103 give
    // columns 100 to 102. A span that falls between two columns gives nothing.
    if (first >= end) return std::nullopt;
    return ColumnRange{first, end - 1};
}

bool R_BoxVisible(const DBoundingBox& box) {
    // The corners that stand out furthest to the left and to the right, for each of the nine places around a box.
    using Edge = FixedPoint DBoundingBox::*;
    struct Outline {
        Edge leftX, leftY, rightX, rightY;
    };
    constexpr Edge West = &DBoundingBox::MinX;
    constexpr Edge East = &DBoundingBox::MaxX;
    constexpr Edge South = &DBoundingBox::MinY;
    constexpr Edge North = &DBoundingBox::MaxY;
    // Rows run from north to south and columns from west to east, by where the viewer stands. From
    // the north-west, the north-east corner is furthest left and the south-west corner furthest
    // right.
    static constexpr Outline Outlines[3][3] = {
        {{East, North, West, South}, {East, North, West, North}, {East, South, West, North}},
        {{West, North, West, South}, {}, {East, South, East, North}},
        {{West, North, East, South}, {West, South, East, South}, {West, South, East, North}},
    };
    const int column = ViewX <= box.MinX ? 0 : ViewX < box.MaxX ? 1 : 2;
    const int row = ViewY >= box.MaxY ? 0 : ViewY > box.MinY ? 1 : 2;
    // The middle outline is empty, so a viewer inside the box must leave before its null members
    // are used.
    if (column == 1 && row == 1) return true;

    const Outline& outline = Outlines[row][column];
    const BinaryAngle left = R_ViewAngleToPoint(box.*outline.leftX, box.*outline.leftY);
    const BinaryAngle right = R_ViewAngleToPoint(box.*outline.rightX, box.*outline.rightY);
    // Half a turn or more happens when the viewer stands on the box's edge. ColumnsBetween cannot
    // handle that, so the box counts as visible.
    if (left - right >= Angle180) return true;
    const std::optional<ColumnRange> columns = ColumnsBetween(left, right);
    return columns && !R_IsRangeClosed(columns->first, columns->last);
}

// A shut sector hides what lies behind it only where textures cover the gap.
bool R_IsClosedDoor(const Side& side, const Sector& front, const Sector& back) {
    // Take a back sector shut at height 0 and a front sector from 0 to 128. An upper texture is
    // needed to cover the gap, but no lower one, as the back floor does not rise above the front
    // floor.
    return back.ceilingHeight <= back.floorHeight &&
           (back.ceilingHeight >= front.ceilingHeight || side.upperTexture != 0) &&
           (back.floorHeight <= front.floorHeight || side.lowerTexture != 0) &&
           !(back.ceilingFlat == SkyFlat && front.ceilingFlat == SkyFlat);
}

void R_AddSeg(const Seg& seg, WallRoom& room) {
    const BinaryAngle left = R_ViewAngleToPoint(seg.v1->x, seg.v1->y);
    const BinaryAngle right = R_ViewAngleToPoint(seg.v2->x, seg.v2->y);
    // Seen from the front, v1 is to the left of v2. From behind the difference wraps: 30 less 60
    // degrees is 330.
    if (left - right >= Angle180) return;  // it faces away
    const std::optional<ColumnRange> columns = ColumnsBetween(left, right);
    if (!columns) return;

    WallSeg wall{.CurrentSeg = seg, .SegAngle1 = left};
    // A seg with no back sector, or with no opening to it, stays solid and closes its columns.
    bool solid = true;
    if (seg.backSector) {
        const Sector& front = room.FrontSector;
        const Sector& back = *R_HeightTransferView(*seg.backSector, BackScratch, BackSide).sector;
        wall.BackSector = &back;
        if (R_HaveOpening(front, back)) {
            wall.DoorClosed = R_IsClosedDoor(*seg.side, front, back);
            solid = wall.DoorClosed;
        }
        // With no middle texture and nothing different on the two sides, there is nothing to draw.
        // Returning leaves the columns open for what lies behind.
        if (!solid && seg.side->middleTexture == 0 && R_FloorsMatch(front, back) && R_CeilingsMatch(front, back) &&
            front.ceilingHeight == back.ceilingHeight) {
            return;
        }
    }
    // Called once for each run of columns that is still open, before a solid seg closes them. A
    // portal leaves them open.
    const auto store = [&](int start, int stop) { R_StoreWallRange(room, wall, start, stop); };
    (solid ? R_ClipSolidRange : R_ClipPortalRange)(columns->first, columns->last, store);
}

// Negative numbers stand for skies, so a damaged flat number must not become one.
int PlaneFlat(const Sector& sector, int flat) {
    if (flat == SkyFlat && (sector.sky & OwnSkyBit) != 0) return static_cast<int>(sector.sky);
    return flat >= 0 ? flat : FlatCount;
}

VisPlane* CeilingPlaneOf(const SectorView& view, bool foggy) {
    const Sector& sector = *view.sector;
    // Sky is wanted even when the viewer is level with the ceiling or above it, so it overrides
    // the height test below.
    const bool alwaysSeen =
        sector.ceilingFlat == SkyFlat || (sector.heightSource && sector.heightSource->floorFlat == SkyFlat);
    if (sector.ceilingHeight <= ViewZ && !alwaysSeen) return nullptr;
    return &R_PlaneForKey({sector.ceilingHeight, PlaneFlat(sector, sector.ceilingFlat), view.ceilingLight,
                           sector.ceilingColormaps->Maps, foggy, PlanePlacement(sector.ceilingPlacement)});
}

VisPlane* FloorPlaneOf(const SectorView& view, bool foggy) {
    const Sector& sector = *view.sector;
    // Here it is the ceiling of the height source that counts, where the ceiling plane looks at
    // the source's floor.
    const bool alwaysSeen = sector.heightSource && sector.heightSource->ceilingFlat == SkyFlat;
    if (sector.floorHeight >= ViewZ && !alwaysSeen) return nullptr;
    return &R_PlaneForKey({sector.floorHeight, PlaneFlat(sector, sector.floorFlat), view.floorLight,
                           sector.floorColormaps->Maps, foggy, PlanePlacement(sector.floorPlacement)});
}

void R_Subsector(int number) {
    const int count = static_cast<int>(Subsectors.size());
    // Child numbers come from the map's nodes, so a bad one is stopped before it is used as an
    // index.
    if (number >= count) I_ThrowRecoverable("R_Subsector: ss %i with numss = %i", number, count);
    const Subsector& subsector = Subsectors[number];
    const SectorView view = R_HeightTransferView(*subsector.sector, FrontScratch);

    WallRoom room{.FrontSector = *view.sector, .FoggySector = R_IsFoggy(*view.sector)};
    room.CeilingPlane = CeilingPlaneOf(view, room.FoggySector);
    room.FloorPlane = FloorPlaneOf(view, room.FoggySector);
    // A plane holds one run of rows in each column, so sky above and below needs two.
    if (room.FloorPlane && room.FloorPlane == room.CeilingPlane) room.FloorPlane = &R_NewPlane(room.FloorPlane->key);

    // Things get the mean of both lights: 160 and 96 give 128.
    const int thingLight = (view.floorLight + view.ceilingLight) / 2;
    // The things are those of the real sector, but their light and colormaps come from the height
    // transfer's view of it.
    R_ProjectSectorThings(*subsector.sector, {view.sector->floorColormaps->Maps, thingLight, room.FoggySector});
    // A polyobject stands within the subsector, in front of its walls, so its segs must close
    // their columns first.
    if (subsector.polyobject) {
        for (const Seg* seg : subsector.polyobject->Segs) R_AddSeg(*seg, room);
    }
    for (const Seg& seg : subsector.segs) R_AddSeg(seg, room);
}

}  // namespace

void R_WalkNode(int child) {
    // Only the near side recurses. The far side continues in this loop, which saves stack depth on
    // long chains of nodes.
    while ((child & SubsectorChildBit) == 0) {
        const BspNode& node = Nodes[child];
        const int nearSide = R_SideOfNode(ViewX, ViewY, node);
        const int farSide = 1 - nearSide;
        R_WalkNode(node.children[nearSide]);
        // Tested only after the near side is done, because the walls drawn there may have closed
        // all the columns of this box.
        if (!R_BoxVisible(node.boxes[farSide])) return;
        child = node.children[farSide];
    }
    R_Subsector(child & ~SubsectorChildBit);
}

/*
 * Turns and shifts a sector's flat so that its pattern runs along a line, using the line's angle
 * and its distance from the map's origin.
 */
#include "play/specials/flat_alignment.h"

#include "core/math/trig.h"
#include "world/geometry.h"

bool R_AlignFlatToLine(int line, int side, bool ceiling) {
    constexpr FixedPoint OffsetMask = Units(256) - 1;
    const Line& edge = Lines[line];
    Sector* const sector = edge.SectorOn(side);
    if (!sector) return false;

    const BinaryAngle angle = R_AngleBetweenPoints(edge.v1->x, edge.v1->y, edge.v2->x, edge.v2->y);
    const FixedPoint fromOrigin =
        FixedProduct(Cosine(angle - Angle90), edge.v1->x) + FixedProduct(Sine(angle - Angle90), edge.v1->y);
    FlatPlacement& placement = ceiling ? sector->ceilingPlacement : sector->floorPlacement;
    placement.baseAngle = side == FrontSide ? 0 - angle : Angle180 - angle;
    // The back side is turned by half a circle, which reverses the offset's sign. The mask wraps
    // -10 units to 246.
    placement.baseYOffset = (side == FrontSide ? -fromOrigin : fromOrigin) & OffsetMask;
    return true;
}

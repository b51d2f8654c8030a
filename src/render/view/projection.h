// The geometry that carries directions and distances in the world to columns and rows of the view.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/math/angle.h"
#include "core/math/convert.h"
#include "core/math/fixed.h"

// a / b, saturated to a FixedPoint.
constexpr FixedPoint WideQuotient(WideFixed a, WideFixed b) {
    if (b == 0) return a < 0 ? FixedMin : FixedMax;
    return SaturateToInt(a * FixedOne / b);
}

// Texel rows for each screen row of a wall at this scale, which is positive.
constexpr std::uint32_t R_InverseScale(FixedPoint scale) { return UINT32_MAX / static_cast<std::uint32_t>(scale); }

extern FixedPoint CenterXFrac;

// The horizon, which moves with the view's pitch.
extern FixedPoint CenterYFrac;
extern int CenterY;

// Keeps the pixel shape of a 320 x 200 screen on others.
extern FixedPoint YAspect;

extern WideFixed FocalLengthX;
extern WideFixed FocalLengthY;

// The column for each fine angle from 90 degrees right to 90 degrees left, and the angle of each column's left edge.
extern std::array<int, FineAngles / 2> ViewAngleToX;
extern std::vector<BinaryAngle> XToViewAngle;

// Half the field of view.
extern BinaryAngle ClipAngle;

// A plane's distance along the view is its height times YSlope[row]; along a column's ray, that times DistScale[x].
extern std::vector<FixedPoint> YSlope;
extern std::vector<FixedPoint> DistScale;

// From the 320 x 200 screen that weapon sprites are drawn for to the view, and back.
extern FixedPoint WeaponSpriteScale;
extern FixedPoint WeaponSpriteYScale;
extern FixedPoint WeaponSpriteInvScale;

// Fits all of the above to the view window and to a field of view in fine angles.
void R_SetupProjection(int fieldOfViewFine);

// A positive pitch looks down.
void R_PlaceHorizon(std::int32_t pitch);

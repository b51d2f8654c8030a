/*
 * Builds the tables that turn angles into columns and plane heights into distances.
 * R_SetupProjection does the work that depends on the window size and field of view, and
 * R_PlaceHorizon then follows the pitch for each frame. The setup must come first, because the
 * horizon uses FocalLengthY and fills a YSlope that the setup has sized.
 */
#include "render/view/projection.h"

#include <algorithm>
#include <optional>

#include "core/math/trig.h"
#include "render/canvas/screen.h"
#include "render/view/view_window.h"

FixedPoint CenterXFrac = 0;
FixedPoint CenterYFrac = 0;
int CenterY = 0;
FixedPoint YAspect = FixedOne;
WideFixed FocalLengthX = 0;
WideFixed FocalLengthY = 0;
std::array<int, FineAngles / 2> ViewAngleToX;
std::vector<BinaryAngle> XToViewAngle;
BinaryAngle ClipAngle = 0;
std::vector<FixedPoint> YSlope;
std::vector<FixedPoint> DistScale;
FixedPoint WeaponSpriteScale = FixedOne;
FixedPoint WeaponSpriteYScale = FixedOne;
FixedPoint WeaponSpriteInvScale = FixedOne;

namespace {

// The CenterYFrac that YSlope was computed for.
std::optional<FixedPoint> SlopeHorizon;

void R_BuildViewAngleMaps(int fieldOfViewFine) {
    const FixedPoint leftEdge = TangentTable[FineQuarterTurn + fieldOfViewFine / 2];
    const FixedPoint rightEdge = TangentTable[FineQuarterTurn - fieldOfViewFine / 2];
    // The focal length is half the view's width divided by the tangent of half the field of view.
    // At 90 degrees that tangent is 1, so the focal length equals CenterXFrac.
    FocalLengthX = WideFixed{CenterXFrac} * FixedOne / leftEdge;
    FocalLengthY = WideProduct(CenterXFrac, YAspect) * FixedOne / leftEdge;

    // Until the inverse is built, angles outside the view map to one column beyond either side.
    const auto columnOf = [&](FixedPoint tangent) {
        if (tangent > leftEdge) return -1;
        if (tangent < rightEdge) return ViewColumns + 1;
        const WideFixed x = CenterXFrac - WideProduct(tangent, FocalLengthX);
        // Adding just under one unit before the shift rounds the column up: 10.25 becomes 11,
        // while exactly 10 stays 10.
        return std::clamp(static_cast<int>((x + FixedOne - 1) >> FractionBits), -1, ViewColumns + 1);
    };
    std::transform(TangentTable.begin(), TangentTable.end(), ViewAngleToX.begin(), columnOf);

    XToViewAngle.resize(ViewColumns + 1);
    // Columns fall as the fine angle rises, so one forward pass serves all columns. The values
    // outside the view matter here: ViewColumns + 1 is stepped over at the right, and -1 stops the
    // scan at the left.
    for (int x = ViewColumns, fine = 0; x >= 0; --x) {
        while (ViewAngleToX[fine] > x) ++fine;
        XToViewAngle[x] = (static_cast<BinaryAngle>(fine) << FineAngleShift) - Angle90;
    }
    // With the inverse built, the out-of-view markers are pulled in so that a lookup gives 0 to
    // ViewColumns.
    for (int& x : ViewAngleToX) x = std::clamp(x, 0, ViewColumns);
    ClipAngle = XToViewAngle[0];
}

}  // namespace

void R_SetupProjection(int fieldOfViewFine) {
    CenterXFrac = Units(ViewColumns / 2);
    YAspect = WideQuotient((ScreenCanvas->Height >> DetailShiftY) * VirtualWidth,
                           (ScreenCanvas->Width >> DetailShiftX) * VirtualHeight);
    R_BuildViewAngleMaps(fieldOfViewFine);
    WeaponSpriteScale = CenterXFrac / (VirtualWidth / 2);
    WeaponSpriteYScale = FixedProduct(WeaponSpriteScale, YAspect);
    WeaponSpriteInvScale = FixDivide(FixedOne, WeaponSpriteScale);
    DistScale.resize(ViewColumns);
    for (int x = 0; x < ViewColumns; ++x) DistScale[x] = FixDivide(FixedOne, Abs(Cosine(XToViewAngle[x])));
    YSlope.resize(ViewRows);
    // The horizon may stay where it was although the rows or focal length changed, so the stored
    // value is dropped to force YSlope to be computed again.
    SlopeHorizon.reset();
}

void R_PlaceHorizon(std::int32_t pitch) {
    constexpr WideFixed FarthestShift = Units(16384);
    const auto index = static_cast<int>((std::int64_t{Angle90} - pitch) >> FineAngleShift);
    // The limit keeps a steep pitch, whose tangent is huge, from overflowing the FixedPoint that
    // CenterYFrac is narrowed to.
    const WideFixed shift = std::clamp(WideProduct(FocalLengthY, ClampedTangent(index)), -FarthestShift, FarthestShift);
    CenterYFrac = static_cast<FixedPoint>(Units(ViewRows) / 2 + shift);
    CenterY = WholeUnits(CenterYFrac);
    if (SlopeHorizon == CenterYFrac) return;
    SlopeHorizon = CenterYFrac;
    for (int row = 0; row < ViewRows; ++row) {
        // Distances are taken at the middle of each row, hence the half unit. A row centred
        // exactly on the horizon divides by zero, which WideQuotient turns into FixedMax.
        YSlope[row] = WideQuotient(FocalLengthY, Abs(Units(row) + FixedOne / 2 - CenterYFrac));
    }
}

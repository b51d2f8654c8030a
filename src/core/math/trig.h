// The trigonometric tables that the simulation and the renderer share. They are ready when main begins.
#pragma once

#include <array>
#include <span>

#include "core/math/angle.h"
#include "core/math/fixed.h"

inline constexpr int FineQuarterTurn = FineAngles / 4;
inline constexpr int SlopeSteps = 2048;

// By fine angle, with a further quarter turn so that the cosines can share it.
extern const std::array<FixedPoint, FineAngles + FineQuarterTurn> SineTable;
inline constexpr std::span<const FixedPoint, FineAngles> CosineTable{SineTable.data() + FineQuarterTurn, FineAngles};

// From -90 to +90 degrees; entry FineQuarterTurn is the first step above 0.
extern const std::array<FixedPoint, FineAngles / 2> TangentTable;

// The angle whose tangent is index / SlopeSteps.
extern const std::array<BinaryAngle, SlopeSteps + 1> SlopeAngleTable;

inline FixedPoint Sine(BinaryAngle angle) { return SineTable[FineAngle(angle)]; }
inline FixedPoint Cosine(BinaryAngle angle) { return CosineTable[FineAngle(angle)]; }

// The TangentTable entry nearest to an index that may lie outside the table.
inline FixedPoint ClampedTangent(int index) {
    constexpr int Last = FineAngles / 2 - 1;
    return TangentTable[index < 0 ? 0 : (index > Last ? Last : index)];
}

// The rise per unit of distance along a pitch, which is positive downwards.
inline FixedPoint SlopeOfPitch(std::int32_t pitch) {
    return ClampedTangent(FineQuarterTurn - (pitch >> FineAngleShift));
}

// The index into SlopeAngleTable for the slope num / den.
int R_SlopeIndex(std::uint32_t num, std::uint32_t den);

// The direction from the first point to the second; 0 when they are the same.
BinaryAngle R_AngleBetweenPoints(FixedPoint x1, FixedPoint y1, FixedPoint x2, FixedPoint y2);

// The length of a vector, to the precision of the tables. The long form is for vectors of up to 46341 units, the
// diagonal of the largest map; the other saturates at FixedMax.
WideFixed R_LongVectorLength(FixedPoint dx, FixedPoint dy);
FixedPoint R_VectorLength(FixedPoint dx, FixedPoint dy);

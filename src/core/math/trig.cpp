#include "core/math/trig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/math/convert.h"

// Demos and network games depend on every entry, so the formulas must stay exactly as they are, quirks included.
namespace {

constexpr FixedPoint SineBias = 25;

template <class Entry, std::size_t Count, class Formula>
std::array<Entry, Count> Tabulate(Formula formula) {
    std::array<Entry, Count> table{};
    for (std::size_t i = 0; i < Count; ++i) table[i] = formula(static_cast<int>(i));
    return table;
}

// The middle of a fine angle's step.
double Radians(int fineAngle) { return (fineAngle + 0.5) * 2 * std::numbers::pi / FineAngles; }

FixedPoint SineEntry(int index) { return static_cast<FixedPoint>(std::sin(Radians(index)) * FixedOne) - SineBias; }

FixedPoint TangentEntry(int index) {
    return static_cast<FixedPoint>(std::tan(Radians(index - FineQuarterTurn)) * FixedOne);
}

BinaryAngle SlopeAngleEntry(int index) {
    constexpr double FullTurn = 6.28318530718;
    return static_cast<BinaryAngle>(std::atan2(index, SlopeSteps) / FullTurn * UINT32_MAX);
}

// The angle between a vector and the axis along which it is longer.
BinaryAngle AngleFromAxis(FixedPoint shorter, FixedPoint longer) {
    return SlopeAngleTable[R_SlopeIndex(shorter, longer)];
}

}  // namespace

const std::array<FixedPoint, FineAngles + FineQuarterTurn> SineTable =
    Tabulate<FixedPoint, FineAngles + FineQuarterTurn>(SineEntry);
const std::array<FixedPoint, FineAngles / 2> TangentTable = Tabulate<FixedPoint, FineAngles / 2>(TangentEntry);
const std::array<BinaryAngle, SlopeSteps + 1> SlopeAngleTable = Tabulate<BinaryAngle, SlopeSteps + 1>(SlopeAngleEntry);

int R_SlopeIndex(std::uint32_t num, std::uint32_t den) {
    constexpr std::uint32_t SmallestDivisor = 512;
    if (den < SmallestDivisor) return SlopeSteps;
    // In 64 bits, because num x 8 passes 32 bits once num reaches 8192 units.
    return static_cast<int>(std::min<std::uint64_t>((std::uint64_t{num} << 3) / (den >> 8), SlopeSteps));
}

BinaryAngle R_AngleBetweenPoints(FixedPoint x1, FixedPoint y1, FixedPoint x2, FixedPoint y2) {
    const FixedPoint dx = x2 - x1;
    const FixedPoint dy = y2 - y1;
    if (dx == 0 && dy == 0) return 0;

    const FixedPoint x = Abs(dx);
    const FixedPoint y = Abs(dy);
    if (y < x) {
        const BinaryAngle offset = AngleFromAxis(y, x);
        if (dx >= 0) return dy >= 0 ? offset : 0 - offset;
        return dy >= 0 ? Angle180 - 1 - offset : Angle180 + offset;
    }
    const BinaryAngle offset = AngleFromAxis(x, y);
    if (dy >= 0) return dx >= 0 ? Angle90 - 1 - offset : Angle90 + offset;
    return dx >= 0 ? Angle270 + offset : Angle270 - 1 - offset;
}

WideFixed R_LongVectorLength(FixedPoint dx, FixedPoint dy) {
    constexpr int SlopeShift = 5;  // from a fixed-point ratio to SlopeSteps
    const FixedPoint longer = std::max(Abs(dx), Abs(dy));
    const FixedPoint shorter = std::min(Abs(dx), Abs(dy));
    const int slope = std::clamp(FixDivide(shorter, longer) >> SlopeShift, 0, SlopeSteps);
    // Not by FixDivide, whose quotient saturates from 16384 units on.
    return std::int64_t{longer} * FixedOne / Cosine(SlopeAngleTable[slope]);
}

FixedPoint R_VectorLength(FixedPoint dx, FixedPoint dy) { return SaturateToInt(R_LongVectorLength(dx, dy)); }

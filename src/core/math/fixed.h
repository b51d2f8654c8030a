// 16.16 fixed-point numbers, in which all positions, heights and speeds are kept.
#pragma once

#include <cstdint>

using FixedPoint = std::int32_t;

inline constexpr int FractionBits = 16;
inline constexpr FixedPoint FixedOne = 1 << FractionBits;
inline constexpr FixedPoint FixedMax = INT32_MAX;
inline constexpr FixedPoint FixedMin = INT32_MIN;

// A whole number of map units.
constexpr FixedPoint Units(int units) { return units << FractionBits; }

// Rounds towards minus infinity.
constexpr int WholeUnits(FixedPoint value) { return value >> FractionBits; }

constexpr float FixedToFloat(FixedPoint value) { return static_cast<float>(value) / FixedOne; }

// The absolute value, which is right for FixedMin too.
constexpr std::uint32_t Magnitude(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return value < 0 ? 0U - bits : bits;
}

// The absolute value as a signed number. FixedMin wraps to itself, where std::abs would be undefined.
constexpr std::int32_t Abs(std::int32_t value) { return static_cast<std::int32_t>(Magnitude(value)); }

// For a position moved by an offset: at the end of what a FixedPoint holds it stops, rather than wrap to the far side.
constexpr FixedPoint SaturatingSum(FixedPoint a, FixedPoint b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return sum > FixedMax ? FixedMax : (sum < FixedMin ? FixedMin : static_cast<FixedPoint>(sum));
}

// A 16.16 number with room to spare, for the products and sums that outgrow FixedPoint: lengths across a large map,
// narrow fields of view, near objects on large screens.
using WideFixed = std::int64_t;

constexpr WideFixed WideProduct(WideFixed a, WideFixed b) { return a * b >> FractionBits; }

constexpr FixedPoint FixedProduct(FixedPoint a, FixedPoint b) { return static_cast<FixedPoint>(WideProduct(a, b)); }

// Truncates towards zero. A quotient of 16384.0 or more, and so a division by zero, saturates. The wide form is for a
// dividend or divisor that is a sum of wide products; FixDivide is the same division of two FixedPoints.
constexpr FixedPoint WideFixDivide(WideFixed a, WideFixed b) {
    constexpr int SaturationShift = 14;
    const auto magnitude = [](WideFixed value) {
        const auto bits = static_cast<std::uint64_t>(value);
        return value < 0 ? 0U - bits : bits;
    };
    if ((magnitude(a) >> SaturationShift) >= magnitude(b)) return (a ^ b) < 0 ? FixedMin : FixedMax;
    return static_cast<FixedPoint>(a * FixedOne / b);
}

constexpr FixedPoint FixDivide(FixedPoint a, FixedPoint b) { return WideFixDivide(a, b); }

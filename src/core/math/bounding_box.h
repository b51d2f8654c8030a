// An axis-aligned box on the map.
#pragma once

#include "core/math/fixed.h"

// Plain data, so that it can lie in level records. A new box is empty.
struct DBoundingBox {
    FixedPoint MaxY = FixedMin;
    FixedPoint MinY = FixedMax;
    FixedPoint MinX = FixedMax;
    FixedPoint MaxX = FixedMin;

    // The square that reaches `radius` from a point. Its sides stop at the largest coordinates rather than wrap.
    static constexpr DBoundingBox Around(FixedPoint x, FixedPoint y, FixedPoint radius) {
        return {.MaxY = SaturatingSum(y, radius),
                .MinY = SaturatingSum(y, -radius),
                .MinX = SaturatingSum(x, -radius),
                .MaxX = SaturatingSum(x, radius)};
    }

    constexpr void MakeEmpty() { *this = {}; }

    constexpr void Extend(FixedPoint x, FixedPoint y) {
        if (x < MinX) MinX = x;
        if (x > MaxX) MaxX = x;
        if (y < MinY) MinY = y;
        if (y > MaxY) MaxY = y;
    }

    constexpr DBoundingBox GrownBy(FixedPoint margin) const {
        return {.MaxY = SaturatingSum(MaxY, margin),
                .MinY = SaturatingSum(MinY, -margin),
                .MinX = SaturatingSum(MinX, -margin),
                .MaxX = SaturatingSum(MaxX, margin)};
    }

    // Boxes that only touch do not overlap.
    constexpr bool Overlaps(const DBoundingBox& other) const {
        return MaxX > other.MinX && MinX < other.MaxX && MaxY > other.MinY && MinY < other.MaxY;
    }

    friend constexpr bool operator==(const DBoundingBox&, const DBoundingBox&) = default;
};

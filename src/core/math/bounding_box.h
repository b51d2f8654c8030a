// An axis-aligned box on the map.
#pragma once

#include "core/math/fixed.h"

// Plain data, so that it can lie in level records. A new box is empty.
struct DBoundingBox {
    FixedPoint MaxY = FixedMin;
    FixedPoint MinY = FixedMax;
    FixedPoint MinX = FixedMax;
    FixedPoint MaxX = FixedMin;

    // The square that reaches `radius` from a point.
    static constexpr DBoundingBox Around(FixedPoint x, FixedPoint y, FixedPoint radius) {
        return {.MaxY = y + radius, .MinY = y - radius, .MinX = x - radius, .MaxX = x + radius};
    }

    constexpr void MakeEmpty() { *this = {}; }

    constexpr void Extend(FixedPoint x, FixedPoint y) {
        if (x < MinX) MinX = x;
        if (x > MaxX) MaxX = x;
        if (y < MinY) MinY = y;
        if (y > MaxY) MaxY = y;
    }

    constexpr DBoundingBox GrownBy(FixedPoint margin) const {
        return {.MaxY = MaxY + margin, .MinY = MinY - margin, .MinX = MinX - margin, .MaxX = MaxX + margin};
    }

    // Boxes that only touch do not overlap.
    constexpr bool Overlaps(const DBoundingBox& other) const {
        return MaxX > other.MinX && MinX < other.MaxX && MaxY > other.MinY && MinY < other.MaxY;
    }

    friend constexpr bool operator==(const DBoundingBox&, const DBoundingBox&) = default;
};

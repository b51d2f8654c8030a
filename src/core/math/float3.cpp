/*
 * Computes directions and rotations from dot products and matrices that act on column vectors.
 * VM_RotateAboutAxis builds on several of the others: a perpendicular and a cross product complete
 * a frame around the axis, and three matrices are multiplied into one. No state is kept between
 * calls.
 */
#include "core/math/float3.h"

#include <cmath>
#include <numbers>

#include "core/math/trig.h"

namespace {

Float3x3 FromRows(Float3 a, Float3 b, Float3 c) { return {{{a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z}}}; }
Float3x3 FromColumns(Float3 a, Float3 b, Float3 c) { return {{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}}}; }

Float3 Transform(const Float3x3& matrix, Float3 point) {
    const auto row = [&](int i) { return VM_Dot({matrix[i][0], matrix[i][1], matrix[i][2]}, point); };
    return {row(0), row(1), row(2)};
}

}  // namespace

float VM_Length(Float3 v) { return std::sqrt(VM_Dot(v, v)); }

float VM_NormalizeInPlace(Float3& v) {
    const float length = VM_Length(v);
    // Dividing by a zero length would fill the vector with NaN.
    if (length != 0) v = v * (1 / length);
    return length;
}

Float3 VM_DirectionFromAngles(BinaryAngle yaw, std::int32_t pitch) {
    // The horizontal part alone has a length of about one, so a slope as height makes the whole
    // longer.
    Float3 direction{FixedToFloat(Cosine(yaw)), FixedToFloat(Sine(yaw)), FixedToFloat(SlopeOfPitch(pitch))};
    VM_NormalizeInPlace(direction);
    return direction;
}

Float3 VM_ProjectOntoPlane(Float3 point, Float3 normal) {
    const float inverse = 1 / VM_Dot(normal, normal);
    return point - normal * inverse * (VM_Dot(point, normal) * inverse);
}

Float3 VM_AnyPerpendicular(Float3 v) {
    constexpr std::array<Float3, 3> Axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Float3 leastAligned = Axes[0];
    float smallest = 1;
    for (const Float3 axis : Axes) {
        const float component = std::abs(VM_Dot(v, axis));
        // The smallest component of a unit vector is at most about 0.577, so the axis chosen is
        // never parallel to v and its projection keeps some length. Ties keep the earlier axis:
        // (0, 0, 1) gives (1, 0, 0).
        if (component < smallest) {
            smallest = component;
            leastAligned = axis;
        }
    }
    Float3 perpendicular = VM_ProjectOntoPlane(leastAligned, v);
    VM_NormalizeInPlace(perpendicular);
    return perpendicular;
}

Float3x3 VM_MatrixProduct3(const Float3x3& a, const Float3x3& b) {
    Float3x3 product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            product[row][column] = a[row][0] * b[0][column] + a[row][1] * b[1][column] + a[row][2] * b[2][column];
        }
    }
    return product;
}

// Goes into a frame whose third axis is the given one, turns about that, and comes back.
Float3 VM_RotateAboutAxis(Float3 axis, Float3 point, float degrees) {
    const Float3 right = VM_AnyPerpendicular(axis);
    // The order of the operands makes the turn anticlockwise. For the axis (0, 0, 1), right is (1,
    // 0, 0) and up is (0, -1, 0), and 90 degrees take (1, 0, 0) to (0, 1, 0).
    const Float3 up = VM_Cross(right, axis);
    const double radians = degrees * std::numbers::pi / 180;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    const Float3x3 turn = FromRows({cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1});
    // The frame's vectors are perpendicular unit vectors, so the matrix with them as rows is the
    // inverse of this one with them as columns.
    const Float3x3 turnAndReturn = VM_MatrixProduct3(FromColumns(right, up, axis), turn);
    return Transform(VM_MatrixProduct3(turnAndReturn, FromRows(right, up, axis)), point);
}

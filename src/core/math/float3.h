// Floating-point vectors in map units, for the effects that need true directions in space.
#pragma once

#include <array>

#include "core/math/angle.h"
#include "core/math/fixed.h"

struct Float3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

// Row by row.
using Float3x3 = std::array<std::array<float, 3>, 3>;

constexpr Float3 operator+(Float3 a, Float3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Float3 operator-(Float3 a, Float3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Float3 operator*(Float3 v, float scale) { return {v.x * scale, v.y * scale, v.z * scale}; }

// The position of an actor, or of anything else with fixed-point x, y and z.
template <class Placed>
constexpr Float3 VM_ActorPosition(const Placed& actor) {
    return {FixedToFloat(actor.x), FixedToFloat(actor.y), FixedToFloat(actor.z)};
}

constexpr Float3 VM_AddScaled(Float3 a, Float3 b, float scale) { return a + b * scale; }
constexpr float VM_Dot(Float3 a, Float3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Float3 VM_Cross(Float3 a, Float3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float VM_Length(Float3 v);

// Returns the length that the vector had; a zero vector stays as it is.
float VM_NormalizeInPlace(Float3& v);

// The unit vector along a view. The pitch is positive downwards.
Float3 VM_DirectionFromAngles(BinaryAngle yaw, std::int32_t pitch);

Float3 VM_ProjectOntoPlane(Float3 point, Float3 normal);

// A unit vector at right angles to the unit vector v.
Float3 VM_AnyPerpendicular(Float3 v);

Float3x3 VM_MatrixProduct3(const Float3x3& a, const Float3x3& b);

// Turns the point anticlockwise about a unit vector through the origin.
Float3 VM_RotateAboutAxis(Float3 axis, Float3 point, float degrees);

// Points, directions and placements in the space where models are built: x forward, y to the left, z up.
#pragma once

#include <cmath>
#include <numbers>

namespace content {

inline float Sine(float degrees) { return std::sin(degrees * (std::numbers::pi_v<float> / 180)); }
inline float Cosine(float degrees) { return Sine(degrees + 90); }

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }

    [[nodiscard]] constexpr float Dot(Vec3 b) const { return x * b.x + y * b.y + z * b.z; }
    [[nodiscard]] constexpr Vec3 Cross(Vec3 b) const {
        return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
    }
    [[nodiscard]] float Length() const { return std::sqrt(Dot(*this)); }
    [[nodiscard]] Vec3 Unit() const { return *this * (1 / Length()); }
};

constexpr Vec3 Between(Vec3 from, Vec3 to, float share) { return from + (to - from) * share; }

// A point on a level circle around the z axis.
inline Vec3 Around(float degrees, float radius, float z = 0) {
    return {radius * Cosine(degrees), radius * Sine(degrees), z};
}

// Where a local origin and its three axes lie in the space around them.
struct Placement {
    Vec3 origin;
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};

    [[nodiscard]] constexpr Vec3 Direction(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    [[nodiscard]] constexpr Vec3 Point(Vec3 local) const { return origin + Direction(local); }

    // `inner`, which is given in this placement's terms, in the terms of the space around.
    constexpr Placement operator*(const Placement& inner) const {
        return {Point(inner.origin), Direction(inner.x), Direction(inner.y), Direction(inner.z)};
    }

    [[nodiscard]] constexpr Placement Inverse() const {
        const float scale = 1 / x.Dot(y.Cross(z));
        const Vec3 a = y.Cross(z) * scale, b = z.Cross(x) * scale, c = x.Cross(y) * scale;
        Placement inverse{{}, {a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
        inverse.origin = inverse.Direction(origin) * -1;
        return inverse;
    }
};

constexpr Placement Scaling(Vec3 by) { return {{}, {by.x, 0, 0}, {0, by.y, 0}, {0, 0, by.z}}; }

// Turns forward towards the left.
inline Placement Yaw(float degrees) { return {{}, Around(degrees, 1), Around(degrees + 90, 1), {0, 0, 1}}; }

// Tips the top forward.
inline Placement Pitch(float degrees) {
    return {{}, {Cosine(degrees), 0, -Sine(degrees)}, {0, 1, 0}, {Sine(degrees), 0, Cosine(degrees)}};
}

// Tips the top to the right.
inline Placement Roll(float degrees) {
    return {{}, {1, 0, 0}, {0, Cosine(degrees), Sine(degrees)}, {0, -Sine(degrees), Cosine(degrees)}};
}

}  // namespace content

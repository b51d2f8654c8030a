/*
 * Draws models by casting a ray through each sample of the picture and lighting what it meets.
 * `Photograph` first adds the solids one by one, keeping the nearest surface per sample, and only
 * then develops the colours, because `Openness` compares the finished depths of neighbouring
 * samples. Each solid is met in its own local space, where its shape is simple, and the result is
 * carried back to view space. `Framing` measures a model without perspective and returns a camera
 * whose picture holds it.
 */
#include "content/kit/studio.h"

#include <algorithm>
#include <optional>

#include "content/kit/noise.h"

// Everything here is in view space: x to the right, y down, z away from the camera.

namespace content {
namespace {

constexpr int Samples = 3;  // along each edge of a pixel
// Also the depth that stands for having met nothing.
constexpr float Far = 1000;
constexpr float NearPlane = 1;

// `along` need not have length 1. A depth counts multiples of it, so it stays the same when both
// parts of the ray are taken into another space.
struct Ray {
    Vec3 from;
    Vec3 along;

    [[nodiscard]] Vec3 At(float depth) const { return from + along * depth; }
};

struct Hit {
    float depth = Far;
    Vec3 normal;
};

// The nearer root of a t^2 + 2 b t + c, or the farther one when a is negative.
std::optional<float> Entry(float a, float b, float c) {
    // As `b` is half the usual coefficient, the factors 4 and 2 drop out. For t^2 - 10 t + 24, `b`
    // is -5, the discriminant is 1 and the result is 4.
    const float discriminant = b * b - a * c;
    if (discriminant < 0 || a == 0) return {};
    return (-b - std::sqrt(discriminant)) / a;
}

Hit HitBall(const Ray& ray) {
    const auto depth = Entry(ray.along.Dot(ray.along), ray.from.Dot(ray.along), ray.from.Dot(ray.from) - 1);
    // On a ball of radius 1 around the origin, a surface point is its own normal.
    return depth ? Hit{*depth, ray.At(*depth)} : Hit{};
}

Hit HitBlock(const Ray& ray) {
    // The block reaches from -1 to 1 on each axis. The ray is inside between its latest entry and
    // its earliest exit; if the exit comes first, it misses.
    Hit hit{-Far};
    float exit = Far;
    for (const Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        const float start = ray.from.Dot(axis), step = ray.along.Dot(axis);
        // The side that the ray enters by. Multiplying by it mirrors the axis so that one formula
        // serves both directions: from -3 with a step of 1, the entry is at 2 and the exit at 4.
        const float face = step > 0 ? -1 : 1;
        // A ray parallel to the faces would divide by zero. The tiny speed pushes its entry and
        // exit far away instead, which rules the ray out if it runs beside the block.
        const float speed = std::max(std::abs(step), 1e-9f);
        if (const float entry = (face * start - 1) / speed; entry > hit.depth) hit = {entry, axis * face};
        exit = std::min(exit, (face * start + 1) / speed);
    }
    if (hit.depth >= exit) return {};
    // Leaning the normal outwards near the edges makes them catch the light as if bevelled.
    const auto lean = [](float at) { return std::abs(at) > 0.8f ? at * 0.5f : 0; };
    const Vec3 point = ray.At(hit.depth);
    return {hit.depth, hit.normal + Vec3{lean(point.x), lean(point.y), lean(point.z)}};
}

Hit HitCone(const Ray& ray, const Solid& cone) {
    const float slope = (cone.topRadius - cone.bottomRadius) / 2;
    const auto radiusAt = [&](float z) { return cone.bottomRadius + slope * (z + 1); };
    if (ray.along.z != 0) {
        // The flat end that the ray reaches first. If it passes through that disc, the disc hides
        // the curved side, so this test comes first.
        const float end = ray.along.z > 0 ? -1 : 1;
        const float depth = (end - ray.from.z) / ray.along.z;
        const Vec3 point = ray.At(depth);
        if (point.x * point.x + point.y * point.y <= radiusAt(end) * radiusAt(end)) return {depth, {0, 0, end}};
    }
    const auto [from, along] = ray;
    // The radius at the ray's start, and its change per unit of depth. The equation below sets the
    // ray's distance from the axis equal to the cone's radius at the same depth.
    const float radius = radiusAt(from.z), growth = slope * along.z;
    const auto depth = Entry(along.x * along.x + along.y * along.y - growth * growth,
                             from.x * along.x + from.y * along.y - radius * growth,
                             from.x * from.x + from.y * from.y - radius * radius);
    if (!depth || std::abs(ray.At(*depth).z) > 1) return {};
    const Vec3 point = ray.At(*depth);
    // The normal tilts up when the cone narrows upwards. The small addition keeps it from being
    // zero at a tip, where it could not be brought to length 1.
    return {*depth, {point.x, point.y, -slope * radiusAt(point.z) + 1e-6f}};
}

Hit HitSolid(const Ray& ray, const Solid& solid) {
    switch (solid.form) {
        case Form::Ball: return HitBall(ray);
        case Form::Block: return HitBlock(ray);
        case Form::Cone: return HitCone(ray, solid);
    }
    return {};
}

Placement WorldToView(const Camera& camera) {
    // At bearing 0 the camera looks against the model's forward axis, with the model's left on the
    // right of the picture. The product places the camera in the world, so its inverse takes the
    // world into view.
    const Placement level{{}, {0, 1, 0}, {0, 0, -1}, {-1, 0, 0}};
    return (Yaw(camera.bearing) * Pitch(-camera.elevation) * level).Inverse();
}

// In pixels from the camera's centre.
struct Extent {
    // Starts inside out, so that the first corner sets all four sides.
    float left = Far, right = -Far, top = Far, bottom = -Far;

    void Include(const Placement& inView, float focalLength) {
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of `corner` choose a side on each axis: 5, binary 101, takes the second,
            // the first and the second.
            Vec3 point = inView.Point({Sides[corner & 1], Sides[corner >> 1 & 1], Sides[corner >> 2]});
            // A focal length of 0 means no perspective. The limit on depth keeps a corner behind
            // the camera from dividing by zero or changing sides.
            if (focalLength > 0) point = point * (focalLength / std::max(point.z, NearPlane));
            left = std::min(left, point.x);
            right = std::max(right, point.x);
            top = std::min(top, point.y);
            bottom = std::max(bottom, point.y);
        }
    }
};

Color Lit(const Material& material, Color color, Vec3 normal, float openness) {
    static const Vec3 Key = Vec3{-0.5f, -0.62f, -0.6f}.Unit();
    static const Vec3 Rim = Vec3{0.9f, 0.15f, 0.1f}.Unit();
    // Halfway between the key light and the viewer: a normal pointing this way reflects the light
    // straight into the camera.
    static const Vec3 Glint = (Key + Vec3{0, 0, -1}).Unit();
    constexpr Color KeyLight{1.05f, 1.0f, 0.9f}, RimLight{0.22f, 0.42f, 0.44f}, Ambient{0.3f, 0.32f, 0.36f};

    const auto facing = [&](Vec3 light) { return std::max(normal.Dot(light), 0.0f); };
    const Color light = Ambient + KeyLight * facing(Key) + RimLight * (facing(Rim) * facing(Rim));
    const Color glint = Mix(color, KeyLight, 0.55f) * (material.shine * std::pow(facing(Glint), 22.0f));
    const Color ownLight = Mix(material.blotches, material.color, SmoothStep(0.25f, 0.95f, -normal.z));
    // Openness darkens only the reflected light; a glowing material's own light is mixed in at
    // full strength.
    return Mix((color * light + glint) * openness, ownLight, material.glow);
}

// What each sample of the picture sees, and then its colour.
class Exposure {
public:
    explicit Exposure(const Camera& view)
        : camera(view), columns(view.width * Samples), rows(view.height * Samples), seen(columns * rows) {}

    void Add(const Solid& solid, int seed) {
        const Placement inView = WorldToView(camera) * solid.placement;
        // Needs a placement that can be inverted, so no axis of a solid may have length 0.
        const Placement toLocal = inView.Inverse();
        const Vec3 size{inView.x.Length(), inView.y.Length(), inView.z.Length()};
        Extent extent;
        extent.Include(inView, camera.focalLength);
        const auto sample = [](float pixel, int end) { return std::clamp(static_cast<int>(pixel * Samples), 0, end); };
        const int left = sample(camera.centreX + extent.left, columns);
        const int right = sample(camera.centreX + extent.right + 1, columns);
        const int bottom = sample(camera.centreY + extent.bottom + 1, rows);
        // Rays start level with the solid, which keeps the arithmetic precise for small ones.
        const float start = inView.origin.z;
        for (int y = sample(camera.centreY + extent.top, rows); y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Ray ray = RayThrough(x, y);
                const Ray local{toLocal.Point(ray.At(start)), toLocal.Direction(ray.along)};
                const Hit hit = HitSolid(local, solid);
                // Rays in view advance by 1 in z per unit of depth, so this sum is the z in view
                // and can be compared between solids.
                const float depth = start + hit.depth;
                Seen& place = seen[y * columns + x];
                // At equal depths the solid added first stays.
                if (hit.depth == Far || depth >= place.depth) continue;
                if (camera.focalLength > 0 && depth < NearPlane) continue;
                // Normals go back through the transposed inverse, which keeps them at right angles
                // to the surface when a solid is stretched unevenly. `Develop` restores their
                // length.
                const Vec3 normal{toLocal.x.Dot(hit.normal), toLocal.y.Dot(hit.normal), toLocal.z.Dot(hit.normal)};
                // The local point at the solid's real size but without its rotation or position.
                // The seed shifts solids of the same shape to different blotches.
                const Vec3 grain = Scaling(size).Point(local.At(hit.depth)) + Vec3{static_cast<float>(seed) * 7.3f};
                // Keeps a pointer into the model, which must therefore outlive the exposure.
                place = {depth, normal, grain, &solid.material};
            }
        }
    }

    [[nodiscard]] Image Develop() const {
        Image image(columns, rows);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const Seen& place = seen[y * columns + x];
                if (!place.material) continue;
                image.At(x, y) = {Lit(*place.material, Surface(place), place.normal.Unit(), Openness(x, y)), 1};
            }
        }
        return image.Reduced(Samples);
    }

private:
    struct Seen {
        float depth = Far;
        Vec3 normal;
        Vec3 grain;  // a place that stays with the solid when it moves, so that its blotches do
        const Material* material = nullptr;
    };

    [[nodiscard]] Ray RayThrough(int column, int row) const {
        // Aims at the middle of the sample: column 0 looks through 0.5 / 3 of a pixel from the
        // left edge.
        const float x = (static_cast<float>(column) + 0.5f) / Samples - camera.centreX;
        const float y = (static_cast<float>(row) + 0.5f) / Samples - camera.centreY;
        if (camera.focalLength == 0) return {{x, y, 0}, {0, 0, 1}};
        return {{}, {x / camera.focalLength, y / camera.focalLength, 1}};
    }

    [[nodiscard]] float PixelsPerUnit(float depth) const {
        return camera.focalLength > 0 ? camera.focalLength / depth : 1;
    }

    [[nodiscard]] Color Surface(const Seen& place) const {
        const Vec3 at = place.grain * (camera.focalLength > 0 ? 1.3f : 0.3f);
        const float coarse = SolidNoise(at.x, at.y, at.z), fine = SolidNoise(at.x * 3, at.y * 3, at.z * 3);
        const float share = SmoothStep(0.5f, 0.75f, 0.7f * coarse + 0.3f * fine);
        return Mix(place.material->color, place.material->blotches, share) * (0.92f + 0.16f * fine);
    }

    // Less where nearer solids crowd the sample, above all from the side of the key light.
    [[nodiscard]] float Openness(int x, int y) const {
        // Offsets in samples, not pixels.
        constexpr int Probes[][2] = {{-3, -4}, {-5, -7}, {0, -9}, {-8, -2}, {4, -3}, {5, 2}, {-4, 3}, {1, 5}};
        const float depth = seen[y * columns + x].depth;
        const float scale = PixelsPerUnit(depth);
        float openness = 1;
        for (const auto& [right, down] : Probes) {
            if (x + right < 0 || x + right >= columns || y + down < 0 || y + down >= rows) continue;
            // Measured in pixels, so the shading does not depend on the model's scale. An empty
            // neighbour lies at `Far` and takes nothing away.
            const float nearer = (depth - seen[(y + down) * columns + x + right].depth) * scale;
            // Eight probes at 0.09 leave at least 0.28.
            openness -= 0.09f * SmoothStep(1.5f, 5, nearer);
        }
        return openness;
    }

    Camera camera;
    int columns;
    int rows;
    // Declared after `columns` and `rows`, because members are initialised in this order and its
    // size comes from them.
    std::vector<Seen> seen;
};

}  // namespace

Image Photograph(const Model& model, const Camera& camera) {
    Exposure exposure(camera);
    int seed = 0;
    // The seed is the solid's place in the model, so inserting a solid changes the blotches of
    // those after it.
    for (const Solid& solid : model) exposure.Add(solid, seed++);
    return exposure.Develop();
}

Camera Framing(const Model& model, float bearing, float elevation) {
    Camera camera{.bearing = bearing, .elevation = elevation};
    // Starts at the origin, not inside out, so the origin is in the picture even for an empty
    // model.
    Extent extent{0, 0, 0, 0};
    for (const Solid& solid : model) extent.Include(WorldToView(camera) * solid.placement, 0);
    // Leaves a margin of at least a pixel: for an extent from -4.3 to 5.2 the centre is 6 and the
    // width 13, so the model covers 1.7 to 11.2.
    camera.centreX = std::ceil(-extent.left) + 1;
    camera.centreY = std::ceil(-extent.top) + 1;
    camera.width = static_cast<int>(camera.centreX + extent.right) + 2;
    camera.height = static_cast<int>(camera.centreY + extent.bottom) + 2;
    return camera;
}

}  // namespace content

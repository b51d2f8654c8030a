/*
 * Builds models by appending balls, blocks and cones, each placed relative to the sculptor's own
 * placement. The richer shapes are made from these few: rods, limbs, drums and curves go through
 * Cone, and rings and cogs are put together from rods, drums and blocks.
 */
#include "content/kit/model.h"

#include <algorithm>

namespace content {

void Sculptor::Ball(Vec3 centre, float radius, const Material& material) const {
    Egg(centre, {radius, radius, radius}, material);
}

void Sculptor::Egg(Vec3 centre, Vec3 radii, const Material& material) const {
    // Moved first and stretched second; the other way round, the centre would be scaled too.
    model->push_back({Form::Ball, At(centre).Stretched(radii).placement, material});
}

void Sculptor::Block(Vec3 centre, Vec3 halfSize, const Material& material) const {
    model->push_back({Form::Block, At(centre).Stretched(halfSize).placement, material});
}

// Needs two different ends and at least one radius above zero, since the radii are divided by the
// larger one. Radii of 2 and 1 give a solid of half-width 2 with end radii of 1 and 0.5, which
// keeps it within its cube.
void Sculptor::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Material& material) const {
    const Vec3 axis = (to - from) * 0.5f;
    const float radius = std::max(fromRadius, toRadius);
    // Any direction will do that is not nearly parallel to the axis, or the cross product below
    // would vanish.
    const Vec3 aside = std::abs(axis.Unit().z) < 0.9f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    const Vec3 x = aside.Cross(axis).Unit() * radius;
    const Placement cone{from + axis, x, axis.Unit().Cross(x), axis};
    model->push_back({Form::Cone, placement * cone, material, fromRadius / radius, toRadius / radius});
}

void Sculptor::Rod(Vec3 from, Vec3 to, float radius, const Material& material) const {
    Cone(from, to, radius, radius, material);
}

void Sculptor::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Material& material) const {
    Cone(from, to, fromRadius, toRadius, material);
    Ball(from, fromRadius, material);
    Ball(to, toRadius, material);
}

void Sculptor::Curve(Vec3 from, Vec3 via, Vec3 to, float fromRadius, float toRadius, const Material& material) const {
    constexpr int Pieces = 6;
    // A quadratic curve: halfway along, the point is a quarter `from`, half `via` and a quarter
    // `to`, so it bends towards `via` without generally reaching it.
    const auto point = [&](float t) { return Between(Between(from, via, t), Between(via, to, t), t); };
    const auto radius = [&](float t) { return fromRadius + (toRadius - fromRadius) * t; };
    for (int piece = 0; piece < Pieces; ++piece) {
        const float start = static_cast<float>(piece) / Pieces, end = start + 1.0f / Pieces;
        // The balls round off the joints between pieces. None is placed at `to`, so that end stays
        // flat.
        Ball(point(start), radius(start), material);
        Cone(point(start), point(end), radius(start), radius(end), material);
    }
}

void Sculptor::Drum(float bottom, float top, float radius, const Material& material) const {
    Taper(bottom, top, radius, radius, material);
}

void Sculptor::Taper(float bottom, float top, float bottomRadius, float topRadius, const Material& material) const {
    Cone({0, 0, bottom}, {0, 0, top}, bottomRadius, topRadius, material);
}

void Sculptor::Ring(float z, float radius, float thickness, const Material& material) const {
    constexpr int Pieces = 16;
    for (int piece = 0; piece < Pieces; ++piece) {
        // Each rod reaches 2 degrees past its share at both ends, so neighbours overlap and leave
        // no notches. Piece 1 runs from 20.5 to 47 degrees instead of 22.5 to 45.
        Rod(Around(Spread(piece, Pieces) - 2, radius, z), Around(Spread(piece + 1, Pieces) + 2, radius, z), thickness,
            material);
    }
}

void Sculptor::Studs(float z, float radius, int count, float size, const Material& material) const {
    for (int stud = 0; stud < count; ++stud) Ball(Around(Spread(stud, count), radius, z), size, material);
}

void Sculptor::Cog(float z, float radius, float halfThickness, const Material& material) const {
    constexpr int Teeth = 12, Spokes = 4;
    const Sculptor wheel = At({0, 0, z});
    wheel.Drum(-halfThickness * 1.4f, halfThickness * 1.4f, radius * 0.22f, material);
    // The stretch along z turns the ring's thickness of 0.14 into exactly halfThickness. Across,
    // the ring covers about 0.6 to 0.88 of the radius.
    wheel.Stretched({radius, radius, halfThickness / 0.14f}).Ring(0, 0.74f, 0.14f, material);
    for (int tooth = 0; tooth < Teeth; ++tooth) {
        const Sculptor turned = wheel.Yawed(Spread(tooth, Teeth)).Stretched({radius, radius, halfThickness});
        // Teeth reach from 0.8 to 1 of the radius, so they are rooted in the ring.
        turned.Block({0.9f, 0, 0}, {0.1f, 0.11f, 0.8f}, material);
        // Every third tooth gets a spoke from 0.1 to 0.7 of the radius, which ends inside the hub
        // and the ring. The number of teeth must stay a multiple of the number of spokes.
        if (tooth % (Teeth / Spokes) == 0) turned.Block({0.4f, 0, 0}, {0.3f, 0.08f, 0.6f}, material);
    }
}

// The other model must not be the one being built, because appending to it could move the solids
// during the loop.
void Sculptor::Add(const Model& other) const {
    for (Solid solid : other) {
        solid.placement = placement * solid.placement;
        model->push_back(solid);
    }
}

}  // namespace content

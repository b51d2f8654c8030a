// Models made of simple solids, and the tool that puts them together.
#pragma once

#include <array>
#include <vector>

#include "content/kit/color.h"
#include "content/kit/space.h"

namespace content {

struct Material {
    Color color;
    Color blotches = color;  // shows through in patches: patina, rust, spots
    float shine = 0;         // 0 matt, 1 polished
    float glow = 0;          // the share of its colour that it gives off by itself
};

// Each fills the cube from -1 to 1 of its own placement. A cone stands along z.
enum class Form { Ball, Block, Cone };

struct Solid {
    Form form;
    Placement placement;
    Material material;
    float bottomRadius = 1;  // of a cone
    float topRadius = 1;
};

using Model = std::vector<Solid>;

// For the things that come in pairs: left, then right.
constexpr std::array<float, 2> Sides = {1, -1};

// Adds solids to a model. A moved or turned copy works on the same model, so a limb is built in its own terms.
class Sculptor {
public:
    explicit Sculptor(Model& target, const Placement& where = {}) : model(&target), placement(where) {}

    [[nodiscard]] Sculptor Placed(const Placement& inner) const { return Sculptor(*model, placement * inner); }
    [[nodiscard]] Sculptor At(Vec3 offset) const { return Placed({offset}); }
    [[nodiscard]] Sculptor Yawed(float degrees) const { return Placed(Yaw(degrees)); }
    [[nodiscard]] Sculptor Pitched(float degrees) const { return Placed(Pitch(degrees)); }
    [[nodiscard]] Sculptor Rolled(float degrees) const { return Placed(Roll(degrees)); }
    [[nodiscard]] Sculptor Scaled(float by) const { return Placed(Scaling({by, by, by})); }
    [[nodiscard]] Sculptor Stretched(Vec3 by) const { return Placed(Scaling(by)); }

    // The left half as written; the right half mirrored.
    [[nodiscard]] Sculptor OnSide(float side) const { return Stretched({1, side, 1}); }

    // With z pointing forward, for wheels, dials and muzzles.
    [[nodiscard]] Sculptor Facing(Vec3 offset) const { return At(offset).Pitched(90); }

    void Ball(Vec3 centre, float radius, const Material& material) const;
    void Egg(Vec3 centre, Vec3 radii, const Material& material) const;
    void Block(Vec3 centre, Vec3 halfSize, const Material& material) const;
    void Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Material& material) const;
    void Rod(Vec3 from, Vec3 to, float radius, const Material& material) const;
    void Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Material& material) const;  // round ends

    // A tapering limb that bends towards `via`.
    void Curve(Vec3 from, Vec3 via, Vec3 to, float fromRadius, float toRadius, const Material& material) const;

    // These lie level, around the z axis.
    void Drum(float bottom, float top, float radius, const Material& material) const;
    void Taper(float bottom, float top, float bottomRadius, float topRadius, const Material& material) const;
    void Ring(float z, float radius, float thickness, const Material& material) const;
    void Studs(float z, float radius, int count, float size, const Material& material) const;
    void Cog(float z, float radius, float halfThickness, const Material& material) const;

    void Add(const Model& other) const;

private:
    Model* model;
    Placement placement;
};

// The angle of the `index`th of `count` things spread evenly around a circle.
constexpr float Spread(int index, int count) { return 360 * static_cast<float>(index) / static_cast<float>(count); }

}  // namespace content

/*
 * Models flames, flashes, arcs, explosions and sprays as clusters of simple solids. Blaze::At
 * turns a heat into a glowing material, and most of the shapes use it to put hot colours at the
 * core and cooler ones at the rim. Directions and sizes are derived from an index and a seed:
 * another seed gives another flicker of the same fire, while Explosion and Spray use fixed seeds
 * so that their parts can be followed as age advances from 0 to 1.
 */
#include "content/art/sprites/fire.h"

#include "content/kit/noise.h"

namespace content {
namespace {

Vec3 AnyDirection(int index, int seed) {
    return Vec3{SignedChance(index, seed, 1), SignedChance(index, seed, 2), SignedChance(index, seed, 3)}.Unit();
}

}  // namespace

// Heat runs through smoke at 0, edge at 0.35, body at 0.7 and core at 1; callers also pass values
// a little outside that range. The second colour is 0.18 cooler, which mottles the surface. Even
// smoke comes out with full glow.
Material Blaze::At(float heat) const {
    const auto color = [&](float at) {
        return Mix(Mix(Mix(smoke, edge, SmoothStep(0, 0.35f, at)), body, SmoothStep(0.35f, 0.7f, at)), core,
                   SmoothStep(0.7f, 1, at));
    };
    return {color(heat), color(heat - 0.18f), 0, 1};
}

void Fireball(const Sculptor& s, float radius, const Blaze& blaze, int seed) {
    s.Ball({radius * 0.5f, 0, 0}, radius * 0.55f, blaze.At(1));
    s.Ball({}, radius * 0.78f, blaze.At(0.8f));
    for (int tongue = 0; tongue < 14; ++tongue) {
        // Just the sideways and vertical parts of the tip are used, so the tongues fan out in a
        // flat fringe behind the ball and show around its outline from the front.
        const Vec3 tip = AnyDirection(tongue, seed) * (radius * 1.35f);
        s.Cone({-radius * 0.5f, 0, 0}, {-radius * 0.5f, tip.y, tip.z}, radius * 0.6f, 0.4f, blaze.At(0.55f));
    }
}

void Flame(const Sculptor& s, float radius, float height, const Blaze& blaze, int seed) {
    constexpr int Layers = 3;
    for (int tongue = 0; tongue < 4 * Layers; ++tongue) {
        // Tongues take turns in three layers at 0, 1/3 and 2/3. Inner ones are shorter, hotter and
        // further forward, since the tall outer ones would otherwise hide them.
        const float inner = static_cast<float>(tongue % Layers) / Layers;
        const float aside = radius * (0.75f - inner * 0.6f) * SignedChance(tongue, seed);
        const float tall = height * (1 - inner * 0.8f) * (0.6f + 0.4f * Chance(tongue, seed, 1));
        const float front = radius * inner * 1.2f;
        s.Curve({front, aside * 0.6f, radius * 0.4f}, {front, aside * 1.6f, tall * 0.55f}, {front, aside * 0.5f, tall},
                radius * (0.6f - inner * 0.3f), 0.2f, blaze.At(0.52f + inner * 0.7f));
    }
}

void Flash(const Sculptor& s, float radius, const Blaze& blaze, int seed) {
    constexpr int Layers = 4, Rays = 12 * Layers;
    s.Cone({}, {radius * 1.8f, 0, 0}, radius * 0.25f, 0.1f, blaze.At(0.9f));
    // The hotter rays are shorter and thicker, so that they show from before and from behind.
    for (int ray = 0; ray < Rays; ++ray) {
        const float inner = static_cast<float>(ray % Layers) / Layers;
        // Multiplying two chances makes short rays common and long ones rare, which gives a ragged
        // star. The factor lies between 0.45 and 1.15.
        const float length = radius * (1 - 0.8f * inner) * (0.45f + 0.7f * Chance(ray, seed) * Chance(ray, seed, 1));
        const Sculptor turned = s.Rolled(Spread(ray, Rays) + 20 * Chance(ray, seed, 2));
        turned.Egg({0, 0, length * 0.55f},
                   {radius * (0.03f + 0.5f * inner), length * (0.14f + 0.25f * inner), length * 0.75f},
                   blaze.At(0.52f + 0.8f * inner));
    }
}

void Arc(const Sculptor& s, Vec3 from, Vec3 to, float thickness, const Material& light, int seed) {
    constexpr int Kinks = 6;
    const float jitter = (to - from).Length() * 0.13f;
    Vec3 last = from;
    for (int kink = 1; kink <= Kinks; ++kink) {
        // The last kink gets no jitter, so the arc ends exactly at its target.
        const Vec3 next = Between(from, to, static_cast<float>(kink) / Kinks) +
                          AnyDirection(kink, seed) * (kink < Kinks ? jitter : 0);
        s.Rod(last, next, thickness, light);
        last = next;
    }
}

void Explosion(const Sculptor& s, float radius, float age, const Blaze& blaze) {
    constexpr int Puffs = 70, Sparks = 14;
    // The square root makes the blast grow quickly at first, from 0.4 of the radius at age 0 to
    // all of it at 1. Age must not be negative.
    const float reach = radius * (0.4f + 0.6f * std::sqrt(age));
    for (int puff = 0; puff < Puffs; ++puff) {
        // The square root spreads the puffs evenly over the disc; without it they would crowd in
        // the middle.
        const float out = std::sqrt(Chance(puff, 5));
        // The blast hollows out from the centre: at age 0.92 the puffs within about 0.63 of the
        // rim are gone.
        if (out < age * age * 0.75f) continue;
        const Vec3 across = Around(Chance(puff, 6) * 360, out * reach * 0.8f);
        const float size = reach * (0.2f + 0.14f * Chance(puff)) * (1 - 0.6f * age * age);
        // Puffs near the middle stand further forward and are hotter, and all of them rise as they
        // age.
        s.Ball({(1 - out) * reach, across.x, across.y + age * radius * 0.2f}, size,
               blaze.At(1.3f - 0.62f * out - 0.62f * age + 0.1f * SignedChance(puff, 7)));
    }
    for (int spark = 0; spark < Sparks; ++spark) {
        const Vec3 direction = AnyDirection(spark, 8);
        s.Rod(direction * (reach * 1.1f), direction * (reach * 1.25f), 0.6f, blaze.At(0.9f - 0.4f * age));
    }
}

void Spray(const Sculptor& s, float radius, float age, const Material& drops) {
    for (int drop = 0; drop < 16; ++drop) {
        const Vec3 place = AnyDirection(drop, 9) * (radius * (0.3f + age) * Chance(drop));
        // Drops fly outwards with age, sink by its square as falling things do, and shrink towards
        // a radius of 0.6.
        s.Ball(place - Vec3{0, 0, age * age * radius * 0.4f}, 0.6f + radius * 0.14f * (1 - age) * Chance(drop, 1),
               drops);
    }
}

}  // namespace content

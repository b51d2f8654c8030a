/*
 * Builds weapons and two kinds of ammunition by adding simple solids to the sculptor that is
 * passed in. Each gun takes its line from the x axis, and the small helpers for tubes, grips and
 * stocks are shared so that the guns keep the same proportions in the hand. Parts that move take a
 * number, such as the pump's travel or the barrels' turn, and the caller passes another value for
 * another frame. Nothing is remembered between calls, and placing, turning or stretching a whole
 * weapon is left to the sculptor it is given.
 */
#include "content/art/sprites/guns.h"

namespace content {
namespace {

// A tube along the barrel's line.
void Sleeve(const Sculptor& s, float from, float to, float radius, const Material& material) {
    s.Rod({from, 0, 0}, {to, 0, 0}, radius, material);
}

void Grip(const Sculptor& s) {
    s.Limb({-0.5f, 0, -1.5f}, {-2.2f, 0, -5.5f}, 1.1f, 1.4f, Wood);
    s.At({1.6f, 0, -2.6f}).Rolled(90).Ring(0, 1.3f, 0.25f, Brass);
}

void Stock(const Sculptor& s) {
    s.Stretched({1, 0.7f, 1}).Limb({-1, 0, -0.8f}, {-11, 0, -3.4f}, 1.4f, 2.6f, Wood);
    s.At({2, 0, -2.2f}).Rolled(90).Ring(0, 1.3f, 0.25f, Brass);
}

}  // namespace

void Revolver(const Sculptor& s) {
    Grip(s);
    s.Block({1.4f, 0, -0.3f}, {2.6f, 0.55f, 1.5f}, Brass);
    for (int chamber = 0; chamber < 6; ++chamber) {
        // Facing turns the drum's upright axis along x, so the six chambers run from x 0.4 to 3.3
        // and lie in a circle of radius 0.95 round a line just below the barrel.
        s.Facing({0.4f, 0, -0.5f}).At(Around(Spread(chamber, 6), 0.95f)).Drum(0, 2.9f, 0.68f, Tin);
    }
    s.Rod({3, 0, 0.4f}, {12, 0, 0.4f}, 0.72f, Steel);
    s.Rod({3, 0, -0.7f}, {9, 0, -0.7f}, 0.4f, Brass);
    s.Rod({11, 0, 0.4f}, {12.2f, 0, 0.4f}, 0.9f, Brass);
    s.Block({11.4f, 0, 1.5f}, {0.4f, 0.12f, 0.4f}, Copper);
    s.Limb({-1.1f, 0, 0.4f}, {-1.9f, 0, 1.4f}, 0.4f, 0.3f, Iron);
}

void Rifle(const Sculptor& s) {
    Stock(s);
    s.Limb({0, 0, -0.8f}, {13, 0, -0.8f}, 1.5f, 1.2f, Wood);
    Sleeve(s, 0, 21, 0.9f, Steel);
    Sleeve(s, 18, 21.2f, 1.3f, Brass);
}

void PumpGun(const Sculptor& s, float pumpDrawn) {
    Stock(s);
    s.Block({3, 0, -0.6f}, {4, 1.15f, 1.5f}, Brass);
    s.Block({3.5f, 0, -0.2f}, {1.8f, 1.2f, 0.5f}, Soot);
    Sleeve(s, 0, 23, 1.05f, Steel);
    s.Cone({21, 0, 0}, {26, 0, 0}, 1.1f, 2, Brass);
    s.Rod({6, 0, -1.8f}, {21, 0, -1.8f}, 0.7f, Iron);
    for (const float band : {8.0f, 19.5f}) Sleeve(s, band, band + 0.7f, 1.3f, Copper);
    // Only the wooden ribs move with the pump. At 0 the first rib is at x 12, and at 1 it is drawn
    // back by 4 to x 8.
    for (float rib = 12; rib < 18; rib += 1.2f) s.Egg({rib - 4 * pumpDrawn, 0, -1.7f}, {1, 1.8f, 1.5f}, Wood);
}

void DoubleBarrel(const Sculptor& s, float openDegrees) {
    Stock(s);
    s.Block({2.5f, 0, -0.6f}, {3, 2.1f, 1.2f}, Iron);
    // The hinge is at x 5.5, 2 below the barrels. Moving to the hinge, tilting and then going up 2
    // again makes them swing about that point, and at 0 degrees puts them back at height 0.
    const Sculptor barrels = s.At({5.5f, 0, -2}).Pitched(openDegrees).At({0, 0, 2});
    barrels.Egg({7, 0, -1.3f}, {7, 2.6f, 1.4f}, Wood);
    for (const float side : Sides) {
        const Sculptor barrel = barrels.At({0, 1.2f * side, 0});
        Sleeve(barrel, 0, 20, 1.25f, Steel);
        // The dark bore begins 0.05 behind the steel, so that it isn't buried in the tube's end
        // when the gun is open.
        Sleeve(barrel, -0.05f, 1, 0.85f, Soot);
        for (const float band : {1.0f, 11.0f, 19.2f}) Sleeve(barrel, band, band + 1, 1.45f, Brass);
        // The hammers are added to `s` and not to `barrels`, so they stay on the frame when the
        // gun opens.
        s.Curve({1.5f, 1.4f * side, 0.4f}, {0, 1.4f * side, 1}, {0.6f, 1.4f * side, 2}, 0.45f, 0.3f, Tin);
    }
}

void RotaryGun(const Sculptor& s, float turnDegrees) {
    constexpr int Barrels = 6;
    Grip(s);
    Sleeve(s, -2, 8, 3.1f, Copper);
    s.Egg({-2, 0, 0}, {2, 3.1f, 3.1f}, Iron);
    s.Facing({}).Studs(6.8f, 3.1f, 12, 0.35f, Brass);
    s.Rod({3, 2, -1}, {3, 5, -1}, 3, OldBrass);
    s.Egg({3, 5, -1}, {3.2f, 1.3f, 3.2f}, Brass);
    for (int barrel = 0; barrel < Barrels; ++barrel) {
        // The turn is added to each barrel's own angle. Since tin and steel alternate, a turn of
        // 60 degrees gives the same outline with the metals swapped, and it takes 120 to look the
        // same again.
        const Sculptor tube = s.Facing({}).At(Around(Spread(barrel, Barrels) + turnDegrees, 2));
        tube.Drum(8, 25, 0.72f, barrel % 2 == 0 ? Tin : Steel);
    }
    for (const float band : {14.0f, 22.0f}) Sleeve(s, band, band + 0.9f, 3, Brass);
}

void TorpedoTube(const Sculptor& s) {
    Grip(s.At({4, 0, -1.8f}));
    Sleeve(s, -8, 21, 3.1f, Patina);
    s.Cone({19, 0, 0}, {24, 0, 0}, 3.2f, 4.3f, Copper);
    for (const float band : {-8.2f, 2.0f, 10.0f, 18.0f}) {
        Sleeve(s, band, band + 1.3f, 3.45f, Brass);
        s.Facing({}).Studs(band + 0.6f, 3.45f, 12, 0.3f, Copper);
    }
    s.Rod({14, 2, 2}, {14, 3.2f, 3.2f}, 0.3f, Iron);
    s.Facing({14, 4, 4}).Ring(0, 1.2f, 0.2f, Brass);
}

void CoilGun(const Sculptor& s, const Material& coils) {
    Grip(s);
    s.Egg({0, 0, 0}, {7, 2.8f, 2.6f}, Steel);
    // The height falls with the square of x to follow the rounded body: 2.5, 2.38 and 2.02.
    for (const float x : {0.0f, 2.0f, 4.0f}) s.Ball({x, 0, 2.5f - x * x * 0.03f}, 0.7f, coils);
    Sleeve(s, 4, 21, 1.5f, coils);
    // The rings shrink towards the muzzle, from a radius of 2.39 at x 7 to 2.03 at x 19.
    for (float ring = 7; ring < 21; ring += 3) s.Facing({}).Ring(ring, 2.6f - ring * 0.03f, 0.42f, Copper);
    for (const float side : Sides) {
        s.Curve({3, 2.4f * side, 0}, {16, 5 * side, 0}, {25, 1.6f * side, 0}, 0.6f, 0.4f, Brass);
        s.Ball({25, 1.6f * side, 0}, 0.8f, Tin);
    }
}

void TideCannon(const Sculptor& s, float charge) {
    Grip(s.At({0, 0, -2}));
    s.Egg({5, 0, -0.5f}, {11, 5.5f, 4.2f}, Brass);
    s.Ball({7, 0, 2.2f}, 3.4f,
           {Mix(Rgb(0x14b094), Rgb(0xffffff), charge), Mix(Rgb(0x053830), Rgb(0x5cf5cc), charge), 0.9f, 0.9f});
    s.At({7, 0, 0}).Ring(3.2f, 3.4f, 0.45f, Copper);
    s.Cone({12, 0, 0}, {23, 0, 0}, 3, 5.2f, Patina);
    s.Facing({}).Ring(23, 5.2f, 0.6f, Brass);
    for (const float side : Sides) {
        s.Limb({-1, 5.5f * side, 0}, {12, 5.5f * side, 0}, 1.7f, 1.7f, Iron);
        // The bands are 0.1 wider than the iron tube they sit on. At the same radius they would
        // not stand out from it.
        for (const float band : {2.0f, 5.0f, 8.0f}) Sleeve(s.At({0, 5.5f * side, 0}), band, band + 1, 1.8f, SeaLight);
    }
}

void HullSaw(const Sculptor& s, float chainShift) {
    s.Block({1, 0, -0.5f}, {4.5f, 2.6f, 2.8f}, RedEnamel);
    s.Rod({2, -3.4f, 0}, {2, 3.4f, 0}, 2.2f, Brass);
    s.At({-1, -1.2f, 0}).Drum(2, 5, 0.8f, Copper);
    s.Facing({4, 0, 1}).Ring(0, 3.8f, 0.45f, Iron);
    s.Block({14, 0, 0}, {10, 0.3f, 2}, Tin);
    s.Rod({24, -0.3f, 0}, {24, 0.3f, 0}, 2, Tin);
    for (const float edge : Sides) {
        // The shift has opposite signs on the two edges, as on a chain that runs round the blade:
        // a shift of 1 starts one row at x 8 and the other at 6. The teeth are 2 apart, so larger
        // shifts mostly repeat the pattern.
        for (float tooth = 7 + chainShift * edge; tooth < 25; tooth += 2) {
            s.Cone({tooth, 0, 1.9f * edge}, {tooth + 0.7f * edge, 0, 3.3f * edge}, 0.7f, 0.05f, Steel);
        }
    }
}

void Shell(const Sculptor& s) {
    s.Drum(0, 2.4f, 1.7f, Brass);
    s.Drum(2, 8, 1.55f, RedEnamel);
}

void Torpedo(const Sculptor& s) {
    s.Drum(6, 18, 3.2f, Copper);
    // The nose is a whole egg centred on the body's end. Its lower half is hidden in the copper,
    // and the tip reaches z 24.
    s.Egg({0, 0, 18}, {3.2f, 3.2f, 6}, RedEnamel);
    s.Drum(16.5f, 18, 3.4f, Brass);
    s.Taper(1, 6, 1.4f, 3.2f, Steel);
    // Each plate passes through the axis and sticks out on both sides, so two of them make four
    // fins.
    for (const float turn : {0.0f, 90.0f}) s.Yawed(turn).Block({0, 0, 2.4f}, {4.4f, 0.4f, 2.4f}, Brass);
}

}  // namespace content

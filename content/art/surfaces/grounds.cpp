/*
 * Builds the stone, metal and wood reliefs, the liquid and the small fittings from which doors,
 * flats and walls are made. The relief builders return their work unlit, so a caller can still add
 * stains, slabs or rivets before Lit() turns it into an image. Liquid paints an image directly.
 * The fittings are models built around their own origin, which a caller mounts on an image or adds
 * to a larger model.
 */
#include "content/art/surfaces/grounds.h"

#include "content/kit/noise.h"

namespace content {

// Blocks are 32 wide, so the width should be a multiple of 32 for the wall to repeat without a cut
// block.
Relief BasaltBlocks(int width) {
    Relief wall(width, WallHeight, {});
    return wall.Courses(wall.Whole(), 32, 16, 16, BasaltGrey).Roughen(0.9f);
}

Relief SandstoneBlocks(int width) {
    Relief wall(width, WallHeight, {});
    return wall.Courses(wall.Whole(), 64, 32, 32, SandYellow, 0.08f)
        .Roughen(0.6f, 16, 4)
        .Stain(WoodBrown, 0.1f, 16, 64);
}

Relief RivetedPlates(int width, int height, Color metal) {
    constexpr int Plate = 64;
    Relief plates(width, height, {});
    plates.Courses(plates.Whole(), Plate, Plate, 0, metal, 0.08f);
    for (int top = 0; top < height; top += Plate) {
        for (int left = 0; left < width; left += Plate)
            plates.RivetsAround({left + 4, top + 4, 55, 55}, 11, metal * 1.2f);
    }
    return plates.Roughen(0.35f, 4, 32);
}

Relief Planks(int width, int height) {
    Relief planks(width, height, {});
    planks.Courses(planks.Whole(), 16, height, 0, WoodBrown, 0.2f).Roughen(0.9f, 2, 32);
    for (int left = 0; left < width; left += 16)
        planks.Rivet(left + 7, 4, DarkIron).Rivet(left + 7, height - 7, DarkIron);
    return planks;
}

Relief RoughRock(int width, int height, Color joints) {
    return Relief(width, height, joints).Stones(32, 16, 0.42f, BasaltGrey * 0.85f, 1.2f).Roughen(1.6f);
}

void PaintWarning(Relief& relief, Area area) {
    // Slab only raises the area here; its empty colour is then replaced pixel by pixel. Stripes
    // follow x + y: (5, 2) gives 7 / 8 = 0, yellow, and (6, 2) gives 1, dark.
    relief.Slab(area, {}, 1).Each(area, [](int x, int y, Relief::Texel& texel) {
        texel.color = (x + y) / 8 % 2 == 0 ? Rgb(0xd4a843) : Rgb(0x1c1f24);
    });
}

Image Liquid(float phase, Color deep, Color middle, Color crest) {
    const Relief tile(FlatSize, FlatSize, {});
    Image liquid(FlatSize, FlatSize);
    for (int y = 0; y < FlatSize; ++y) {
        for (int x = 0; x < FlatSize; ++x) {
            // The sample point sways by up to 1.6 pixels. Phase 1 adds a full 360 degrees and so
            // equals phase 0, which lets the last frame lead back into the first.
            const float swayX = 1.6f * Sine(Spread(2 * y, FlatSize) + 360 * phase);
            const float swayY = 1.6f * Cosine(Spread(2 * x, FlatSize) + 360 * phase);
            const float swell = tile.Noise(x + swayX, y + swayY, 16, 16, 5);
            // The ridge is strongest where the swell is 0.52 and gone at 0.45 and 0.59, which
            // draws the crests as thin lines along one level of the noise.
            const float ridge = SmoothStep(0.07f, 0, std::abs(swell - 0.52f));
            liquid.At(x, y) = {Mix(Mix(deep, middle, SmoothStep(0.25f, 0.7f, swell)), crest, 0.55f * ridge), 1};
        }
    }
    return liquid;
}

Model Dial(float radius, float needleDegrees) {
    Model model;
    const Sculptor dial = Sculptor(model).Scaled(radius);
    dial.Drum(0, 0.2f, 0.9f, Ivory);
    dial.Ring(0.2f, 0.9f, 0.14f, Brass);
    dial.Studs(0.2f, 0.62f, 10, 0.06f, Soot);
    dial.Cone({0, 0, 0.3f}, Around(needleDegrees, 0.75f, 0.3f), 0.13f, 0.05f, RedEnamel);
    return model;
}

Model HandWheel(float radius, const Material& material) {
    constexpr int Spokes = 6;
    Model model;
    // Shapes are laid out for a radius of 1 and then scaled, so the proportions hold at any size.
    const Sculptor wheel = Sculptor(model).Scaled(radius);
    wheel.Ring(0.5f, 0.88f, 0.13f, material);
    wheel.Ball({0, 0, 0.5f}, 0.25f, Brass);
    for (int spoke = 0; spoke < Spokes; ++spoke) {
        wheel.Rod({0, 0, 0.5f}, Around(Spread(spoke, Spokes), 0.88f, 0.5f), 0.08f, material);
    }
    return model;
}

Model CagedLamp(float radius, const Material& light) {
    Model model;
    const Sculptor lamp = Sculptor(model).Scaled(radius);
    lamp.Ring(0.1f, 1, 0.17f, Brass);
    lamp.Egg({}, {0.9f, 0.9f, 0.6f}, light);
    // The bars stand at depth 0.7, just clear of the glass, which is 0.6 deep.
    for (const float side : Sides) lamp.Rod({0.33f * side, -0.95f, 0.7f}, {0.33f * side, 0.95f, 0.7f}, 0.06f, Iron);
    return model;
}

}  // namespace content

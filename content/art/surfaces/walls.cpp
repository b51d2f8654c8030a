// Walls, trims and the things that hang in openings.

#include <algorithm>

#include "content/art/surfaces/grounds.h"
#include "content/art/surfaces/surfaces.h"
#include "content/kit/noise.h"

namespace content {
namespace {

using Texel = Relief::Texel;

Image WeededBasalt() {
    Relief wall = BasaltBlocks(128);
    wall.Each(wall.Whole(), [&](int x, int y, Texel& texel) {
        // Weeds thicken downwards, as the height term grows to almost 0.8 at the foot. At row 0 a
        // noise of 1 gives only 0.7, below the 0.75 where growth begins; at row 64 growth begins
        // at a noise of 0.5.
        const float growth = SmoothStep(0.75f, 1.15f, y / 128.0f * 0.8f + 0.7f * wall.Noise(x, y, 8, 32, 7));
        texel.color = Mix(texel.color, WeedGreen * (0.5f + wall.Noise(x, y, 2, 8, 8)), 0.85f * growth);
        if (growth > 0.4f && Chance(x, y) < 0.008f) texel = {SandYellow, texel.height + 1.5f};
    });
    return wall.Lit();
}

Image BandedBasalt() {
    Relief wall = BasaltBlocks(64);
    // The brass band covers rows 88 to 96 and so hides the line where the darker foot begins.
    wall.Courses({0, 96, 64, 32}, 64, 32, 0, BasaltGrey * 0.7f, 0).Slab({-1, 88, 66, 9}, BrassYellow, 2.5f);
    for (int x = 3; x < 64; x += 8) wall.Rivet(x, 91, BrassYellow * 1.3f);
    return wall.Roughen(0.4f).Lit();
}

Relief Bricks(int width) {
    Relief wall(width, WallHeight, {});
    return wall.Courses(wall.Whole(), 16, 8, 8, Rgb(0x84462c), 0.22f).Roughen(0.6f).Stain(Rgb(0x3a2418), 0.25f, 32, 64);
}

// The inside of a round-topped opening whose middle is at x = 32.
bool InArch(int x, int y, int top, int bottom, float radius) {
    // Below the circle's middle row the vertical distance is held at 0, which turns the circle
    // into straight sides. With `top` 14 and `radius` 24 the middle is at row 38, and from there
    // down to `bottom` columns 8 to 55 are inside.
    return y < bottom && std::hypot(x - 31.5f, std::max(top + radius - y, 0.0f)) < radius;
}

Image Niche() {
    Relief wall = SandstoneBlocks(64);
    wall.Each(wall.Whole(), [&](int x, int y, Texel& texel) {
        // The smaller arch overwrites the larger one and leaves a frame 6 pixels wide around
        // itself.
        if (InArch(x, y, 14, 108, 24)) texel = {SandYellow * 1.12f, 3.5f};
        if (InArch(x, y, 20, 102, 18)) texel = {SeaBlue * (0.55f + 0.3f * Chance(x / 3, y / 3)), -1};
    });
    Image image = wall.Roughen(0.2f).Lit();
    Model emblem;
    const Sculptor sun(emblem);
    sun.Cog(0, 13, 1.5f, Brass);
    sun.Ball({0, 0, 2}, 5, SeaLight);
    // Mounted at row 56, the rod's end at -46 reaches row 102, the floor of the recess.
    sun.Rod({0, -12, 0}, {0, -46, 0}, 1.5f, Brass);
    Mount(image, 32, 56, emblem);
    return image;
}

Image WithLamp(Image wall, const Material& light) {
    Illuminate(wall, 32, 40, 34, light.blotches);
    Mount(wall, 32, 40, CagedLamp(10, light));
    return wall;
}

Image GlowingRock() {
    Relief rock = RoughRock(128, WallHeight, Rgb(0x10141a));
    rock.Each(rock.Whole(), [&](int x, int y, Texel& texel) {
        // The cell sizes and the 0.42 must equal those in RoughRock, or the veins would not follow
        // the joints between its stones. A vein is full within 0.2 of an edge and gone at 1.3; the
        // noise then lets only some stretches glow.
        const float vein = SmoothStep(1.3f, 0.2f, rock.Cells(x, y, 32, 16, 0.42f).toEdge);
        texel.color = Mix(texel.color, Rgb(0x3ce0b8), vein * SmoothStep(0.45f, 0.65f, rock.Noise(x, y, 32, 32, 9)));
    });
    return rock.Lit();
}

Image BasaltColumns() {
    Relief cliff(128, WallHeight, {});
    cliff.Each(cliff.Whole(), [&](int x, int y, Texel& texel) {
        // Each column has one random offset for its cross joints, which recur every 64 rows. Two
        // periods fill the 128 rows, so the pattern also meets itself from top to bottom.
        const int column = x / 16, along = (y + static_cast<int>(Chance(column) * 64)) % 64;
        const bool crack = x % 16 == 0 || along == 0;
        // The height climbs from 0 at a column's edge to 4 on its flat front, 5 pixels in; at 3
        // pixels it is 2.4.
        const float facet = std::min({x % 16, 16 - x % 16, 5}) * 0.8f;
        texel = {BasaltGrey * (crack ? 0.35f : 0.7f + 0.3f * Chance(column, 1)), along == 0 ? 0 : facet};
    });
    return cliff.Roughen(1, 4, 16).Stain(WeedGreen, 0.15f).Lit();
}

Image LivingCoral() {
    Relief wall(128, WallHeight, Rgb(0x200c28));
    return wall.Stones(16, 16, 0.45f, Rgb(0x74385c), 2).Stain(Rgb(0xc06040), 0.3f).Roughen(0.8f).Lit();
}

Image Panelling(Color metal, Color stain) {
    Relief wall(128, WallHeight, {});
    wall.Courses({0, 0, 128, 96}, 16, 96, 0, metal * 0.8f, 0.12f)
        .Courses({0, 96, 128, 32}, 32, 32, 0, metal * 0.7f, 0.1f);
    for (int x = 0; x < 128; x += 32) wall.Slab({x + 6, 105, 19, 16}, metal * 0.5f, -2);
    // The lower rail spans rows 92 to 99 and covers the change of courses at row 96.
    for (const int y : {0, 92}) {
        wall.Slab({-1, y, 130, 8}, metal, 2.5f);
        for (int x = 7; x < 128; x += 16) wall.Rivet(x, y + 3, metal * 1.3f);
    }
    return wall.Roughen(0.45f, 4, 32).Stain(stain, 0.15f, 8, 32).Lit();
}

Image Pipework() {
    struct Pipe {
        float x, radius, joint;
        Material material;
    };
    constexpr Pipe Pipes[] = {{12, 9, 30, Copper},   {31, 5, 84, Tin},    {46, 6, 56, OldBrass},
                              {72, 14, 100, Patina}, {97, 6, 20, Copper}, {116, 8, 70, Steel}};
    Image wall = RivetedPlates(128, WallHeight, DarkIron * 0.8f).Lit();
    Model model;
    for (const Pipe& pipe : Pipes) {
        // The model is mounted at (0, 0), so x is a texture column and -y a row. Rods that reach
        // 140 either way cover all 128 rows for joints from 20 to 100.
        const Sculptor run = Sculptor(model).At({pipe.x, -pipe.joint, 0});
        run.Rod({0, -140, 0}, {0, 140, 0}, pipe.radius, pipe.material);
        for (const float side : Sides) run.Rod({0, 0.4f * side, 0}, {0, 3 * side, 0}, pipe.radius + 1.8f, Iron);
    }
    // Depth 14 is the radius of the pipe at x = 72, so the wheel sits on its front.
    Sculptor(model).At({72, -64, 14}).Add(HandWheel(12, RedEnamel));
    Mount(wall, 0, 0, model);
    return wall;
}

Image Gauges() {
    Relief panel = RivetedPlates(64, WallHeight, IronGrey);
    Image wall = panel.Slab({7, 28, 49, 76}, DarkIron, 2).Lit();
    Mount(wall, 22, 46, Dial(12, 130));
    Mount(wall, 45, 40, Dial(7, 30));
    Mount(wall, 45, 57, Dial(7, 200));
    Mount(wall, 31, 90, HandWheel(11, Copper));
    int x = 7;
    // `x` moves on inside the call, so the lamps stand at columns 17, 27, 37 and 47.
    for (const Material& light : {SeaLight, SeaLight, FireLight, RedLight})
        Mount(wall, x += 10, 71, CagedLamp(3, light));
    return wall;
}

Image Clockwork(float phase) {
    Relief housing = RivetedPlates(128, WallHeight, DarkIron);
    Image wall = housing.Slab({9, 9, 109, 109}, Rgb(0x14171c), -3).Lit();
    // A cog's spokes repeat every quarter turn, and its teeth three times in that.
    const float turn = -90 * phase;
    Model model;
    const Sculptor works(model);
    // The two small cogs mesh with the brass one and so turn against it. The steel one overlaps
    // the brass one and turns the same way, which is why it lies 4 further back instead of
    // meshing.
    works.At({86, -88, -4}).Yawed(turn + 15).Cog(0, 28, 2, Steel);
    works.At({46, -46, 0}).Yawed(turn).Cog(0, 34, 2.5f, Brass);
    works.At({95, -33, 0}).Yawed(8 - turn).Cog(0, 20, 2, Copper);
    works.At({37, -95, 0}).Yawed(-turn).Cog(0, 20, 2, OldBrass);
    Mount(wall, 0, 0, model);
    return wall;
}

Image Furnace(float phase) {
    Relief wall = Bricks(64);
    wall.Each(wall.Whole(), [&](int x, int y, Texel& texel) {
        if (InArch(x, y, 46, 116, 26)) texel = {DarkIron, 3.5f};
        // Returning here leaves the dark iron from the line above in place within the arch, as
        // upright bars every 8 columns and a crossbar at row 84. Outside both arches the bricks
        // stay.
        if (!InArch(x, y, 52, 110, 20) || x % 8 < 1 || y == 84) return;
        // Heat grows downwards: the first term is 0 at row 52 and about 0.81 at row 109. Adding
        // the phase moves the noise up by 8 rows per frame, and a full cycle of 32 rows brings it
        // back to its start.
        const float heat = (y - 52) / 70.0f + TiledNoise(x / 64.0f, y / 32.0f + phase, 8, 2, 3) - 0.45f;
        const Color ember = Mix(Rgb(0x300a04), Rgb(0xf07014), SmoothStep(0, 0.5f, heat));
        texel = {Mix(ember, Rgb(0xffec90), SmoothStep(0.5f, 1, heat)), 2.5f};
    });
    return wall.Lit();
}

Image Porthole() {
    Image wall = RivetedPlates(64, WallHeight, Verdigris).Stain(RustBrown, 0.1f, 8, 64).Lit();
    Model model;
    const Sculptor port(model);
    port.Egg({}, {20, 20, 8}, {Rgb(0x3a94a8), Rgb(0x0c2c40), 0.9f, 0.85f});
    port.Ring(1, 21, 3.5f, Brass);
    port.Studs(4.5f, 21, 10, 1.3f, Copper);
    // An ellipse and a cone that widens to the right form the outline of a fish, at depth 9 and so
    // in front of the glass, which is 8 deep.
    port.Egg({2, -3, 9}, {6, 2.4f, 0.5f}, Soot);
    port.Cone({6, -3, 9}, {11, -3, 9}, 0.3f, 2.8f, Soot);
    Mount(wall, 32, 64, model);
    return wall;
}

Image GlazedTiles() {
    Relief wall(64, WallHeight, {});
    wall.Courses({0, 0, 64, 80}, 16, 8, 8, Rgb(0xb0b4a4), 0.07f).Courses({0, 80, 64, 48}, 8, 8, 0, SeaBlue, 0.2f);
    return wall.Slab({-1, 76, 66, 5}, BrassYellow, 2).Roughen(0.25f).Stain(WoodBrown, 0.1f, 16, 64).Lit();
}

Image Bookshelves() {
    constexpr Color Bindings[] = {Rgb(0x7c2018), Rgb(0x2b574d), Rgb(0x8c6c40), Rgb(0x1f4c68), Rgb(0x4c2c58)};
    Relief wall(64, WallHeight, WoodBrown);
    for (int shelf = 4; shelf < WallHeight; shelf += 32) {
        wall.Slab({4, shelf, 56, 26}, Rgb(0x140c08), -3);
        for (int x = 5; x < 56; x += 5) {
            if (Chance(x, shelf) < 0.12f) continue;
            // Books are 17 to 23 pixels tall and share one lower edge: a height of 20 on the shelf
            // at 36 gives a top of 42. The third argument of Chance gives height and binding
            // separate draws.
            const int height = 17 + static_cast<int>(Chance(x, shelf, 1) * 7), top = shelf + 26 - height;
            wall.Slab({x, top, 4, height}, Bindings[static_cast<int>(Chance(x, shelf, 2) * 5)], 1);
            wall.Slab({x, top + 4, 4, 1}, BrassYellow, 0);
        }
    }
    return wall.Roughen(0.4f, 16, 4).Lit();
}

Image StarChart() {
    Relief frame(128, WallHeight, BrassYellow * 0.4f);
    frame.Slab({0, 0, 127, 127}, BrassYellow).Slab({6, 6, 115, 115}, Rgb(0x123448), -2);
    frame.RivetsAround({2, 2, 123, 123}, 15, BrassYellow * 1.3f).Roughen(0.3f);
    for (int star = 0; star < 70; ++star) {
        frame.At(9 + static_cast<int>(Chance(star) * 110), 9 + static_cast<int>(Chance(star, 1) * 110)).color =
            Ivory.color;
    }
    Image wall = frame.Lit();
    Model model;
    const Sculptor chart(model);
    chart.Ball({}, 9, FireLight);
    float orbit = 8;
    // The orbits are 19, 30, 41 and 52. Multiplying them by 13 gives 247, 390, 533 and 676
    // degrees, which scatters the planets around the middle.
    for (const Material& planet : {Copper, Patina, Ivory, BlueEnamel}) {
        chart.Ring(0, orbit += 11, 0.7f, Brass);
        chart.Ball(Around(orbit * 13, orbit), 2 + orbit / 16, planet);
    }
    Mount(wall, 64, 64, model);
    return wall;
}

Image Girder() {
    Relief beam(32, WallHeight, DarkIron * 0.7f);
    beam.Each(beam.Whole(), [](int x, int y, Texel& texel) {
        // The brace is a zigzag that runs from the right edge at row 0 to the left edge at row 32
        // and back by row 64, where it repeats. The flanges are painted second and cover its ends.
        if (std::abs(std::abs(y % 64 - 32) - x) < 3) texel = {IronGrey * 0.8f, 1.5f};
        if (x < 6 || x > 25) texel = {IronGrey, x % 31 == 0 ? 2.0f : 3.0f};
    });
    for (int y = 7; y < WallHeight; y += 16) beam.Rivet(2, y, IronGrey * 1.3f).Rivet(28, y, IronGrey * 1.3f);
    return beam.Roughen(0.4f).Stain(RustBrown, 0.25f, 16, 32).Lit();
}

Image Edging(Color metal) {
    Relief strip(64, 16, {});
    strip.Courses(strip.Whole(), 32, 16, 0, metal * 0.8f, 0.05f).Slab({-1, 0, 66, 4}, metal * 1.15f, 1.5f);
    for (int x = 7; x < 64; x += 16) strip.Rivet(x, 9, metal * 1.3f);
    return strip.Roughen(0.3f).Lit();
}

Image WarningStripes() {
    Relief strip(64, 64, {});
    PaintWarning(strip, strip.Whole());
    return strip.Roughen(0.4f).Stain(RustBrown, 0.1f).Lit();
}

Image LightStrip(const Material& light) {
    Image strip = Relief(16, 32, DarkIron).Lit();
    Model model;
    Sculptor(model).Limb({0, -8, 0}, {0, 8, 0}, 5, 5, light);
    for (const float side : Sides) Sculptor(model).Rod({0, 12 * side, 0}, {0, 16 * side, 0}, 6, Brass);
    Mount(strip, 8, 16, model);
    return strip;
}

Image Crate() {
    Relief crate = Planks(64, 64);
    crate.Each(crate.Whole(), [](int x, int y, Texel& texel) {
        if (std::abs(x - y) < 5) texel = {WoodBrown * 1.15f, 3};
        // The frame comes second, so that it covers the ends of the brace. Its outermost pixels
        // are lower, 2 against 4.5, which gives the crate a bevelled edge.
        if (std::min({x, y, 63 - x, 63 - y}) < 7) texel = {WoodBrown * 1.3f, x % 63 == 0 || y % 63 == 0 ? 2.0f : 4.5f};
    });
    return crate.RivetsAround({3, 3, 58, 58}, 28, DarkIron).Roughen(0.5f, 16, 4).Lit();
}

Image Waterfall(float phase) {
    Image fall(64, WallHeight);
    for (int y = 0; y < WallHeight; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Subtracting the phase moves this layer down by 16 rows per frame and 64 per cycle,
            // after which it repeats; the second layer stands still.
            const float flow = 0.6f * TiledNoise(x / 64.0f, y / 64.0f - phase, 16, 2, 4) +
                               0.4f * TiledNoise(x / 64.0f, y / 128.0f, 8, 1, 5);
            const Color water = Mix(Rgb(0x123850), Rgb(0x3a88a4), SmoothStep(0.3f, 0.6f, flow));
            fall.At(x, y) = {Mix(water, Rgb(0xc8e4ee), SmoothStep(0.56f, 0.75f, flow)), 1};
        }
    }
    return fall;
}

Image Banner(Color cloth) {
    Relief wall = BasaltBlocks(64);
    wall.Each({12, 8, 40, 110}, [&](int x, int y, Texel& texel) {
        // This is the distance to the nearest side or lower edge, and below 0 the basalt stays.
        // The lower edge is at row 96 in column 32 but at row 116 in column 12, so the cloth ends
        // in two points. Distances 2 and 3 become the brass trim, rows 94 and 93 in column 32.
        const int toHem = std::min({x - 12, 51 - x, 96 + std::abs(x - 32) - y});
        if (toHem >= 0) texel = {toHem == 2 || toHem == 3 ? BrassYellow : cloth, 4 + 0.7f * Sine(x * 30.0f)};
    });
    Image image = wall.Lit();
    Model model;
    // With the mount at row 48, y = 40 puts the pole on row 8, where the cloth begins.
    Sculptor(model).Limb({-25, 40, 0}, {25, 40, 0}, 2, 2, Brass);
    Sculptor(model).Cog(0, 12, 1, Brass);
    Mount(image, 32, 48, model);
    return image;
}

Image Bars() {
    Image bars(64, WallHeight);
    Model model;
    // Nothing is painted behind the bars, so the gaps stay see-through. Columns 8, 24, 40 and 56
    // keep the spacing of 16 across the texture's edge, and the rods run past the picture so that
    // no end shows.
    for (float x = 8; x < 64; x += 16) Sculptor(model).Rod({x, 4, 0}, {x, -132, 0}, 2, Steel);
    for (const float y : {-16.0f, -112.0f}) Sculptor(model).Rod({-4, y, 1}, {68, y, 1}, 3, RustyIron);
    Mount(bars, 0, 0, model);
    return bars;
}

Image Railing() {
    Image railing(64, 32);
    Model model;
    const Sculptor rail(model);
    rail.Rod({-4, -3, 0}, {68, -3, 0}, 2, Brass);
    rail.Rod({-4, -18, 0}, {68, -18, 0}, 1, Steel);
    for (const float x : {16.0f, 48.0f}) rail.Limb({x, -3, 1}, {x, -34, 1}, 1.5f, 2.4f, Steel);
    Mount(railing, 0, 0, model);
    return railing;
}

Image LeadedGlass() {
    return Relief(64, WallHeight, DarkIron * 0.5f).Stones(16, 16, 0, Rgb(0x58a8b8)).Stain(Rgb(0x40c0a0), 0.4f).Lit();
}

}  // namespace

Surfaces Walls() {
    Surfaces walls = {
        {"BASALT", BasaltBlocks(128).Stain(DarkIron, 0.2f).Lit()},
        {"BASALTW", WeededBasalt()},
        {"BASALTB", BandedBasalt()},
        {"BASALTL", WithLamp(BasaltBlocks(64).Lit(), SeaLight)},
        {"BRICK", Bricks(128).Lit()},
        {"BRICKL", WithLamp(Bricks(64).Lit(), FireLight)},
        {"SANDBLK", SandstoneBlocks(128).Lit()},
        {"SANDARCH", Niche()},
        {"ROCK", RoughRock(128, WallHeight, Rgb(0x181c24)).Lit()},
        {"ROCKGLOW", GlowingRock()},
        {"CLIFF", BasaltColumns()},
        {"CORAL", LivingCoral()},
        {"IRON", RivetedPlates(128, WallHeight, IronGrey).Lit()},
        {"IRONRUST", RivetedPlates(128, WallHeight, IronGrey * 0.85f).Stain(RustBrown * 0.8f, 0.45f, 8, 32).Lit()},
        {"IRONLAMP", WithLamp(RivetedPlates(64, WallHeight, IronGrey).Lit(), FireLight)},
        {"BRASS", Panelling(BrassYellow, Verdigris)},
        {"PATINA", Panelling(Verdigris, RustBrown)},
        {"PIPES", Pipework()},
        {"GAUGES", Gauges()},
        {"PORTHOLE", Porthole()},
        {"TILES", GlazedTiles()},
        {"PLANKS", Planks(64, WallHeight).Stain(WeedGreen, 0.1f).Lit()},
        {"BOOKS", Bookshelves()},
        {"STARMAP", StarChart()},
        {"BANRED", Banner(Rgb(0xa01c1c))},
        {"BANBLUE", Banner(Rgb(0x2840b0))},
        {"CRATE", Crate()},
        {"GIRDER", Girder()},
        {"STEP", Edging(IronGrey)},
        {"TRIM", Edging(BrassYellow)},
        {"WARNING", WarningStripes()},
        {"LITESEA", LightStrip(SeaLight)},
        {"LITEWARM", LightStrip(WhiteLight)},
        {"LITERED", LightStrip(RedLight)},
        {"LITEBLUE", LightStrip(BlueLight)},
        {"LITEYEL", LightStrip({Rgb(0xfff0a0), Rgb(0xe8b830), 0, 1})},
        {"BARS", Bars()},
        {"RAILING", Railing()},
        {"GLASS", LeadedGlass()},
    };
    // AddFrames appends a digit to each name, and "FURNACE" with its digit fills all eight
    // characters that a WAD name can hold.
    AddFrames(walls, "GEARS", Clockwork);
    AddFrames(walls, "FURNACE", Furnace);
    AddFrames(walls, "FALL", Waterfall);
    return walls;
}

}  // namespace content

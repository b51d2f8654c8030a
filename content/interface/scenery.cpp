/*
 * Composes the underwater pages from back to front, each layer painted over the last. Background
 * lays down water and two ridges, and DrawForeground ends with the sea bed, weed and drifting
 * specks. Buildings and hall fittings are put together as a Model through Sculptor calls, turned
 * into an Image by Photograph, dimmed by Submerge and only then drawn into the scene. The seed
 * passed along varies the noise, and with it the skyline, the shafts of light and the places of
 * the weed.
 */
#include "content/interface/scenery.h"

#include <algorithm>
#include <cmath>

#include "content/art/materials.h"
#include "content/kit/noise.h"
#include "content/kit/studio.h"

namespace content {
namespace {

// Rows count downwards from the top of the page.
constexpr int SeaBedRow = 178;
constexpr int HallFloorRow = 136;
constexpr int CastRow = 170;  // where the engine stands the cast

// A lower shade is lighter here: shafts and ripples subtract, depth adds. Without them the middle
// runs from 6.2 at the top to 13.6 at the bottom, and the squared bearing darkens the sides.
float WaterShade(float x, float y, int width, int seed) {
    // Shafts fan out from a sun far above the page and fade with depth.
    const float bearing = (x - 0.3f * width) / (y + 170);
    // The noise runs mainly along the bearing, which is constant on any line through the sun at
    // row -170, so bright patches stretch into rays. The slow y term lets them vary a little on
    // the way down.
    const float shaft = SmoothStep(0.42f, 0.85f, SolidNoise(bearing * 13, y / 260, seed));
    const float depth = y / PageHeight;
    // Sampling much faster down than across makes flat streaks, and the second factor ends them at
    // row 22.
    const float ripple = SmoothStep(0.5f, 0.8f, SolidNoise(x / 13, y / 2.2f, seed)) * SmoothStep(0, 1, 1 - y / 22);
    return 6.2f + 7.4f * depth + 1.6f * bearing * bearing - 3.2f * shaft * (1 - depth) - 3 * ripple;
}

Image Water(int width, int seed) {
    Image water(width, PageHeight);
    ForPixels(water.Whole(), [&](int x, int y) { water.Paint(x, y, Shade(Ramp::Sea, WaterShade(x, y, width, seed))); });
    return water;
}

// Fills everything from the skyline to the bottom of the picture, so whatever is drawn later has
// solid rock behind it.
void DrawRidge(Image& scene, float foot, float height, float shade, int seed) {
    for (int x = 0; x < scene.width; ++x) {
        // Basalt breaks into columns, so the skyline moves in steps.
        const float column = static_cast<float>(x / 5);
        // A broad noise shapes the ridge and a finer one at quarter weight sets neighbouring
        // columns apart. Rows count downwards, so more noise means a higher top.
        const float top = foot - height * (SolidNoise(column / 9, seed, 0) + 0.25f * SolidNoise(column, seed, 9));
        for (int y = static_cast<int>(top); y < scene.height; ++y) {
            const float rim = y < top + 1 ? 1.2f : 0;
            // The rock darkens by one shade for every 60 rows below the skyline, and each fifth
            // pixel column is a darker seam between the basalt columns.
            scene.Paint(x, y, Shade(Ramp::Sea, shade - rim + (y - top) / 60 + (x % 5 == 0 ? 0.4f : 0)));
        }
    }
}

void DrawSeaBed(Image& scene, int seed) {
    // Starts twelve rows above the nominal edge, because the noise can lift the ground over it.
    ForPixels({0, SeaBedRow - 12, scene.width, PageHeight}, [&](int x, int y) {
        const float depth = y - SeaBedRow + 12 * (SolidNoise(x / 34.0f, seed, 4) - 0.5f);
        const float dapple = SolidNoise(x / 9.0f, y / 2.0f, seed);
        // The depth serves twice: it darkens the ground and is also the coverage, so the wavy edge
        // blends in instead of showing steps.
        scene.Paint(x, y, Shade(Ramp::Verdigris, 12.2f + depth / 8 - 2 * dapple), depth);
    });
}

// Grows one plant upwards from the bottom, row by row. The root's position enters the sway, so
// neighbouring plants do not bend in step.
void DrawKelp(Image& scene, int rootX, int height, float shade) {
    for (int rise = 0; rise < height; ++rise) {
        const float x = rootX + 5 * Sine(rise * 5.0f + rootX * 40) + rise * 0.07f;
        // The blade swells and narrows as it rises, then tapers over its last fourteen rows
        // towards a half width of 0.6.
        const float halfWidth = (1.3f + 1.1f * Sine(rise * 33.0f)) * std::min(1.0f, (height - rise) / 14.0f) + 0.6f;
        // The half width is 3 at most, so four pixels to either side take in the whole blade.
        for (int column = static_cast<int>(x) - 4; column <= x + 4; ++column) {
            scene.Paint(column, PageHeight - rise, Shade(Ramp::Verdigris, shade + (column - x) * 0.6f - rise / 45.0f),
                        halfWidth - std::abs(column - x));
        }
    }
}

// Each bubble sits about five rows above the one before, and the sideways scatter widens with `i`,
// so the trail spreads as it rises.
void DrawBubbles(Image& scene, int x, int bottom, int count) {
    for (int i = 0; i < count; ++i) {
        const float centreX = x + SignedChance(i, x) * (2 + i * 0.5f) + i * 0.4f;
        const float centreY = bottom - i * 5 - 4 * Chance(x, i);
        const float radius = 0.5f + 1.6f * Chance(i, x, 3);
        ForPixels({static_cast<int>(centreX) - 3, static_cast<int>(centreY) - 3, 7, 7}, [&](int column, int row) {
            // Full strength lies at the radius itself and falls to nothing two thirds of a pixel
            // away, which leaves a thin ring with an open middle.
            const float rim = 1 - 1.5f * std::abs(std::hypot(column - centreX, row - centreY) - radius);
            scene.Paint(column, row, Shade(Ramp::Sea, 0), 0.5f * rim);
        });
    }
}

Image Background(int width, int seed) {
    Image scene = Water(width, seed);
    // The far ridge goes first, so that the nearer and darker one covers its foot.
    DrawRidge(scene, 168, 70, 11.2f, seed);
    DrawRidge(scene, 190, 55, 12.6f, seed + 1);
    return scene;
}

void DrawForeground(Image& scene, int seed) {
    DrawSeaBed(scene, seed);
    for (int i = 0; i < 14; ++i) {
        // Plants rooted further in are shorter: with `i` at 0, an inset of 0 gives 110 rows and
        // one of 30 gives 50. This keeps the middle of the page clear.
        const int inset = static_cast<int>(36 * Chance(i, seed));
        DrawKelp(scene, i % 2 ? inset : scene.width - 6 - inset, 110 - 2 * inset - i * 2, 11.5f + i * 0.22f);
    }
    // Faint specks, one for every three columns of width.
    for (int i = 0; i < scene.width / 3; ++i) {
        scene.Paint(static_cast<int>(Chance(i, seed, 1) * scene.width),
                    static_cast<int>(Chance(i, seed, 2) * PageHeight), Shade(Ramp::Glow, 4), 0.4f * Chance(i));
    }
}

// Sets `count` arched windows around a tower, each a pane with an egg for its head. The piers take
// the odd steps of a circle cut twice as finely: with 16 windows the first pier is at step 1 of
// 32, midway between two panes.
void Windows(const Sculptor& tower, float z, float radius, int count, float halfHeight, const Material& glass) {
    for (int i = 0; i < count; ++i) {
        const Sculptor wall = tower.Yawed(Spread(i, count)).At({radius, 0, z});
        wall.Block({}, {0.6f, 1.8f, halfHeight}, glass);
        wall.Egg({0, 0, halfHeight}, {0.6f, 1.8f, 2}, glass);
        tower.Yawed(Spread(2 * i + 1, 2 * count)).Block({radius, 0, z}, {1.2f, 1.2f, halfHeight + 5}, Basalt);
    }
}

// Models the whole ball. Observatory sinks the lower half into a drum of radius 38, which hides a
// dome of radius 35.
void Dome(const Sculptor& base, float radius, int ribs) {
    base.Ball({}, radius, Patina);
    base.Drum(-2, 1, radius + 3, OldBrass);
    // Each rib is a full ring stood on edge and shows on both sides of the dome, so half a turn is
    // enough to spread them.
    for (int rib = 0; rib < ribs; ++rib)
        base.Yawed(Spread(rib, 2 * ribs) + 12).Rolled(90).Ring(0, radius + 0.6f, 0.9f, Brass);
    base.Cone({0, 0, radius - 1}, {0, 0, radius + 9}, 2.5f, 0.3f, Brass);
}

// Built upright along the mount's axis; the caller aims it by turning the mount. The bands at 52
// and 70 are wider because they sit on the thicker front barrel.
void Telescope(const Sculptor& mount, const Material& glass) {
    mount.Taper(0, 52, 6, 7.5f, Brass);
    mount.Drum(52, 70, 9, Copper);
    for (const float z : {40.0f, 52.0f, 70.0f}) mount.Ring(z, z < 50 ? 7.5f : 9.3f, 1.2f, OldBrass);
    mount.Egg({0, 0, 70}, {8, 8, 2.5f}, glass);
}

void Orrery(const Sculptor& pivot, const Material& glass) {
    // Reaches 22 down from the pivot, which Observatory sets at 75, so it ends at 53, inside the
    // tower's roof drum between 51 and 55.
    pivot.Rod({0, 0, -22}, {}, 1.2f, Brass);
    pivot.Ball({}, 4.5f, glass);
    pivot.Facing({}).Ring(0, 16, 1, Brass);
    pivot.Rolled(25).Pitched(18).Ring(0, 16, 0.9f, Copper);
    pivot.Rolled(-50).Pitched(25).Ring(0, 11, 0.8f, Brass);
    pivot.Rolled(25).Ball({0, 16, 0}, 2.6f, Tin);
}

void Foundry(const Sculptor& yard, const Material& fire) {
    yard.Block({0, 0, 14}, {14, 26, 16}, Basalt);
    yard.Block({0, 0, 31}, {16, 28, 1.5f}, OldBrass);
    for (int i = 0; i < 3; ++i) {
        const float y = 16.0f * (i - 1);
        // Gives the three chimneys unequal tops of 69, 80 and 58.
        const float top = 58.0f + 11 * ((i + 1) % 3);
        // The fire reaches 3.6 out from 12 and so shows beyond the front of the block at 14.
        yard.Limb({12, y, 8}, {12, y, 18}, 3.6f, 3.6f, fire);
        yard.At({-4, y, 0}).Taper(30, top, 5.5f, 3.8f, RustyIron);
        yard.At({-4, y, 0}).Ring(top, 4.2f, 1.3f, Copper);
        yard.At({-4, y, 0}).Ring(top - 14, 4.6f, 0.8f, Copper);
    }
}

// Lamps and fire change only their material, so the lit and dark views have the same shape.
Model Observatory(bool lit) {
    const Material& glass = lit ? SeaLight : Soot;
    Model model;
    const Sculptor ground(model);
    // Three broad steps with tops at 3, 6 and 9 and radii of 58, 53 and 48.
    for (int step = 0; step < 3; ++step) ground.Drum(-10, 3.0f + 3 * step, 58.0f - 5 * step, Basalt);
    ground.Drum(0, 44, 38, Basalt);
    Windows(ground, 27, 38, 16, 6, glass);
    Dome(ground.At({0, 0, 45}), 35, 6);
    Telescope(ground.At({8, 0, 52}).Yawed(62).Pitched(52), glass);

    const Sculptor tower = ground.At({0, -82, 0});
    tower.Taper(-8, 52, 16, 13, Basalt);
    // The tower narrows from 16 to 13 and is about 13.8 wide at this height, so a radius of 14
    // puts the panes just on its surface.
    Windows(tower, 36, 14, 7, 4, glass);
    tower.Drum(51, 55, 17, OldBrass);
    Orrery(tower.At({0, 0, 75}), glass);
    ground.Rod({-4, -80, 24}, {-4, -30, 24}, 4, Copper);
    ground.Facing({-14, -50, 36}).Cog(0, 15, 2, OldBrass);

    Foundry(ground.At({-10, 84, 0}).Yawed(-14), lit ? FireLight : Soot);
    ground.Curve({12, 34, 30}, {14, 56, 38}, {12, 58, 0}, 3, 3, Copper);
    return model;
}

// A beam of light falls down the far wall and makes a pool on the flagstones.
float HallShade(int x, int y) {
    constexpr float JointDepth = 1.3f;
    const float fromMiddle = std::abs(x - PageWidth / 2.0f);
    const float grain = SolidNoise(x / 6.0f, y / 4.0f, 1);
    if (y < HallFloorRow) {
        // The beam widens downwards: it has faded out 38 pixels from the middle at the top row,
        // and 68 pixels from it at row 100.
        const float beam = 1 - SmoothStep(0.5f, 1, fromMiddle / (38 + y * 0.3f));
        // Courses are 17 rows high and blocks 40 wide. The whole-number division shifts every
        // second course by half a block: joints at 0 and 40 in the first, at 20 and 60 in the
        // next.
        const bool joint = y % 17 == 0 || (x + y / 17 * 20) % 40 == 0;
        return 13.2f - 3.5f * beam + grain + (joint ? JointDepth : 0);
    }
    const float pool = 1 - SmoothStep(0.5f, 1, std::hypot(fromMiddle / 110, (y - CastRow) / 26.0f));
    // The lengthwise joints all run towards a point at row 90, which gives the floor its
    // perspective. Floor rows start at 136, so the divisor is never below 46.
    const bool joint = std::fmod(fromMiddle / (y - 90), 0.5f) < 0.025f || (y - HallFloorRow) % 16 == 0;
    return 12.6f - 5 * pool + grain + (joint ? JointDepth : 0);
}

// A studded ring on the far wall, and two rows of columns with a lamp on each.
Model HallFittings() {
    Model model;
    const Sculptor hall(model);
    hall.Facing({-60, 0, 92}).Ring(0, 52, 3, OldBrass);
    hall.Facing({-58, 0, 92}).Studs(0, 52, 12, 3.5f, Brass);
    for (const float side : Sides) {
        for (int row = 0; row < 2; ++row) {
            // The second row stands nearer, and is also set wider apart, lower and thicker, which
            // adds to the depth of the hall.
            const Sculptor column = hall.At({row * 60.0f, side * (100.0f + 44 * row), 16 - 22.0f * row});
            const float radius = 10.0f + 5 * row;
            column.Drum(0, 220, radius, Basalt);
            column.Taper(0, 9, radius + 6, radius + 1, Basalt);
            for (const float z : {14.0f, 70.0f, 126.0f}) column.Ring(z + 12 * row, radius, 2, OldBrass);
            column.Ball({radius, 0, 92.0f + 12 * row}, 3.5f + row, SeaLight);
        }
    }
    return model;
}

// Water dims what stands in it, the more the deeper; lamps shine through.
void Submerge(Image& subject, float share) {
    ForPixels(subject.Whole(), [&](int x, int y) {
        Color& color = subject.At(x, y).color;
        const float depth = static_cast<float>(y) / subject.height;
        // For dark pixels the share grows from 0.4 of `share` at the top to nearly 1.4 at the
        // bottom. It shrinks from a luminance of 0.55 and is gone at 0.8.
        const float dimmed = share * (0.4f + depth * depth) * (1 - SmoothStep(0.55f, 0.8f, color.Luminance()));
        color = Mix(color, Shade(Ramp::Sea, 12), dimmed);
    });
}

// Light from the brightest parts of `subject` spreads into the water around them.
void Bloom(Image& scene, const Image& subject) {
    constexpr int Reach = 9;
    ForPixels(subject.Whole(), [&](int x, int y) {
        const Pixel& source = subject.At(x, y);
        // Multiplying by alpha keeps holes and faint edges from shining.
        if (source.alpha * source.color.Luminance() < 0.8f) return;
        ForPixels({x - Reach, y - Reach, 2 * Reach + 1, 2 * Reach + 1}, [&](int column, int row) {
            const float nearness = 1 - static_cast<float>(Distance({x, y}, {column, row})) / Reach;
            // Each touch is very weak because neighbouring bright pixels add up. Reading from
            // `subject` and painting into `scene` keeps the glow from feeding on itself.
            scene.Paint(column, row, source.color * source.color, 0.012f * nearness);
        });
    });
}

}  // namespace

Image Seascape(int width, int seed) {
    Image scene = Background(width, seed);
    DrawBubbles(scene, width / 5, 170, 24);
    DrawForeground(scene, seed);
    return scene;
}

// The halo has to come before the building to lie behind it, and the foreground last to cover its
// foot. Submerge leaves luminance of 0.8 and more alone, and Bloom starts at the same value, so
// the lamps still glow after the dimming.
Image ObservatoryView(int width, int centreX, bool lit) {
    constexpr int Seed = 2;
    Image scene = Background(width, Seed);
    if (lit) Halo(scene, centreX, 138, 125, Shade(Ramp::Sea, 3), 0.75f);
    Image building =
        Photograph(Observatory(lit), {width, PageHeight, static_cast<float>(centreX), SeaBedRow - 4, 0, 7});
    Submerge(building, lit ? 0.4f : 0.6f);
    scene.Draw(building, 0, 0);
    if (lit) {
        Bloom(scene, building);
        // The trails start 68, 84 and 100 to the right, roughly over the foundry, whose middle is
        // at 84 with chimneys 16 apart.
        for (int chimney = 0; chimney < 3; ++chimney) DrawBubbles(scene, centreX + 68 + 16 * chimney, 96, 9);
    }
    DrawForeground(scene, Seed);
    return scene;
}

Image GreatHall() {
    Image hall(PageWidth, PageHeight);
    ForPixels(hall.Whole(), [&](int x, int y) { hall.Paint(x, y, Shade(Ramp::Sea, HallShade(x, y))); });
    // The model's ground is put on CastRow, so the columns agree with the spot where the cast
    // stands and the pool of light is centred.
    Image fittings = Photograph(HallFittings(), {PageWidth, PageHeight, PageWidth / 2.0f, CastRow, 0, 6});
    Submerge(fittings, 0.55f);
    hall.Draw(fittings, 0, 0);
    return hall;
}

Image Logo(const Lettering& lettering) {
    const Image name = DisplayText("Ulmaris", lettering);
    const float half = name.width / 2.0f;
    const float size = lettering.stem;
    Model model;
    const Sculptor rule(model);
    for (const float side : Sides) rule.Cone({0, 0, 0}, {0, side * half, 0}, size / 2.5f, 0.7f, OldBrass);
    rule.Facing({size, 0, 0}).Cog(0, size * 1.2f, 1, Brass);
    rule.Ball({size + 1, 0, 0}, size * 0.6f, SeaLight);
    const int rows = 3 * lettering.stem + 2;

    // Outlined adds a pixel on every side of the rule, hence two more columns and rows. The name
    // starts at column 1 to stay centred above it.
    Image logo(name.width + 2, name.height + rows + 2);
    logo.Draw(name, 1, 0);
    logo.Draw(Outlined(Photograph(model, {name.width, rows, half, rows / 2.0f})), 0, name.height);
    return logo;
}

void FramePage(Image& page) {
    BrassFrame(page, page.Whole(), 3);
    // With the same colour for both edges the bevel becomes a plain black line just inside the
    // brass.
    Bevel(page, page.Whole().Inset(3), Black, Black);
}

}  // namespace content

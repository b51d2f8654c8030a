// Scenery that stands, hangs or lies about.

#include "content/art/sprites/fire.h"
#include "content/art/sprites/fittings.h"
#include "content/art/sprites/sprite_sheet.h"
#include "content/art/surfaces/grounds.h"
#include "content/kit/noise.h"

namespace content {
namespace {

// Turns a wall fitting, which lies on its back, to face forward.
Sculptor Upright(const Sculptor& s, Vec3 at) { return s.Facing(at).Yawed(90); }

void Pillar(const Sculptor& s, float height, const Material& material) {
    s.Block({0, 0, 3}, {14, 14, 3}, material);
    s.Ring(8, 11, 2.2f, material);
    for (int flute = 0; flute < 10; ++flute) {
        // Each flute loses its own share of up to 6 from its top, picked by its number, so the
        // pillar looks broken but the break is the same every time it is built.
        s.At(Around(Spread(flute, 10), 7.4f)).Drum(6, height - 6 * Chance(flute), 3.2f, material);
    }
}

void WholePillar(const Sculptor& s, const Material& material) {
    // The uneven tops of the flutes end at 64 or higher. The capital starts at 61 and the slab
    // above closes at 71.5, so the break is covered.
    Pillar(s, 70, material);
    s.Taper(61, 67, 10, 14, material);
    s.Block({0, 0, 69}, {14, 14, 2.5f}, material);
}

void Bollard(const Sculptor& s) {
    s.Taper(0, 24, 11, 7, RustyIron);
    s.Egg({0, 0, 26}, {11, 11, 5}, RustyIron);
    // The rope's radius shrinks with height as the iron does, so each turn stays just outside it:
    // 10.25 against 9.5 at z 9, and 9.2 against about 8.3 at z 16.
    for (const float z : {9.0f, 12.5f, 16.0f}) s.Ring(z, 11.6f - z * 0.15f, 1.8f, Canvas);
}

void Barrel(const Sculptor& s, int frame) {
    s.Drum(0, 34, 12, RedEnamel);
    for (const float z : {1.5f, 10.0f, 25.0f, 33.0f}) s.Ring(z, 12, 1.2f, Iron);
    s.Egg({0, 0, 34}, {11.5f, 11.5f, 4}, Copper);
    // The light on the lid goes from a heat of 0.55 to 0.9, and the needle of the dial moves by 25
    // degrees with it.
    s.Ball({0, 0, 39}, 2.6f, Fire.At(0.55f + 0.35f * frame));
    Upright(s, {12, 0, 17.5f}).Add(Dial(5.5f, 40.0f - 25 * frame));
}

void Armillary(const Sculptor& s, int frame) {
    Post(s, 24, 2.4f, OldBrass);
    const Sculptor sphere = s.At({0, 0, 42});
    sphere.Ball({}, 4.6f, FireLight);
    sphere.Pitched(90).Ring(0, 17, 1.3f, Brass);
    // The yaw stands between the roll and the pitch, so the ring turns about the tilted axis. Four
    // frames of 45 degrees make half a turn, after which a ring looks the same, so the loop closes
    // without a jump.
    sphere.Rolled(25).Yawed(45.0f * frame).Pitched(90).Ring(0, 14, 1, Copper);
    sphere.Rolled(25).Pitched(15).Ring(0, 11, 1, Patina);
}

void Dynamo(const Sculptor& s, int frame) {
    s.Taper(0, 22, 19, 15, Iron);
    s.Studs(12, 17, 10, 2, BlueLight);
    for (float z = 24; z < 66; z += 4) s.Ring(z, 9, 2.2f, Copper);
    s.Drum(20, 76, 5, Ivory);
    s.Ring(76, 13, 5, Tin);
    s.Ball({0, 0, 88}, 6, Tin);
    // The seed differs for each side and frame: -1 and 1 in the first, 2 and 4 in the second. No
    // two arcs have the same shape.
    for (const float side : Sides)
        Arc(s, {6, 14 * side, 74}, {10, 15 * side, 22}, 0.7f, BlueLight, frame * 3 + static_cast<int>(side));
}

void Telescope(const Sculptor& s) {
    for (int leg = 0; leg < 3; ++leg) s.Rod(Around(Spread(leg, 3) + 10, 16), {0, 0, 40}, 1.5f, Wood);
    // Everything on this sculptor runs along the tilted tube. Its three sections overlap by 2, at
    // -10 to -8 and at 8 to 10, so that no gap shows where the width changes.
    const Sculptor tube = s.At({0, 0, 44}).Rolled(-58);
    tube.Drum(-24, -8, 2.2f, Copper);
    tube.Drum(-10, 10, 3.8f, Brass);
    tube.Drum(8, 26, 5, OldBrass);
    s.Facing({5, 0, 41}).Cog(0, 6, 0.8f, Steel);
}

void Anchor(const Sculptor& s) {
    const Sculptor leaning = s.Rolled(8);
    leaning.Drum(3, 48, 2.4f, RustyIron);
    leaning.Facing({0, 0, 52}).Ring(0, 4.4f, 1.3f, RustyIron);
    leaning.Limb({0, -13, 42}, {0, 13, 42}, 2, 2, Wood);
    for (const float side : Sides) {
        leaning.Curve({0, 0, 3}, {0, 16 * side, 2}, {0, 18 * side, 16}, 2.8f, 2, RustyIron);
        // The fluke starts at z 13, below the end of the arm at 16, and so swallows the arm's tip.
        leaning.Cone({0, 17.5f * side, 13}, {0, 19 * side, 24}, 4.4f, 0.3f, RustyIron);
    }
}

void Anvil(const Sculptor& s) {
    s.Drum(0, 13, 12, Wood);
    s.Taper(13, 23, 9, 4.5f, Iron);
    // The block is shifted to y -3 and ends at y 8, which is where the horn begins.
    s.Block({0, -3, 26}, {5, 11, 3.6f}, Steel);
    s.Cone({0, 8, 26.5f}, {0, 20, 28}, 3.4f, 0.4f, Steel);
}

void GearStack(const Sculptor& s) {
    s.Cog(3, 18, 2.6f, RustyIron);
    s.Cog(8, 15, 2.4f, Copper);
    s.At({0, -2, 24}).Pitched(72).Cog(0, 15, 2, OldBrass);
}

void SteamVent(const Sculptor& s, int frame) {
    Post(s, 22, 4, Copper);
    s.Ring(22, 4.6f, 1.4f, Brass);
    for (int puff = 0; puff < 6; ++puff) {
        // Each frame lifts a puff by a third of the gap to the next, so after three frames each
        // has reached the place of the one above and the loop runs on. Dividing by 3.0f keeps the
        // fraction; whole numbers would give 0 in every frame.
        const float rise = 4 * (puff + frame / 3.0f);
        // The sideways drift, the size and the cooling all grow with `rise`, so the plume widens
        // and fades. The heat falls from 0.9 to about 0.33 at the highest puff.
        s.Ball({0, rise * 0.2f * SignedChance(puff, frame), 25 + rise}, 2.4f + rise * 0.16f,
               Steam.At(0.9f - rise / 40));
    }
}

void Spire(const Sculptor& s, float height) {
    for (int shaft = 0; shaft < 9; ++shaft) {
        // The first shaft stands in the middle at full height. Each further one is 1.5 farther out
        // and a tenth of the height shorter, so at 56 the last is 11.2 high.
        s.At(Around(shaft * 137.0f, 1.5f * shaft)).Taper(0, height * (1 - shaft * 0.1f), 5.5f, 3, Basalt);
    }
}

void Frond(const Sculptor& s, float height, float sway) {
    // The stem is built of pieces that each rise by 7. A height of 6 or less builds nothing.
    for (float z = 0; z < height - 6; z += 7) {
        const Sculptor joint = s.At({0, 3 * Sine(z * 7 + sway), z});
        // The rod ends at the sway of the next joint: 49 is the 7 of the step times the 7 in the
        // sine. Changing the step or the 7 without the 49 would break the stem apart.
        joint.Rod({}, {0, 3 * (Sine(z * 7 + 49 + sway) - Sine(z * 7 + sway)), 7}, 0.9f, Kelp);
        // The joints are at 0, 7, 14 and so on, by turns even and odd, so the leaves change sides.
        // An even step would put them all on one side.
        joint.Rolled(Sides[static_cast<int>(z) % 2] * 38).Egg({0, 0, 6}, {0.8f, 2.4f, 6.5f}, Kelp);
    }
}

// Each branch forks in two until `depth` reaches 0, where it ends in a light. The work doubles
// with each level: a depth of 4 makes 31 limbs and 16 lights.
void CoralBranch(const Sculptor& s, int depth, int seed) {
    s.Limb({}, {0, 0, 27}, 5.4f, 4, Coral);
    if (depth == 0) return s.Ball({0, 0, 28}, 6.5f, SeaLight);
    for (const int fork : {0, 1}) {
        // Both forks share the yaw, since it depends on the seed alone, but each rolls to its own
        // side by its own angle.
        const Sculptor next =
            s.At({0, 0, 27}).Yawed(35 * SignedChance(seed)).Rolled(Sides[fork] * (22 + 14 * Chance(seed, fork)));
        // Doubling the seed and adding the fork gives every branch its own number when the first
        // seed is 1: 2 and 3, then 4 to 7. Starting from 0 would hand 0 on to one branch at each
        // level. The scale builds up, so twigs are 0.8 of their parent in length and thickness.
        CoralBranch(next.Scaled(0.8f), depth - 1, 2 * seed + fork);
    }
}

void Cage(const Sculptor& s) {
    Chain(s, 44, 68);
    s.Drum(0, 2.4f, 14, RustyIron);
    s.Ring(20, 13.4f, 1, RustyIron);
    for (int bar = 0; bar < 10; ++bar)
        s.Yawed(Spread(bar, 10)).Curve({13, 0, 1}, {17, 0, 44}, {0, 0, 45}, 0.8f, 0.8f, Steel);
    s.Ball({0, 2, 8}, 5.5f, OldBrass);
}

void Hook(const Sculptor& s) {
    s.Ball({0, 0, 20}, 3.6f, Iron);
    s.Curve({0, 0, 18}, {0, -13, 6}, {0, -2, 2}, 2, 2.4f, Steel);
    // It starts where the first curve ended and with the same thickness of 2.4, so the two read as
    // one hook that thins to a point.
    s.Curve({0, -2, 2}, {0, 9, 1}, {0, 7, 12}, 2.4f, 0.4f, Steel);
}

void Net(const Sculptor& s) {
    for (float y = -16; y <= 16; y += 5.3f)
        s.Curve({0, y * 0.3f, 88}, {0, y * 1.7f, 20}, {0, y * 0.4f, 3}, 0.6f, 0.6f, Canvas);
    for (float z = 10; z < 80; z += 8) {
        // The net is widest at z 30, 17 to each side, and narrows both ways: 12.6 at z 10 and
        // about 7.3 at z 74. The cords sag by pulling their middle 6 down.
        const float half = 17 - std::abs(z - 30) * 0.22f;
        s.Curve({0, -half, z}, {0, 0, z - 6}, {0, half, z}, 0.6f, 0.6f, Canvas);
    }
    s.Ball({2, -7, 20}, 4.4f, Patina);
    s.Ball({2, 8, 34}, 4, RedEnamel);
}

void Bell(const Sculptor& s) {
    Chain(s, 30, 64);
    s.Ball({0, 0, 22}, 9.5f, OldBrass);
    s.Taper(9, 22, 11.5f, 9.4f, OldBrass);
    s.Taper(4, 10, 15.5f, 11.2f, Brass);
    // The clapper is centred 2 below the rim at z 4, so it shows under the bell.
    s.Ball({0, 0, 2}, 3, Iron);
}

void Puddle(const Sculptor& s, const Material& liquid) {
    // Steps of 100 degrees leave a smaller gap between the last pool and the first, which keeps
    // the outline from looking regular.
    for (int pool = 0; pool < 4; ++pool) s.Egg(Around(pool * 100.0f, 9), {14, 12, 0.8f}, liquid);
}

void Barnacles(const Sculptor& s) {
    for (int shell = 0; shell < 9; ++shell) {
        // The shells shrink from 1.2 to 0.72 as they get farther from the middle.
        const Sculptor one = s.At(Around(shell * 137.0f, 1.7f * shell)).Scaled(1.2f - shell * 0.06f);
        one.Taper(0, 7, 4.4f, 2.2f, Sandstone);
        one.Ball({0, 0, 6.4f}, 1.6f, Soot);
    }
}

void ScrapHeap(const Sculptor& s) {
    Puddle(s, Soot);
    for (int piece = 0; piece < 8; ++piece) {
        const Sculptor bit =
            s.At(Around(piece * 137.0f, 2.0f * piece, 3)).Yawed(piece * 50.0f).Pitched(40 * Chance(piece));
        // Gears and plates alternate, and the tilt depends on the piece's number alone, so the
        // heap keeps its shape.
        if (piece % 2 == 0)
            bit.Cog(0, 6, 0.9f, OldBrass);
        else
            bit.Block({}, {5, 3, 1}, RustyIron);
    }
}

void PlanStanding(SpriteSheet& sheet) {
    sheet.Add("COL1", [](const Sculptor& s) { WholePillar(s, Basalt); });
    sheet.Add("COL2", [](const Sculptor& s) { Pillar(s, 40, Basalt); });
    sheet.Add("COL3", [](const Sculptor& s) { WholePillar(s, OldBrass); });
    sheet.Add("COL4", Bollard);
    sheet.Add("COL5", 2, [](const Sculptor& s, int frame) {
        Post(s, 30, 2.6f, Copper);
        Upright(s, {2, 0, 37}).Add(Dial(11, 110.0f - 30 * frame));
    });
    sheet.Add("COL6", [](const Sculptor& s) {
        Post(s, 34, 4, Patina);
        Upright(s, {2, 0, 32}).Add(HandWheel(12, RedEnamel));
    });
    sheet.Add("BAR1", 2, Barrel);
    sheet.Add("CEYE", 4, Armillary);
    sheet.Add("ELEC", 2, Dynamo);
    sheet.Add("POL1", Telescope);
    sheet.Add("POL2", Anchor);
    sheet.Add("POL3", Anvil);
    sheet.Add("POL4", GearStack);
    sheet.Add("POL6", 3, SteamVent);
    sheet.Add("SMIT", [](const Sculptor& s) { Spire(s, 56); });
    sheet.Add("TRE1", 2, [](const Sculptor& s, int frame) {
        // `y` also serves as x, so the three fronds stand on a diagonal and don't hide each other.
        // The outer ones are 52 high and the middle one 70, and each has its own phase of sway.
        for (const float y : {-6.0f, 0.0f, 6.0f}) Frond(s.At({y, y, 0}), 70 - 3 * std::abs(y), y * 20 + frame * 50);
    });
    sheet.Add("TRE2", [](const Sculptor& s) { CoralBranch(s.Scaled(1.15f), 4, 1); });
}

void PlanHanging(SpriteSheet& sheet) {
    sheet.Add("GOR1", Cage);
    sheet.Add("GOR2", [](const Sculptor& s) { Chain(s, 2, 84); });
    sheet.Add("GOR4", [](const Sculptor& s) {
        // The chain stops at 22, inside the ball of the hook, which reaches up to 23.6.
        Chain(s, 22, 68);
        Hook(s);
    });
    sheet.Add("HDB1", [](const Sculptor& s) {
        // The fronds hang from z 88: the half roll turns their growth downwards. Each loses its
        // own share of length, so the ends are ragged.
        for (float y = -12; y <= 12; y += 8)
            Frond(s.At({0, y, 88}).Rolled(180), 86 - 30 * Chance(static_cast<int>(y)), y * 30);
    });
    sheet.Add("HDB2", Net);
    sheet.Add("HDB3", Bell);
    sheet.Add("HDB4", [](const Sculptor& s) {
        // The rod ends at 28, exactly the top of the globe below it.
        s.Drum(28, 64, 1, Brass);
        s.Ball({0, 0, 15}, 13, {Rgb(0x357f9c), Rgb(0xb5a585), 0.6f});
        s.At({0, 0, 15}).Rolled(18).Pitched(12).Ring(0, 19, 1.3f, Brass);
    });
    sheet.Add("HDB5", [](const Sculptor& s) {
        for (const float side : Sides) s.Rod({0, 8 * side, 32}, {0, 8 * side, 64}, 0.9f, Canvas);
        // The wheel reaches down to about 22.5 and so touches the ball at the top of the hook.
        Upright(s, {-3, 0, 32}).Add(HandWheel(9.5f, Copper));
        Hook(s);
    });
    // An upside-down spire: its foot is at z 64 and its longest shaft ends at 2.
    sheet.Add("HDB6", [](const Sculptor& s) { Spire(s.At({0, 0, 64}).Rolled(180), 62); });
}

void PlanLying(SpriteSheet& sheet) {
    sheet.Add("POL5", ScrapHeap);
    sheet.Add("POB1", [](const Sculptor& s) { Puddle(s, Soot); });
    sheet.Add("POB2", [](const Sculptor& s) { Puddle(s, {Rgb(0x14b094), Rgb(0x0c7864), 0, 1}); });
    sheet.Add("BRS1", Barnacles);
    sheet.Add("GIB0", [](const Sculptor& s) { s.At({0, 0, 3}).Pitched(30).Cog(0, 6, 0.9f, Brass); });
    sheet.Add("GIB1", [](const Sculptor& s) {
        // Five links from y -5 to 5, closer together than they are wide, so they look like a piece
        // of chain lying down.
        for (float y = -5; y < 6; y += 2.5f) s.At({0, y, 3}).Rolled(80).Ring(0, 2.6f, 0.6f, Tin);
    });
    sheet.Add("GIB2", [](const Sculptor& s) { s.Studs(1, 6, 5, 1.4f, Copper); });
    sheet.Add("GIB3", [](const Sculptor& s) {
        s.At({0, 0, 2}).Yawed(25).Pitched(20).Block({}, {5, 7, 0.6f}, RustyIron);
    });
    sheet.Add("GIB4", [](const Sculptor& s) { s.Curve({0, -8, 2}, {0, 7, 1}, {0, 7, 7}, 1.9f, 1.9f, Copper); });
    sheet.Add("GIB5", [](const Sculptor& s) {
        // The shards lean by -30, -10, 10 and 30 degrees, so that no two stand alike.
        for (int shard = 0; shard < 4; ++shard)
            s.At(Around(shard * 100.0f, 5)).Rolled(shard * 20.0f - 30).Taper(0, 5, 1.8f, 0.1f, Tin);
    });
    sheet.Add("GIB6", [](const Sculptor& s) { s.Curve({0, -3, 3.6f}, {0, 3, 3}, {0, 9, 5}, 3.8f, 0.4f, Coral); });
    sheet.Add("GIB7", [](const Sculptor& s) {
        s.Rod({0, -8, 3}, {0, 6, 3}, 0.6f, Ivory);
        s.Cone({0, 4, 3}, {0, 10, 3}, 2.8f, 0.6f, Ivory);
        // The ribs stop before y 3, clear of the head, which begins at 4.
        for (float y = -7; y < 3; y += 2.6f) s.Rod({0, y, 0}, {0, y, 6}, 0.5f, Ivory);
    });
}

}  // namespace

void PlanScenery(SpriteSheet& sheet) {
    PlanStanding(sheet);
    PlanHanging(sheet);
    PlanLying(sheet);
}

}  // namespace content

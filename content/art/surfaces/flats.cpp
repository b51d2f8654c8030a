// Floors, ceilings and liquids.

#include "content/art/surfaces/grounds.h"
#include "content/art/surfaces/surfaces.h"
#include "content/kit/noise.h"

namespace content {
namespace {

using Texel = Relief::Texel;

constexpr int Middle = FlatSize / 2;

Relief Ground(Color color) { return {FlatSize, FlatSize, color}; }

// The sizes passed here divide 64, so the slabs meet across the edges when the engine repeats the
// flat.
Relief Paving(int width, int depth, int stagger, Color color) {
    Relief floor = Ground({});
    return floor.Courses(floor.Whole(), width, depth, stagger, color, 0.12f).Roughen(0.6f);
}

Relief Plates(Color metal) { return RivetedPlates(FlatSize, FlatSize, metal); }

Image TreadPlate() {
    Relief floor = Paving(64, 64, 0, IronGrey * 0.9f);
    // Cells of 8 by 8 alternate between falling and rising ribs, each 4 pixels long because
    // `across` runs from 2 to 5. At (13, 2) the cell is odd, `across` is 5 and `down` is 2, so 5
    // == 7 - 2 and the pixel is on a rib. Scaling the old colour and adding to the old height
    // keeps the roughness beneath.
    floor.Each({2, 2, 60, 60}, [](int x, int y, Texel& texel) {
        const int across = x % 8, down = y % 8;
        const bool onRib = (x / 8 + y / 8) % 2 == 0 ? across == down : across == 7 - down;
        if (onRib && across > 1 && across < 6) texel = {texel.color * 1.3f, texel.height + 1.2f};
    });
    return floor.Lit();
}

Image Grille() {
    Relief floor = Ground(IronGrey * 0.85f);
    // Hole 10 is column 2 of row 1, so its corner is (17, 9). Holes of 5 on a pitch of 8 leave
    // bars 3 pixels wide, also across the flat's edges.
    for (int hole = 0; hole < 64; ++hole) floor.Slab({hole % 8 * 8 + 1, hole / 8 * 8 + 1, 5, 5}, Rgb(0x0a1820), -2);
    return floor.Roughen(0.4f).Stain(RustBrown, 0.15f).Lit();
}

Image Chequers() {
    Relief floor = Ground(DarkIron);
    // Tiles 0 and 3 lie on one diagonal and are the multiples of 3, which gives them the light
    // colour. At 31 pixels, a tile leaves one row and one column of dark iron as a joint.
    for (int tile = 0; tile < 4; ++tile) {
        floor.Slab({tile % 2 * 32, tile / 2 * 32, 31, 31}, tile % 3 == 0 ? Rgb(0x98a094) : Rgb(0x2b574d), 0.7f);
    }
    return floor.Roughen(0.45f, 16, 8).Lit();
}

Image Mosaic() {
    Relief floor = Ground({});
    floor.Each(floor.Whole(), [](int x, int y, Texel& texel) {
        // Rounding to the stone's corner puts a whole stone in one ring. The four middle stones
        // have offsets of 2 and 2 and so ring 1; a corner stone has 30 and 30 and so ring 15.
        // Equal sums form diamonds: brass for rings 1, 2 and 8, sand for 3 to 5, blue for the
        // rest.
        const int ring = (std::abs(x / 4 * 4 - 30) + std::abs(y / 4 * 4 - 30)) / 4;
        const Color stone = ring < 3 || ring == 8 ? BrassYellow : ring < 6 ? SandYellow : SeaBlue * 0.8f;
        texel.color = stone * (x % 4 == 0 || y % 4 == 0 ? 0.7f : 0.9f + 0.25f * Chance(x / 4, y / 4));
    });
    return floor.Lit();
}

Image Coffer(Color color) {
    Relief ceiling = Ground(color);
    ceiling.Slab({6, 6, 52, 52}, color * 0.8f, -2).Slab({13, 13, 38, 38}, color * 0.62f, -2);
    return ceiling.Slab({28, 28, 8, 8}, BrassYellow, 2).Roughen(0.4f).Lit();
}

Image Rafters() {
    Relief ceiling = Planks(FlatSize, FlatSize);
    // The beam runs one pixel past both sides, so that neither end shows and it continues into the
    // next flat.
    ceiling.Slab({-1, 24, 66, 14}, DarkIron, 3);
    for (int x = 7; x < FlatSize; x += 16) ceiling.Rivet(x, 30, IronGrey);
    return ceiling.Lit();
}

Image CeilingLamp(const Material& light) {
    Image ceiling = Plates(DarkIron).Lit();
    // The glow goes on before the lamp, so it colours the plates and not the lamp itself.
    Illuminate(ceiling, Middle, Middle, 34, light.blotches);
    Mount(ceiling, Middle, Middle, CagedLamp(17, light));
    return ceiling;
}

Image LiftTop() {
    Relief floor = Ground({});
    // Stripes cover the whole flat first; the treads then hide all but a rim 7 pixels wide.
    PaintWarning(floor, floor.Whole());
    return floor.Courses({7, 7, 50, 50}, 50, 5, 0, IronGrey, 0.04f).Roughen(0.4f).Lit();
}

Image TeamMark(Color color) {
    Image floor = Plates(color).Lit();
    Model cog;
    Sculptor(cog).Cog(0, 20, 1, Brass);
    Mount(floor, Middle, Middle, cog);
    return floor;
}

Image TeleportPad(float phase) {
    Image floor = Plates(DarkIron).Lit();
    Model model;
    const Sculptor pad(model);
    pad.Egg({}, {24, 24, 2}, {Rgb(0x0c6858), Rgb(0x053830), 0, 1});
    pad.Ring(1, 26, 2.6f, Brass);
    // Each ring grows by 10 in a cycle, the distance between the two, so at the end the inner one
    // stands where the outer one began and the loop closes. At phase 0.25 the radii are 4.5 and
    // 14.5.
    for (const float start : {2.0f, 12.0f}) pad.Ring(2, start + 10 * phase, 1.6f, SeaLight);
    Mount(floor, Middle, Middle, model);
    return floor;
}

Image Water(float phase) { return Liquid(phase, Rgb(0x0e3044), Rgb(0x22607c), Rgb(0x5ca4bc)); }
Image Acid(float phase) { return Liquid(phase, Rgb(0x34441a), Rgb(0x6c8c28), Rgb(0xd4e070)); }
Image Magma(float phase) { return Liquid(phase, Rgb(0x6c1408), Rgb(0xd85410), Rgb(0xffe860)); }

}  // namespace

// The aliases, story backdrops and animation cycles in surfaces.cpp refer to these names. "BRINE"
// is a single still frame because "ANIMDEFS" has the engine warp it.
Surfaces Flats() {
    Surfaces flats = {
        {"FLAGS", Paving(32, 32, 16, BasaltGrey * 0.9f).Lit()},
        {"FLAGSW", Paving(32, 32, 16, BasaltGrey * 0.8f).Stain(WeedGreen * 0.8f, 0.4f, 8, 8).Lit()},
        {"COBBLES", Ground(Rgb(0x20242c)).Stones(16, 16, 0.3f, Rgb(0x646460)).Roughen(0.7f).Lit()},
        {"HEXES", Ground(Rgb(0x14171e)).Stones(32, 32, 0, BasaltGrey * 0.8f).Roughen(0.9f).Lit()},
        {"BEDROCK", RoughRock(FlatSize, FlatSize, Rgb(0x2c323c)).Lit()},
        {"SAND", Ground(SandYellow * 0.85f).Roughen(1, 16, 8).Lit()},
        {"MOSS", Ground(WeedGreen).Roughen(1.5f, 4, 4).Stain(Verdigris * 0.7f, 0.3f).Lit()},
        {"REEF", Ground(Rgb(0x200c28)).Stones(16, 16, 0.45f, Rgb(0x603050), 2).Roughen(0.8f).Lit()},
        {"SANDSLAB", Paving(32, 32, 0, SandYellow * 0.9f).Lit()},
        {"BRICKS", Paving(16, 8, 8, Rgb(0x704028)).Lit()},
        {"DECK", Planks(FlatSize, FlatSize).Lit()},
        {"PLATES", Plates(IronGrey * 0.85f).Lit()},
        {"RUSTY", Plates(IronGrey * 0.7f).Stain(RustBrown * 0.7f, 0.5f, 8, 8).Lit()},
        {"BRASSPL", Plates(BrassYellow * 0.9f).Stain(Verdigris, 0.1f).Lit()},
        {"PATINAPL", Plates(Verdigris * 0.8f).Lit()},
        {"TREAD", TreadPlate()},
        {"GRILLE", Grille()},
        {"CHEQUERS", Chequers()},
        {"MOSAIC", Mosaic()},
        {"COFFER", Coffer(BasaltGrey)},
        {"COFFERS", Coffer(SandYellow)},
        {"RAFTERS", Rafters()},
        {"LAMPSEA", CeilingLamp(SeaLight)},
        {"LAMPWARM", CeilingLamp(WhiteLight)},
        {"LIFTTOP", LiftTop()},
        {"MARKRED", TeamMark(Rgb(0x8a1818))},
        {"MARKBLUE", TeamMark(Rgb(0x2438a0))},
        {"BRINE", Liquid(0, Rgb(0x063c34), Rgb(0x108470), Rgb(0x5cf5cc))},
    };
    AddFrames(flats, "PAD", TeleportPad);
    AddFrames(flats, "WATER", Water);
    AddFrames(flats, "ACID", Acid);
    AddFrames(flats, "MAGMA", Magma);
    return flats;
}

}  // namespace content

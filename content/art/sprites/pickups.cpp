// Everything that can be picked up.

#include "content/art/sprites/fire.h"
#include "content/art/sprites/guns.h"
#include "content/art/sprites/sprite_sheet.h"

namespace content {
namespace {

// Boxes and guns are shown a little from the side, so that they have some depth.
Sculptor Angled(const Sculptor& s) { return s.Yawed(-22); }
// The yaw lays the barrel almost across the view, and the shift to y -7 brings the middle of the
// gun near the origin. The stretch comes last and so acts along the gun's own axes: 1.15 in length
// but 1.35 in thickness, which makes it stouter than the gun as held.
Sculptor Sideways(const Sculptor& s, float height) {
    return s.At({0, -7, height}).Yawed(80).Pitched(-6).Stretched({1.15f, 1.35f, 1.35f});
}

// Each frame adds 0.14 of heat: frame 0 gives 0.62 and frame 2 gives 0.9.
Material Pulsing(const Blaze& blaze, int frame) { return blaze.At(0.62f + 0.14f * static_cast<float>(frame)); }

void Cuirass(const Sculptor& s, const Material& metal, const Material& gem) {
    s.Taper(0, 8, 10, 7.5f, metal);
    s.Egg({0, 0, 14}, {8, 11, 10.5f}, metal);
    s.Ring(22.5f, 5, 1.4f, Brass);
    s.Ring(6, 8.4f, 1, Brass);
    // The gem is centred at x 7, near the front of a breastplate that ends at x 8, so part of it
    // stands out.
    s.Ball({7, 0, 15}, 2.6f, gem);
    for (const float side : Sides) s.Egg({0, 11.5f * side, 19}, {5, 5, 3.6f}, Brass);
}

void Flask(const Sculptor& s, const Material& liquid) {
    s.Ball({0, 0, 5}, 5, liquid);
    s.Drum(9, 14, 1.7f, Tin);
    s.Drum(14, 16, 2.1f, Wood);
}

// The mark of healing is a red drop.
void HealingMark(const Sculptor& s) {
    // The egg is the round belly of the drop and the taper its point. Both are flattened along x
    // so that the mark lies on a surface like a badge.
    s.Egg({}, {0.8f, 2.6f, 2.6f}, RedEnamel);
    s.Stretched({0.3f, 1, 1}).Taper(1, 5.4f, 2.4f, 0.1f, RedEnamel);
}

// The block is raised by half its height so that the box stands on the floor at z 0. The two brass
// bands lie 1.4 in from the ends and stand 0.4 proud of the front, back and lid.
void Chest(const Sculptor& s, Vec3 halfSize, const Material& material) {
    s.Block({0, 0, halfSize.z}, halfSize, material);
    for (const float side : Sides) {
        s.Block({0, (halfSize.y - 1.4f) * side, halfSize.z}, {halfSize.x + 0.4f, 0.9f, halfSize.z + 0.4f}, Brass);
    }
}

void HealingChest(const Sculptor& s, float halfWidth) {
    Chest(s, {4.5f, halfWidth, 6}, Ivory);
    // The chest's front face is at x 4.5, so the centre of the mark is just outside it and only
    // its front half shows.
    HealingMark(s.At({4.6f, 0, 4.6f}));
    s.Curve({0, -4, 12}, {0, 0, 18}, {0, 4, 12}, 0.8f, 0.8f, Leather);
}

// A pennant, since these keys are also the flags that teams capture.
void Pennant(const Sculptor& s, const Material& enamel, const Material& light, int frame) {
    // The staff is moved aside because the cloth hangs to one side of it. Staff and cloth together
    // then straddle the origin.
    const Sculptor staff = s.At({0, -7, 0});
    staff.Taper(0, 3, 4.5f, 1.5f, Brass);
    staff.Drum(0, 34, 0.9f, Brass);
    staff.Ball({0, 0, 35}, 2.4f, light);
    for (int fold = 0; fold < 6; ++fold) {
        // Each fold lags the one before by 70 degrees, which makes a wave along the cloth. The
        // next frame adds 180 degrees and so turns crests into troughs, which is why two frames
        // are enough for a flutter.
        const Sculptor cloth = staff.At({0, 2.4f + fold * 3, 26 + Sine(fold * 70.0f + frame * 180.0f)});
        // The folds are 3.8 wide but only 3 apart, so they overlap and hide the joints as they
        // turn. Their half height falls from 6.5 to 2.5, which gives the pennant its point.
        cloth.Yawed(25 * Cosine(fold * 70.0f + frame * 180.0f)).Block({}, {0.4f, 1.9f, 6.5f - fold * 0.8f}, enamel);
    }
}

void GreatKey(const Sculptor& s, const Material& enamel, const Material& light, int frame) {
    s.Facing({0, 0, 22}).Ring(0, 5, 1.7f, enamel);
    // The light swells from 2.4 to 3.1 and stays within the bow of the key, whose ring has a
    // radius of 5.
    s.Ball({0, 0, 22}, 2.4f + 0.7f * frame, light);
    s.Drum(2, 17, 1.5f, enamel);
    for (const float z : {3.5f, 8.0f}) s.Block({0, 3.5f, z}, {1, 2.6f, 1.3f}, enamel);
}

// The great prizes are pearls in open shells.
void Pearl(const Sculptor& s, const Blaze& blaze, const Material& shell, int frame) {
    // Seven ribs, 21 degrees apart from -63 to 63, make each half of the shell. The rolled ones
    // fan upwards as the back, and the yawed ones fan forward as the floor under the pearl.
    // Another count of ribs needs another step or offset to stay centred.
    for (int rib = 0; rib < 7; ++rib) {
        s.At({-6, 0, 6}).Rolled(rib * 21.0f - 63).Limb({}, {0, 0, 17}, 1.5f, 3.4f, shell);
        s.At({-6, 0, 4}).Yawed(rib * 21.0f - 63).Limb({}, {14, 0, 0}, 1.5f, 3, shell);
    }
    s.Ball({2, 0, 13}, 7 + 0.4f * frame, Pulsing(blaze, frame + 1));
}

void Battery(const Sculptor& s) {
    s.Drum(0, 2.4f, 4.4f, Copper);
    s.Drum(2, 11, 3.7f, BlueLight);
    s.Drum(10.5f, 12.5f, 4.4f, Copper);
    s.Ball({0, 0, 13.5f}, 1.6f, Tin);
}

void Cartridge(const Sculptor& s) {
    s.Drum(0, 7, 1.3f, Brass);
    s.Egg({0, 0, 7}, {1.2f, 1.2f, 3}, Copper);
}

// So many of a thing side by side.
void Row(const Sculptor& s, int count, float spacing, void (*build)(const Sculptor&)) {
    // The row is centred on the origin. Four things 3.8 apart stand at -5.7, -1.9, 1.9 and 5.7.
    // The division by 2.0f matters, since whole numbers would push an even row off centre. A count
    // of 0 builds nothing.
    for (int item = 0; item < count; ++item) build(s.At({0, spacing * (item - (count - 1) / 2.0f), 0}));
}

void Boxed(const Sculptor& s, const Material& box, int count, float spacing, void (*build)(const Sculptor&)) {
    // The box grows with its load: six cartridges 3 apart reach 7.5 to each side, and the box is
    // 11.5 to each side.
    Chest(Angled(s), {5.5f, count * spacing / 2 + 2.5f, 4.5f}, box);
    // The row gets the same angle as the box to stay in line with it. It starts at height 6 in a
    // box 9 high, so the lowest 3 of each thing is hidden and the rest looks out of the top.
    Row(Angled(s).At({0, 0, 6}), count, spacing, build);
}

void Knapsack(const Sculptor& s) {
    s.Egg({0, 0, 10}, {7, 10, 11}, Canvas);
    s.Egg({2, 0, 15}, {6, 9.4f, 6}, Leather);
    s.Limb({0, -9, 22}, {0, 9, 22}, 3.2f, 3.2f, Kelp);
    for (const float side : Sides) {
        s.Egg({2, 10 * side, 7}, {3.6f, 3, 5}, Leather);
        s.Block({7.4f, 4 * side, 10}, {0.6f, 1.2f, 1.6f}, Brass);
    }
}

void Oilskins(const Sculptor& s) {
    s.Taper(14, 34, 8, 6.4f, YellowEnamel);
    s.Ball({0, 0, 39}, 5.4f, YellowEnamel);
    // A dark egg that pushes out through the front of the hood looks like its opening, so the suit
    // seems empty.
    s.Egg({3.4f, 0, 38.5f}, {2.8f, 3.6f, 3}, Soot);
    for (const float side : Sides) {
        s.Limb({0, 7 * side, 32}, {0, 11 * side, 19}, 2.8f, 2.4f, YellowEnamel);
        s.Limb({0, 3.6f * side, 14}, {0, 4 * side, 3}, 3, 2.8f, Iron);
    }
}

void SeaChart(const Sculptor& s, int frame) {
    s.Block({0, 0, 11}, {0.5f, 11, 8}, Ivory);
    for (const float side : Sides) s.Limb({0, 12 * side, 2}, {0, 12 * side, 20}, 1.9f, 1.9f, Wood);
    // The route is drawn 1 in front of the middle of the sheet, which is 0.5 thick to each side,
    // so it isn't buried. The seed is fixed so that the route keeps its shape while the mark at
    // its end grows and shrinks.
    Arc(s, {1, -8, 6}, {1, 6, 15}, 0.6f, BlueEnamel, 1);
    s.Ball({1, 6, 15}, 1.6f + 0.7f * frame, RedLight);
}

void Goggles(const Sculptor& s, int frame) {
    // The strap is centred 5 behind the lenses, so that its front passes them and the rest curves
    // away behind.
    s.At({-5, 0, 0}).Ring(6, 9, 1.4f, Leather);
    for (const float side : Sides) {
        s.Facing({4, 5.4f * side, 6}).Ring(0, 4.4f, 1.2f, Brass);
        s.Egg({4, 5.4f * side, 6}, {2, 4, 4}, Pulsing(SeaFire, frame));
    }
}

void PlanKeys(SpriteSheet& sheet) {
    struct KeyColor {
        std::string initial;
        Material enamel, light;
    };
    const KeyColor colors[] = {
        {"B", BlueEnamel, BlueLight}, {"R", RedEnamel, RedLight}, {"Y", YellowEnamel, WhiteLight}};
    // The lambdas refer to the entry in `colors`, which lives only as long as this call. Each
    // colour gives two sprites, such as BKEY for the pennant and BSKU for the great key.
    for (const KeyColor& color : colors) {
        sheet.Add(color.initial + "KEY", 2,
                  [&](const Sculptor& s, int frame) { Pennant(s, color.enamel, color.light, frame); });
        sheet.Add(color.initial + "SKU", 2,
                  [&](const Sculptor& s, int frame) { GreatKey(s, color.enamel, color.light, frame); });
    }
}

void PlanHealthAndPowers(SpriteSheet& sheet) {
    // Doubling the frame skips the middle step of the pulse, so that the two frames differ
    // clearly: 0.62 and 0.9 instead of 0.62 and 0.76.
    sheet.Add("ARM1", 2, [](const Sculptor& s, int frame) { Cuirass(s, Patina, Pulsing(SeaFire, 2 * frame)); });
    sheet.Add("ARM2", 2, [](const Sculptor& s, int frame) { Cuirass(s, BlueEnamel, Pulsing(BlueFire, 2 * frame)); });
    sheet.Add("BON1", 3, [](const Sculptor& s, int frame) { Flask(s.Scaled(0.85f), RedFire.At(0.5f + 0.1f * frame)); });
    sheet.Add("BON2", 3, [](const Sculptor& s, int frame) {
        // The yaw follows Facing and so turns the cog about its own axle, by 0, 10 and 20 degrees.
        s.Facing({0, 0, 7.5f}).Yawed(frame * 10.0f).Cog(0, 7, 1.2f, Brass);
    });
    // Both healing chests share one builder. Scale and width together make this one 5.95 to each
    // side and the next 12.5.
    sheet.Add("STIM", [](const Sculptor& s) { HealingChest(Angled(s).Scaled(0.85f), 7); });
    sheet.Add("MEDI", [](const Sculptor& s) { HealingChest(Angled(s).Scaled(1.25f), 10); });
    sheet.Add("SOUL", 3, [](const Sculptor& s, int frame) { Pearl(s, RedFire, Ivory, frame); });
    sheet.Add("MEGA", 3, [](const Sculptor& s, int frame) { Pearl(s, BlueFire, Brass, frame); });
    sheet.Add("PINV", 3, [](const Sculptor& s, int frame) { Pearl(s, Fire, Iron, frame); });
    sheet.Add("PINS", 3, [](const Sculptor& s, int frame) { Pearl(s, VioletFire, Patina, frame); });
    sheet.Add("PSTR", [](const Sculptor& s) { Flask(s.Scaled(1.6f), FireLight); });
    sheet.Add("SUIT", Oilskins);
    sheet.Add("PMAP", 2, SeaChart);
    sheet.Add("PVIS", 2, Goggles);
}

void PlanArms(SpriteSheet& sheet) {
    // Loose rounds and full boxes use the same builders, so a change to a cartridge, shell,
    // torpedo or battery shows in both.
    sheet.Add("CLIP", [](const Sculptor& s) { Row(s, 3, 3, Cartridge); });
    sheet.Add("AMMO", [](const Sculptor& s) { Boxed(s, Kelp, 6, 3, Cartridge); });
    sheet.Add("SHEL", [](const Sculptor& s) { Row(s, 4, 3.8f, Shell); });
    sheet.Add("SBOX", [](const Sculptor& s) { Boxed(s, Wood, 6, 3.8f, Shell); });
    sheet.Add("ROCK", Torpedo);
    sheet.Add("BROK", [](const Sculptor& s) { Boxed(s, Patina, 4, 7.4f, Torpedo); });
    sheet.Add("CELL", Battery);
    sheet.Add("CELP", [](const Sculptor& s) { Boxed(s, Iron, 3, 9, Battery); });
    sheet.Add("BPAK", Knapsack);
    sheet.Add("SHOT", [](const Sculptor& s) { PumpGun(Sideways(s, 9)); });
    // The extra roll about the barrels' line lifts one above the other. Without it the nearer
    // barrel would largely hide the farther one.
    sheet.Add("SGN2", [](const Sculptor& s) { DoubleBarrel(Sideways(s, 9).Rolled(35)); });
    sheet.Add("MGUN", [](const Sculptor& s) { RotaryGun(Sideways(s, 9)); });
    sheet.Add("LAUN", [](const Sculptor& s) { TorpedoTube(Sideways(s, 11)); });
    sheet.Add("PLAS", [](const Sculptor& s) { CoilGun(Sideways(s, 9)); });
    // A charge of 0.5 shows the globe half lit, between its resting and its full colours.
    sheet.Add("BFUG", [](const Sculptor& s) { TideCannon(Sideways(s, 12), 0.5f); });
    sheet.Add("CSAW", [](const Sculptor& s) { HullSaw(Sideways(s, 5)); });
}

}  // namespace

void PlanPickups(SpriteSheet& sheet) {
    PlanKeys(sheet);
    PlanHealthAndPowers(sheet);
    PlanArms(sheet);
}

}  // namespace content

// Lamps, torches and the other scenery that gives light.

#include "content/art/sprites/fire.h"
#include "content/art/sprites/fittings.h"
#include "content/art/sprites/sprite_sheet.h"

namespace content {
namespace {

void Lantern(const Sculptor& s, const Material& light) {
    s.Taper(0, 2.5f, 4, 6.4f, Brass);
    s.Taper(2, 14, 4.8f, 5.8f, light);
    // The bars lean outwards with the glass and stay 0.4 outside it. The extra 45 degrees keeps
    // them off the x axis, so the front of the glass is clear.
    for (int bar = 0; bar < 4; ++bar) s.Yawed(45 + Spread(bar, 4)).Rod({5.2f, 0, 2}, {6.2f, 0, 14}, 0.7f, Iron);
    s.Taper(14, 19, 8, 1, Brass);
}

// `height` sets where the bowl and flame go, and the post follows from it. For 72 the post ends at
// 50, the bowl spans 47 to 53 and the flame starts at 52, inside the bowl. The frame number serves
// as the flame's seed, so that each frame has another shape.
void Torch(const Sculptor& s, float height, const Blaze& blaze, int frame) {
    Post(s, height - 22, 1.6f, OldBrass);
    s.Taper(height - 25, height - 19, 2, 7, Brass);
    Flame(s.At({0, 0, height - 20}), 5.5f, 23, blaze, frame);
}

void Brazier(const Sculptor& s, int frame) {
    for (int leg = 0; leg < 3; ++leg)
        s.Yawed(Spread(leg, 3)).Curve({12, 0, 1}, {4, 0, 8}, {9, 0, 18}, 1.6f, 1.6f, Iron);
    s.Taper(14, 24, 7, 15, RustyIron);
    s.Ring(24, 15, 1.3f, Copper);
    // The fire starts 2 below the rim at 24, which hides its foot in the bowl.
    Flame(s.At({0, 0, 22}), 11, 29, Fire, frame);
}

// Everything is measured down from `height`. For 80 the post ends at 64, the topmost insulator
// ends there too, and the globe is centred at 72 with its top at 79.5.
void ArcLamp(const Sculptor& s, float height, int frame) {
    Post(s, height - 16, 2.2f, Steel);
    for (const float z : {18.0f, 22.0f, 26.0f}) s.Drum(height - z, height - z + 2, 5, Ivory);
    s.Ball({0, 0, height - 8}, 7.5f, BlueFire.At(0.95f + 0.12f * frame));
    s.At({0, 0, height - 8}).Pitched(90).Ring(0, 8.6f, 0.9f, Brass);
}

void Candle(const Sculptor& s) {
    s.Taper(0, 1.4f, 2.4f, 4, Brass);
    s.Drum(1, 9, 1.6f, Ivory);
    // The flame reaches from 9 to 15, so it begins exactly where the wax ends.
    s.Egg({0, 0, 12}, {1.5f, 1.5f, 3}, FireLight);
}

void Candelabra(const Sculptor& s) {
    Post(s, 42, 1.3f, Brass);
    Candle(s.At({0, 0, 42}));
    for (const float side : Sides) {
        s.Curve({0, 0, 30}, {0, 12 * side, 25}, {0, 11 * side, 38}, 1.1f, 1.1f, Brass);
        // The side candles stand 1 below the ends of their arms, so that the brass cups close over
        // them.
        Candle(s.At({0, 11 * side, 37}));
    }
}

void FloatingLens(const Sculptor& s, int frame) {
    s.Taper(0, 14, 12, 7, Basalt);
    s.Ring(14, 7, 1.3f, Brass);
    // Over three frames the lens rises from 38 to 41 and turns from -20 to 20 degrees. The yaw
    // comes before the pitch, so that the upright disc turns about the vertical.
    const Sculptor lens = s.At({0, 0, 38 + 1.5f * frame}).Yawed(20.0f * frame - 20).Pitched(90);
    lens.Egg({}, {11, 11, 3}, SeaLight);
    lens.Ring(0, 11.5f, 1.5f, Brass);
}

void Crucible(const Sculptor& s) {
    Chain(s, 40, 84);
    for (const float side : Sides) s.Curve({0, 0, 42}, {0, 19 * side, 42}, {0, 16 * side, 18}, 1.3f, 1.3f, Iron);
    s.Taper(0, 24, 10, 15, RustyIron);
    s.Egg({0, 0, 24}, {13.5f, 13.5f, 3.4f}, FireLight);
    // A spill of the melt, from just inside the rim down the outer wall.
    s.Limb({14.5f, 3, 24}, {13, 3, 14}, 2, 1, FireLight);
}

void TubeWorms(const Sculptor& s, int frame) {
    for (int worm = 0; worm < 7; ++worm) {
        // Steps of 137 degrees scatter the worms without visible rows. The first is the tallest
        // and nearest the middle, at 36 high and 4 out; the last is 15.6 high and 13.6 out.
        const Vec3 top = Around(worm * 137.0f, 4 + 1.6f * worm, 36 - 3.4f * worm);
        s.Curve({top.x / 2, top.y / 2, 1}, {top.x / 2, top.y / 2, top.z / 2}, top, 2.6f, 2, Ivory);
        // Neighbouring plumes are 3 and 5 long, and the next frame swaps them, so the worms seem
        // to take turns in reaching out.
        s.Egg(top + Vec3{0, 0, 2}, {2.8f, 2.8f, 3.0f + 2 * ((worm + frame) % 2)}, worm % 3 == 0 ? RedLight : SeaLight);
    }
}

}  // namespace

void PlanLights(SpriteSheet& sheet) {
    struct TorchKind {
        std::string sprite;
        float height;
        Blaze blaze;
    };
    const TorchKind torches[] = {{"TBLU", 72, BlueFire}, {"TGRN", 72, SeaFire}, {"TRED", 72, RedFire},
                                 {"SMBT", 44, BlueFire}, {"SMGT", 44, SeaFire}, {"SMRT", 44, RedFire}};
    for (const TorchKind& torch : torches) {
        // The lambda refers to an entry of the local table, so it can be called only while this
        // function is running.
        sheet.Add(torch.sprite, 3, [&](const Sculptor& s, int frame) { Torch(s, torch.height, torch.blaze, frame); });
    }
    sheet.Add("FCAN", 3, Brazier);
    sheet.Add("COLU", [](const Sculptor& s) {
        Post(s, 30, 2, OldBrass);
        // The lantern's foot sinks 1 into the post, which ends at 30, so that no gap shows.
        Lantern(s.At({0, 0, 29}), WhiteLight);
    });
    sheet.Add("GOR5", 2, [](const Sculptor& s, int frame) {
        Chain(s, 18, 52);
        // The second frame makes the glass of iron, which reads as the lamp being out.
        Lantern(s, frame == 0 ? WhiteLight : Iron);
    });
    sheet.Add("TLMP", 2, [](const Sculptor& s, int frame) { ArcLamp(s, 80, frame); });
    sheet.Add("TLP2", 2, [](const Sculptor& s, int frame) { ArcLamp(s, 56, frame); });
    sheet.Add("CAND", Candle);
    sheet.Add("CBRA", Candelabra);
    sheet.Add("FSKU", 3, FloatingLens);
    sheet.Add("GOR3", Crucible);
    sheet.Add("SMT2", 2, TubeWorms);
}

}  // namespace content

// The things that came up from the deep.

#include "content/art/sprites/figure.h"
#include "content/kit/noise.h"

namespace content {
namespace {

// An open mouth with fangs, `gape` high; it faces along x.
void Maw(const Sculptor& s, float halfWidth, float gape, int fangs, const Material& inside) {
    // A flattened egg is the mouth's dark inside, and the fangs stand along its front edge.
    s.Egg({}, {halfWidth * 0.5f, halfWidth, gape}, inside);
    for (int fang = 0; fang < fangs; ++fang) {
        // Each fang takes the middle of an equal share of the width: five fangs stand at -0.8,
        // -0.4, 0, 0.4 and 0.8. `across` never reaches 1 either way, so the square root below
        // stays above zero.
        const float across = (2 * static_cast<float>(fang) + 1) / static_cast<float>(fangs) - 1;
        // Fangs in the middle stand further out, which bends the row round the mouth. Odd and even
        // ones grow from opposite jaws.
        const float depth = halfWidth * 0.55f * std::sqrt(1 - across * across), jaw = Sides[fang % 2];
        // The tips end at height 0, so both rows meet halfway however wide the gape is.
        s.Cone({depth, across * halfWidth, gape * jaw}, {depth + 0.5f, across * halfWidth, 0}, halfWidth * 0.17f, 0.1f,
               Ivory);
    }
}

void GlowingEye(const Sculptor& s, Vec3 at, float radius, const Material& light) {
    s.Ball(at, radius, light);
    // The pupil is centred 0.8 of the radius forward and is 0.35 deep, so it reaches 1.15 and
    // shows through the front of the ball.
    s.Egg(at + Vec3{radius * 0.8f, radius * 0.1f, 0}, {radius * 0.35f, radius * 0.3f, radius * 0.6f}, Soot);
}

void Brinekin(const Sculptor& s, const Pose& pose) {
    constexpr Material Scales{Rgb(0x48947c), Rgb(0x28685c), 0.7f}, Belly{Rgb(0xc8cc90), Rgb(0xa8b070), 0.4f};
    const Sculptor torso = Stand(s, pose, {22, 5, 3.2f, Scales, Coral}).Pitched(10);
    torso.Egg({0, 0, 11}, {7, 9, 13}, Scales);
    torso.Egg({2.6f, 0, 9}, {5.4f, 6, 10}, Belly);
    torso.Curve({-4, 0, 2}, {-13, 0, -3}, {-15, 4 * pose.Stride(1), -13}, 4, 1, Scales);
    // Pitching back by 10 undoes the lean of the torso, so the head stays level. Change both
    // together.
    const Sculptor head = torso.At({3, 0, 25}).Pitched(-10);
    head.Egg({}, {8, 6.6f, 6.4f}, Scales);
    Maw(head.At({5.6f, 0, -2.4f}), 4.8f, pose.act == Act::Walk ? 1.6f : 2.8f, 5, {Rgb(0x500c0c)});
    // The spines fan down the back from 8 to -100 degrees in steps of 27, and shorten from 19 to
    // 15. Stretching comes after pitching, so each is thinned along its own axes.
    for (int spine = 0; spine < 5; ++spine) {
        torso.At({0, 0, 19})
            .Pitched(8 - 27.0f * spine)
            .Stretched({1.7f, 0.6f, 1})
            .Taper(6, 19.0f - spine, 2.4f, 0.3f, Coral);
    }
    for (const float side : Sides) {
        GlowingEye(head.OnSide(side), {5, 4.2f, 2.4f}, 2.1f, FireLight);
        for (const float spread : {55.0f, 80.0f, 105.0f})
            head.OnSide(side).Rolled(-spread).Taper(5, 12, 1.7f, 0.3f, Coral);
        // Shoulder and hand are given for one side; `half` mirrors them for the other.
        const Vec3 shoulder{0, 9, 17}, hand = shoulder + ThrowingHand(pose, side) * 19;
        const Sculptor half = torso.OnSide(side);
        Arm(half, shoulder, hand, 2.4f, Scales, Scales);
        for (const float claw : {-2.0f, 0.0f, 2.0f})
            half.Cone(hand, hand + Vec3{4, claw * 1.3f, -5}, 1.2f, 0.2f, Ivory);
        // This loop makes both arms, so without the test on `side` each hand would hold a
        // fireball.
        if (side < 0 && pose.Pick(false, true, true, false, false))
            Fireball(half.At(hand + Vec3{3, 0, 3}), 5, SeaFire, 1);
    }
}

void Snapper(const Sculptor& s, const Pose& pose) {
    constexpr Material Carapace{Rgb(0xc8482c), Rgb(0x903018), 0.7f};
    CrawlingLegs(s, pose, {6, 11, 17, 29, 22, 2.3f, Carapace, Coral});
    const Sculptor body = s.At({0, 0, 25 + pose.Lift(1)}).Pitched(pose.Pick(-8.0f, -22.0f, -14.0f, 6.0f, -30.0f));
    body.Egg({0, 0, 2}, {17, 20, 12}, Carapace);
    body.Egg({1, 0, -3}, {15, 16, 9}, Ivory);
    // The spikes roll from -66 to 66 degrees. The shell is wider than it is high, so the outer
    // ones are longer, 23.8 against 19 in the middle, and all stand out by about as much.
    for (int spike = 0; spike < 7; ++spike)
        body.At({-2, 0, 0}).Rolled(spike * 22.0f - 66).Taper(10, 19.0f + std::abs(spike - 3) * 1.6f, 3.4f, 0.3f, Coral);
    Maw(body.At({14, 0, -1}), 8, pose.act == Act::Walk ? 3 : 5, 7, {Rgb(0x300808)});
    for (const float side : Sides) {
        const Sculptor half = body.OnSide(side);
        half.Rod({11, 5, 8}, {14, 6, 16}, 1.2f, Carapace);
        GlowingEye(half, {14, 6, 17}, 2.6f, SeaLight);
        const Vec3 wrist = pose.Pick(Vec3{17, 21, 1 + 3 * pose.Stride(side)}, Vec3{8, 25, 15}, Vec3{16, 22, 12},
                                     Vec3{25, 11, 3}, Vec3{6, 27, 10});
        half.Limb({6, 15, -2}, wrist, 3, 3.4f, Carapace);
        const Sculptor claw = half.At(wrist).Yawed(-25).Pitched(-20);
        claw.Egg({3, 0, 0}, {7, 5, 6.4f}, Carapace);
        // Half the distance between the pincer's tips: 9 leaves them 18 apart, 0.5 nearly shuts
        // them.
        const float open = pose.Pick(3.0f, 8.0f, 9.0f, 0.5f, 6.0f);
        for (const float jaw : Sides)
            claw.Curve({6, 0, 3 * jaw}, {14, 0, (open + 4) * jaw}, {19, 0, open * jaw}, 3.4f, 0.5f, Coral);
    }
}

void Tentacles(const Sculptor& s, const Pose& pose, int count, float radius, float length, const Material& material) {
    const float flare = pose.Pick(0.9f, 1.3f, 1.6f, 0.6f, 1.5f);
    for (int arm = 0; arm < count; ++arm) {
        // The step of 130 degrees keeps neighbouring tentacles from swaying together.
        const float bearing = Spread(arm, count) + 10, wave = 6 * Sine(pose.gait + 130.0f * arm);
        // The wave is added halfway down and taken off at the tip, which gives an S-bend. `Chance`
        // is keyed by the arm alone, so the pose has no say in the length.
        s.Curve(Around(bearing, radius), Around(bearing + 15, radius + wave, -length * 0.5f),
                Around(bearing, radius * flare - wave, -length * (0.75f + 0.25f * Chance(arm))), 2.2f, 0.6f, material);
    }
}

void Drifter(const Sculptor& s, const Pose& pose) {
    constexpr Material Bell{Rgb(0xc070c8), Rgb(0x8c44a0), 0.9f, 0.3f};
    const float pulse = pose.Pick(1 + 0.05f * Sine(pose.gait), 1.08f, 1.14f, 0.9f, 0.88f);
    const Sculptor body = s.At({0, 0, 35}).Pitched(pose.Pick(4.0f, -10.0f, -20.0f, -24.0f, 16.0f));
    // A wider bell is also a flatter one: a pulse of 1.14 takes it from 23 to 26.2 across and from
    // 16 to 14 in height.
    const Sculptor bell = body.Stretched({pulse, pulse, 1 / pulse});
    bell.Egg({0, 0, 6}, {23, 23, 16}, Bell);
    bell.Studs(-2, 21.5f, 16, 4, {Rgb(0x7c3c94), Rgb(0x5e2c70), 0.6f});
    // The rings of studs narrow with the bell. At height 19 it is about 13.4 from its axis, so
    // lights 12.5 out with a radius of 1.5 just break the surface.
    bell.Studs(11, 21, 10, 1.7f, SeaLight);
    bell.Studs(19, 12.5f, 6, 1.5f, SeaLight);
    // Hung from `body` and not from `bell`, so that the pulse does not stretch them; they have a
    // flare of their own.
    Tentacles(body.At({0, 0, -4}), pose, 10, 16, 31, Bell);
    Tentacles(body.At({0, 0, -6}), pose, 4, 6, 27, SeaLight);
    // The poses skipped here are those with a radius of 0 below. Keep the two lists in step.
    if (pose.Pick(false, true, true, true, false))
        Fireball(body.At({21, 0, -10}), pose.Pick(0.0f, 4.0f, 7.0f, 10.0f, 0.0f), VioletFire, 2);
}

void Wisp(const Sculptor& s, const Pose& pose) {
    constexpr Material Skin{Rgb(0x2c7490), Rgb(0x1c4c68), 0.7f, 0.15f};
    const Sculptor body = s.At({0, 0, 26}).Pitched(pose.Pick(0.0f, -14.0f, 4.0f, 8.0f, -28.0f));
    body.Egg({}, {13, 11, 12}, Skin);
    Maw(body.At({9.5f, 0, -3}), 8.4f, pose.Pick(4.0f, 5.0f, 7.0f, 6.4f, 3.0f), 7, {Rgb(0x053830), Rgb(0x14b094), 0, 1});
    const Sculptor tail = body.At({-10, 0, 0}).Yawed(25 * Sine(pose.gait));
    tail.Cone({}, {-9, 0, 0}, 6.5f, 1.6f, Skin);
    // Squeezing y to a fifth turns a cone that widens backwards into an upright tail fin.
    tail.Stretched({1, 0.2f, 1}).Cone({-8, 0, 0}, {-17, 0, 0}, 1.6f, 8, SeaLight);
    body.Curve({3, 0, 10}, {5, 0, 27}, {15, 0, 19}, 1.1f, 0.7f, Skin);
    // The light hangs at the end of the stalk above, so move both together. Passing the gait as
    // the last number gives it a new value as the gait changes.
    Fireball(body.At({16, 0, 18}), 4.4f, SeaFire, static_cast<int>(pose.gait));
    for (const float side : Sides) {
        GlowingEye(body.OnSide(side), {9, 5.4f, 6}, 2.3f, WhiteLight);
        // The fins beat between -120 and -80 degrees. They follow the cosine and the tail the
        // sine, so the fins are at the end of a stroke when the tail swings through the middle.
        body.OnSide(side)
            .At({0, 9, -3})
            .Rolled(-100 + 20 * Cosine(pose.gait))
            .Stretched({1, 0.5f, 1})
            .Taper(0, 9, 1.6f, 5, SeaLight);
    }
}

void Hive(const Sculptor& s, const Pose& pose) {
    constexpr Material Crust{Rgb(0xb09c74), Rgb(0x6c7040)};
    const Sculptor body =
        s.At({0, 0, 33}).Pitched(pose.Pick(0.0f, -8.0f, -12.0f, 6.0f, -22.0f)).Rolled(4 * Sine(pose.gait));
    body.Ball({}, 20, {Rgb(0x54622c), Rgb(0x404e20), 0.3f});
    for (int cell = 0; cell < 34; ++cell) {
        // Turning by the golden angle while stepping evenly down in height spreads the barnacles
        // evenly. Cell 0 is at the top, cell 21 at the side and cell 33 at about 125 degrees,
        // which leaves the underside to the tentacles. More than 43 cells would take `acos` out of
        // its range.
        const Sculptor barnacle = body.Yawed(137.5f * cell).Pitched(std::acos(1 - cell / 21.0f) * 57.3f);
        const float length = 23 + 4 * Chance(cell);
        // Starts at 16, inside the ball of 20, so no gap shows at the root.
        barnacle.Taper(16, length, 6.4f, 3.4f, Crust);
        barnacle.Ball({0, 0, length - 1}, 2.4f, cell % 3 == 0 ? SeaLight : Soot);
    }
    const Sculptor mouth = body.Facing({});
    const float gape = pose.Pick(4.0f, 6.0f, 9.0f, 10.5f, 3.0f);
    // The lip is 2.6 wider than the gape, so a rim is left round the opening in every pose.
    mouth.Taper(12, 27, 14, gape + 2.6f, Coral);
    mouth.Egg({0, 0, 27}, {gape, gape, 2}, pose.act == Act::Walk ? Soot : SeaLight);
    Tentacles(body.At({0, 0, -14}), pose, 6, 10, 19, Kelp);
}

// A hangs, B is hurt, C to F wither.
void Chrysalis(const Sculptor& s, int frame) {
    // 0 for A and B, then 0.25, 0.5, 0.75 and 1 for F.
    const float withered = std::max(frame - 1, 0) / 4.0f;
    // The origin is the point it hangs from, so it shrivels upwards: the lowest end rises from 71
    // to 42.6 below that point.
    const Sculptor pod =
        s.At({0, 0, 72}).Rolled(frame == 1 ? 7 : 0).Stretched({1, 1 - 0.5f * withered, 1 - 0.4f * withered});
    pod.Taper(-18, 0, 2, 7, Kelp);
    pod.Egg({0, 0, -42}, {13, 13, 27}, {Mix(SeaLight.color, Iron.color, withered), SeaFire.smoke, 0.6f, 1 - withered});
    for (int rib = 0; rib < 7; ++rib)
        pod.Yawed(Spread(rib, 7) + 25).Curve({2, 0, -13}, {25, 0, -42}, {1, 0, -71}, 2.4f, 1.6f, Kelp);
    // Sprayed from `s`, so the drops do not shrink with the pod. C, D and E have them; F is the
    // dry husk.
    if (frame > 1 && frame < 5) Spray(s.At({16, 0, 30}), 24, withered, SeaLight);
}

}  // namespace

void PlanSeaCreatures(SpriteSheet& sheet) {
    const Figure figures[] = {
        {"TROO", Brinekin, 56, Fall::Topple, SeaFire, true}, {"SARG", Snapper, 50, Fall::Deflate, SeaFire},
        {"HEAD", Drifter, 56, Fall::Deflate, VioletFire},    {"SKUL", Wisp, 52, Fall::Explode, SeaFire},
        {"PAIN", Hive, 60, Fall::Collapse, SeaFire},
    };
    for (const Figure& figure : figures) PlanFigure(sheet, figure);
    // This one has no poses, so it is added as plain stills. The count of 6 goes with the division
    // by 4 in `Chrysalis`, which reaches 1 at the last frame.
    sheet.Add("VOSK", 6, Chrysalis);
}

}  // namespace content

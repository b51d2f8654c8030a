// The foundry's great machines, and the Heart that drives them.

#include "content/art/sprites/figure.h"
#include "content/art/sprites/guns.h"

namespace content {
namespace {

// The body of something on many legs, which bobs as it walks and rears when it is hurt.
Sculptor Carried(const Sculptor& s, const Pose& pose, float height) {
    // Moved up first and tilted after, so the body rocks about its own middle and not about the
    // ground. A negative pitch lifts the front.
    return s.At({0, 0, height + pose.Lift(1)})
        .Pitched(pose.Pick(0.0f, -7.0f, 2.0f, -2.0f, -18.0f))
        .Rolled(2 * pose.Stride(1));
}

void Skitter(const Sculptor& s, const Pose& pose) {
    // The legs are built on `s` and not on `body`, so the body's tilt does not carry them along.
    CrawlingLegs(s, pose, {6, 12, 24, 35, 33, 2.4f, Brass, Iron});
    const Sculptor body = Carried(s, pose, 28);
    body.Egg({}, {19, 18, 9}, Steel);
    body.Ring(4, 15.5f, 1.6f, Brass);
    body.Egg({0, 0, 8}, {13, 13, 14}, {Rgb(0x80a8f8), Rgb(0x182888), 1, 0.7f});
    // Two upright hoops cross over the dome. At 13.6 they just clear its radius of 13.
    for (const float turn : {45.0f, -45.0f}) body.At({0, 0, 8}).Yawed(turn).Rolled(90).Ring(0, 13.6f, 0.9f, Copper);
    body.Taper(21, 30, 2.4f, 0.4f, Copper);
    // The outer eyes sit 1.4 further back than the middle one, to follow the curve of the hull.
    for (const float y : {-7.0f, 0.0f, 7.0f}) body.Ball({18 - std::abs(y) * 0.2f, y, 1}, 2, RedLight);
    CoilGun(body.At({8, 0, -8}).Scaled(1.1f));
    // The coil gun's flash is 27 from its grip when held in hand. Here the gun starts at 8 and is
    // 1.1 times as large, and 8 + 29.7 is about 38. Move the flash if either number changes.
    if (pose.act == Act::Strike) Flash(body.At({38, 0, -8}), 11, BlueFire, 1);
}

void Dreadnought(const Sculptor& s, const Pose& pose) {
    CrawlingLegs(s, pose, {3, 14, 62, 52, 74, 4.6f, RustyIron, Brass});
    const Sculptor body = Carried(s, pose, 74);
    body.Taper(-18, 0, 12, 31, Iron);
    body.Egg({}, {32, 32, 19}, Copper);
    body.Ring(0, 32, 2.2f, Brass);
    body.Studs(7, 29, 14, 2.4f, FireLight);
    body.Drum(17, 27, 7, Patina);
    // Wider than the drum round it by 0.4, or the red band would be buried.
    body.Drum(20, 24, 7.4f, RedLight);
    body.Taper(27, 33, 9, 1, Brass);
    body.Ball({30, 0, 1}, 6, RedLight);
    body.Facing({32, 0, 1}).Ring(0, 7, 1.8f, Iron);
    for (const float side : Sides) {
        // Placed by `side` and not mirrored with `OnSide`, so both guns are the same way round and
        // their barrels turn alike.
        const Sculptor gun = body.At({8, 11 * side, -22}).Pitched(pose.Pick(22.0f, 12.0f, 4.0f, 4.0f, 0.0f));
        RotaryGun(gun.Scaled(1.5f), pose.gait);
        // Outside the scaling, so the distance is in body units: 27 times 1.5 is about 41. The
        // side as last number tells the two flashes apart.
        if (pose.act == Act::Strike) Flash(gun.At({41, 0, 0}), 13, Fire, static_cast<int>(side));
    }
}

void Juggernaut(const Sculptor& s, const Pose& pose) {
    const Sculptor torso = Stand(s, pose, {44, 12, 8, Iron, Copper});
    torso.Taper(-6, 16, 16, 12, RustyIron);
    torso.Egg({0, 0, 32}, {19, 25, 22}, Iron);
    // Its chest is a ship's prow.
    torso.At({7, 0, 28}).Yawed(45).Block({}, {11, 11, 14}, RedEnamel);
    // Runs down the prow's front edge. A block of half-width 11 turned by 45 degrees has its
    // corner 15.6 ahead of its middle, and 7 + 15.6 is about 22.5.
    torso.Rod({22.5f, 0, 12}, {22.5f, 0, 44}, 1.8f, Brass);
    const Sculptor head = torso.At({7, 0, 53});
    head.Taper(-8, 7, 10, 8, Steel);
    head.Taper(7, 13, 9, 1, Brass);
    head.Block({8, 0, 2}, {1.4f, 6, 2}, Soot);
    for (const float y : {-4.0f, 0.0f, 4.0f}) head.Block({9, y, -4.5f}, {0.8f, 0.9f, 2.6f}, FireLight);
    for (const float side : Sides) {
        const Sculptor half = torso.OnSide(side);
        // The head is not mirrored, so the eye's y takes the sign of `side` itself.
        head.Ball({9, 3.4f * side, 2}, 1.8f, RedLight);
        half.Egg({0, 27, 43}, {12, 11, 9}, Copper);
        half.At({0, 27, 0}).Studs(41, 10.6f, 10, 1.4f, Brass);
        half.At({-12, 12, 0}).Taper(40, 68, 4, 5.4f, RustyIron);
        half.At({-12, 12, 0}).Drum(62, 65, 5.8f, RedEnamel);
    }
    // The free fist swings 12 back and forth with the stride, and is thrown up in pain.
    const Vec3 fist{8 - 12 * pose.Stride(1), 33, pose.act == Act::Pain ? 30.0f : 2.0f};
    Arm(torso, {0, 27, 38}, fist, 6.4f, Iron, Steel);
    const Sculptor launcher = torso.At({0, -31, 20}).Pitched(pose.Pick(48.0f, 20.0f, -3.0f, -8.0f, -25.0f));
    // The upper arm ends at the launcher's pivot, so the launcher can tilt without coming off.
    // Keep the two points equal.
    torso.Limb({0, -27, 38}, {0, -31, 20}, 7, 6, Iron);
    TorpedoTube(launcher.Scaled(1.9f));
    launcher.Rod({44, 0, 0}, {46, 0, 0}, 6.4f, Soot);
    // The tube's flash distance in hand is 26, and 26 times 1.9 is about 50.
    if (pose.act == Act::Strike) Flash(launcher.At({50, 0, 0}), 18, Fire, 4);
}

void Heart(const Sculptor& s, float swell, const Material& light) {
    constexpr Material Muscle{Rgb(0xa83c40), Rgb(0x6c2c60), 0.7f};
    s.Taper(0, 12, 30, 24, Iron);
    s.Cog(13, 29, 2, Brass);
    // Only what hangs on `core` swells. Base, pipes and posts are built on `s` and stand still.
    const Sculptor core = s.At({0, 0, 46}).Scaled(swell);
    core.Taper(-32, 0, 5, 20, Muscle);
    core.Ball({12, 0, 2}, 11, light);
    core.Facing({19, 0, 2}).Ring(0, 10.5f, 1.8f, Brass);
    for (const float side : Sides) {
        core.Ball({0, 10 * side, 7}, 17, Muscle);
        core.Curve({17, 8 * side, 8}, {16, 20 * side, 14}, {6, 16 * side, 22}, 1.4f, 0.7f, light);
        // Starts deep inside the lobe, so the joint stays hidden at each size used, and ends in
        // the top of the post beside it.
        s.Curve({0, 8 * side, 62}, {0, 14 * side, 98}, {0, 27 * side, 72}, 5, 4, Copper);
        s.Rod({0, 28 * side, 8}, {0, 28 * side, 74}, 4, OldBrass);
    }
}

// A and B beat, C is hurt, D to F die.
void HeartFrame(const Sculptor& s, int frame) {
    if (frame < 3) return Heart(s, frame == 0 ? 0.94f : 1.05f, frame == 2 ? FireLight : SeaLight);
    // A third, two thirds and 1 for D, E and F.
    const float progress = static_cast<float>(frame - 2) / 3;
    // Squaring makes the wreck start slowly: 0.11, 0.44, then 1. The lamp is already out.
    s.Add(Wrecked(Sculpted([](const Sculptor& whole) { Heart(whole, 1, Soot); }), progress * progress, 1.2f));
    // F has no explosion, so what stays behind is the bare wreck.
    if (progress < 1) Explosion(s.At({30, 0, 44}), 46, progress, Fire);
}

}  // namespace

void PlanWarEngines(SpriteSheet& sheet) {
    PlanFigure(sheet, {"BSPI", Skitter, 60, Fall::Collapse, BlueFire});
    PlanFigure(sheet, {"SPID", Dreadnought, 100, Fall::Collapse});
    PlanFigure(sheet, {"CYBR", Juggernaut, 110, Fall::Collapse});
    // Six frames, to match the letters `HeartFrame` knows; a seventh would take its progress past
    // 1.
    sheet.Add("BBRN", 6, HeartFrame);
}

}  // namespace content

// The foundry's machines that walk upright.

#include "content/art/sprites/figure.h"
#include "content/art/sprites/guns.h"

namespace content {
namespace {

// Builds eight walking figures from simple solids and hands them to PlanFigure, which calls a
// figure's builder afresh for each frame. A builder begins with Stand, which adds the legs and
// returns a sculptor at the hips; what is modelled on that sculptor leans and sways with the body.
// Gun carriers finish with Shoulder, which poses both arms and returns the sculptor for the gun,
// while the others pose their arms themselves. The Pose argument alone makes one frame differ from
// the next. Positions given to a sculptor from OnSide are written for the left side and mirrored
// for the right.
void Eyes(const Sculptor& head, Vec3 left, float radius, const Material& light) {
    for (const float side : Sides) head.OnSide(side).Ball(left, radius, light);
}

// The key turns at half the gait, so a full walking cycle of 360 degrees turns it by 180. Its two
// wings mirror each other, so it looks the same after half a turn and the walk loops without a
// jump.
void WindingKey(const Sculptor& back, const Pose& pose) {
    const Sculptor key = back.Rolled(pose.gait / 2);
    key.Rod({}, {-6, 0, 0}, 0.9f, Brass);
    for (const float side : Sides) key.Egg({-7, 0, 3 * side}, {2.6f, 0.8f, 3}, Brass);
}

void Sentry(const Sculptor& s, const Pose& pose) {
    const Sculptor torso = Stand(s, pose, {25, 3.6f, 2.1f, Tin, Iron});
    torso.Egg({}, {4.5f, 6, 3.5f}, Iron);
    torso.Taper(2, 17, 4.6f, 7.4f, {Rgb(0x2f7c9c), Rgb(0x245c78), 0.6f});
    torso.Egg({0, 0, 17}, {7, 9.5f, 2.2f}, Tin);
    // The rivets follow the slope of the coat, whose radius grows from 4.6 at height 2 to 7.4 at
    // 17. At height 14 the coat is about 6.84 wide and the rivet's centre lies at 6.98, so roughly
    // half of it stands out. A change to the taper needs a change here.
    for (const float z : {6.0f, 10.0f, 14.0f}) torso.Ball({4.6f + z * 0.17f, 0, z}, 1, Brass);
    WindingKey(torso.At({-6, 0, 12}), pose);
    const Sculptor head = torso.At({0, 0, 23});
    head.Drum(-4, 4, 4.4f, Tin);
    head.Block({3.8f, 0, -2.2f}, {0.8f, 2.4f, 0.5f}, Soot);
    Eyes(head, {3.7f, 1.9f, 0.8f}, 1.3f, FireLight);
    head.Taper(3.4f, 8, 7, 1, Steel);
    // The last argument is the muzzle's distance along the gun. Shoulder puts the flash 2 beyond
    // it, so it has to suit the length of the gun modelled here.
    Rifle(Shoulder(torso, pose, {{0, 8.5f, 15.5f}, 1.8f, Tin, Iron}, 21));
}

void Warden(const Sculptor& s, const Pose& pose) {
    const Sculptor torso = Stand(s, pose, {22, 4.6f, 3, Iron, Soot});
    // The skirt starts 9 below the hips, which are 22 high, so it hides the upper legs down to
    // about 13 above the floor. It belongs to the torso and tilts with it, while the legs stay
    // put.
    torso.Taper(-9, 5, 10.5f, 7.4f, RedEnamel);
    torso.Egg({0, 0, 11}, {7.6f, 9.5f, 10}, RedEnamel);
    torso.Drum(2.5f, 5, 8.2f, Soot);
    for (const float side : Sides) {
        torso.Egg({0, 9.5f * side, 18.5f}, {4, 4.4f, 2}, Brass);
        for (const float z : {9.0f, 13.0f}) torso.Ball({7.2f, 2.6f * side, z}, 1, Brass);
    }
    WindingKey(torso.At({-7, 0, 12}), pose);
    const Sculptor head = torso.At({0.5f, 0, 24});
    head.Ball({}, 5, Steel);
    Eyes(head, {4.2f, 2, 0}, 1.3f, FireLight);
    head.Taper(2, 10, 4.8f, 5.8f, Soot);
    head.Egg({3, 0, 2.4f}, {5, 5, 0.8f}, Soot);
    head.Ball({5, 0, 6}, 1.5f, Brass);
    PumpGun(Shoulder(torso, pose, {{0, 9.5f, 16}, 2.8f, RedEnamel, Steel}, 26));
}

void Gunner(const Sculptor& s, const Pose& pose) {
    const Sculptor torso = Stand(s, pose, {21, 6, 3.8f, Steel, Copper});
    torso.Egg({0, 0, 12}, {9, 12, 13}, Copper);
    torso.Drum(0, 3, 8.5f, Iron);
    for (int round = 0; round < 7; ++round) {
        // The seven rounds are yawed from -20 to 70 degrees in steps of 15. The roll of 35 comes
        // first in the chain and so tilts the whole row, which makes it lie across the chest as a
        // slanting belt.
        torso.Rolled(35).Yawed(round * 15.0f - 20).Block({9.5f, 0, 10}, {1, 0.9f, 2.2f}, Brass);
    }
    torso.Rod({-12, -7, 14}, {-12, 7, 14}, 6.5f, OldBrass);
    const Sculptor head = torso.At({2, 0, 26});
    head.Egg({}, {6, 6.4f, 6.5f}, Iron);
    head.Block({5.2f, 0, 1}, {1, 3.8f, 0.9f}, RedLight);
    head.Block({0, 0, 5.5f}, {5, 0.7f, 2}, Brass);
    for (const float side : Sides) torso.Ball({0, 12.5f * side, 19}, 5, Steel);
    // The gait also goes to the gun. It advances through the walking frames and stays at its
    // default of 90 in the other poses.
    RotaryGun(Shoulder(torso, pose, {{0, 12, 15}, 3.2f, Steel, Iron}, 25), pose.gait);
}

void Mender(const Sculptor& s, const Pose& pose) {
    constexpr Material Robe{Rgb(0x6c3480), Rgb(0x54286a), 0.1f};
    const Sculptor torso = Stand(s, pose, {28, 3, 1.8f, Brass, Brass});
    // The robe is built on s, so it hangs from the standing figure and does not take the torso's
    // lean. It swings by up to 3 degrees with the stride. The hem ring below repeats the same
    // pitch and would come away from the cloth without it.
    s.Pitched(3 * pose.Stride(1)).Taper(5, 32, 11.5f, 5.4f, Robe);
    s.Pitched(3 * pose.Stride(1)).Ring(5.5f, 11.3f, 1, Brass);
    torso.Taper(0, 20, 5, 7, Robe);
    torso.Block({6.6f, 0, 4}, {0.6f, 1.8f, 15}, Ivory);
    torso.Taper(17, 23, 10.5f, 3, Brass);
    const Sculptor head = torso.At({0, 0, 23});
    head.Drum(0, 9, 3.8f, SeaLight);
    for (int bar = 0; bar < 4; ++bar) head.At(Around(45 + Spread(bar, 4), 4.2f)).Drum(0, 9, 0.7f, Iron);
    head.Taper(9, 15, 6.2f, 0.6f, Brass);
    const Vec3 low{8, 9, 6}, high{3, 13, 33};
    // Pick deduces one type from its five arguments, so each must be a Vec3 already; bare braces
    // would not compile. The hands rise from low through the wind-up to high, then come down and
    // forward for the strike. Both sides use the same point, mirrored.
    const Vec3 hand = pose.Pick(low, Vec3{4, 20, 20}, high, Vec3{17, 4, 18}, Vec3{-2, 18, 12});
    for (const float side : Sides) {
        Arm(torso.OnSide(side), {0, 8, 17}, hand, 2.3f, Robe, Brass);
        if (pose.Pick(false, true, true, true, false)) Flame(torso.OnSide(side).At(hand), 4, 14, SeaFire, 1);
    }
}

void Strider(const Sculptor& s, const Pose& pose) {
    const Sculptor torso = Stand(s, pose, {42, 5.5f, 1.4f, Brass, Iron});
    torso.Rod({0, -7, 0}, {0, 7, 0}, 3, Iron);
    torso.Egg({1, 0, 9}, {9, 7, 8}, Ivory);
    torso.Egg({7, 0, 10}, {4.5f, 4.2f, 4.2f}, Iron);
    torso.Ball({10, 0, 10}, 2.7f, RedLight);
    torso.Cone({9, 0, 5}, {18, 0, 1}, 2.4f, 0.3f, Brass);
    // A negative pitch raises the front of the tube. It comes down from 25 degrees in the walk to
    // 4 when aiming, and jerks up to 40 in pain.
    const Sculptor tube = torso.At({0, 0, 19}).Pitched(pose.Pick(-25.0f, -20.0f, -4.0f, -8.0f, -40.0f));
    tube.Rod({-11, 0, 0}, {8, 0, 0}, 2.8f, Patina);
    // The tin tip of the loaded round sticks out of the tube in every pose but the strike, where a
    // flash takes its place and the round seems to have just left.
    if (pose.act == Act::Strike)
        Flash(tube.At({11, 0, 0}), 8, Fire, 2);
    else
        tube.Cone({8, 0, 0}, {17, 0, 0}, 2.2f, 0.2f, Tin);
    for (const float side : Sides) {
        // ThrowingHand answers in arm lengths, here 19 units. For the right hand in the strike,
        // {1.1, -0.3, -0.15} gives about {20.9, 2.3, 6.2} after adding the shoulder, well forward
        // and near the middle of the body.
        const Vec3 shoulder{0, 8, 9}, hand = shoulder + ThrowingHand(pose, side) * 19;
        Arm(torso.OnSide(side), shoulder, hand, 1.3f, Brass, Iron);
        torso.OnSide(side).Curve(hand, hand + Vec3{7, 1, -2}, hand + Vec3{6, -2, -10}, 1.5f, 0.3f, Tin);
    }
}

void Boiler(const Sculptor& s, const Pose& pose) {
    const Sculptor torso = Stand(s, pose, {15, 11, 5, Iron, RustyIron});
    torso.Egg({0, 0, 19}, {19, 21, 22}, RustyIron);
    // The hoops hug the belly. At height 8 they are 11 below its centre, half of its vertical
    // radius of 22, where its width is 21 times 0.866, or 18.2. The stretch of 0.92 fits them to
    // its smaller depth.
    for (const float z : {8.0f, 31.0f}) torso.Stretched({0.92f, 1, 1}).Ring(z, 18.2f, 1.4f, Copper);
    torso.Egg({15, 0, 17}, {5.5f, 10.5f, 8}, FireLight);
    torso.Facing({17, 0, 17}).Stretched({0.78f, 1, 1}).Ring(0, 10.5f, 1.6f, Brass);
    for (const float y : {-5.0f, 0.0f, 5.0f}) torso.Rod({20.5f, y, 10}, {20.5f, y, 24}, 0.9f, Soot);
    Eyes(torso, {12, 5, 35.5f}, 2.2f, FireLight);
    torso.At({-4, 0, 0}).Taper(38, 51, 4, 6, Iron);
    torso.At({-4, 0, 0}).Ring(51, 5.6f, 1.1f, Brass);
    for (const float side : Sides) {
        const Sculptor arm = torso.OnSide(side)
                                 .At({0, 24, 24})
                                 .Pitched(pose.Pick(55 + 14 * pose.Stride(side), -25.0f, 5.0f, 0.0f, -50.0f));
        arm.Ball({}, 6.5f, Copper);
        arm.Cone({}, {21, 0, 0}, 4, 6, Brass);
        // The mouths of the arms are dark while it walks and glow in every other pose, which
        // announces the shot before the flash of the strike.
        arm.Rod({20, 0, 0}, {21.2f, 0, 0}, 4.4f, pose.act == Act::Walk ? Soot : FireLight);
        if (pose.act == Act::Strike) Flash(arm.At({24, 0, 0}), 11, Fire, 3);
    }
}

// The Colossus and the Golem are one build in two materials. Returns the sculptor for the head.
Sculptor Giant(const Sculptor& s, const Pose& pose, const Material& body, const Material& trim) {
    const Sculptor torso = Stand(s, pose, {26, 7, 5, body, trim});
    torso.Taper(-4, 10, 10, 7, trim);
    torso.Egg({0, 0, 20}, {10, 15, 13}, body);
    torso.Ball({8, 0, 20}, 4.2f, SeaLight);
    torso.Facing({9.4f, 0, 20}).Ring(0, 4.8f, 1.2f, trim);
    for (const float side : Sides) {
        const Sculptor half = torso.OnSide(side);
        const Vec3 shoulder{0, 16, 25}, hand = shoulder + ThrowingHand(pose, side) * 24;
        Arm(half, shoulder, hand, 4.4f, body, trim);
        half.Egg(shoulder + Vec3{0, 1, 2}, {7.5f, 7.5f, 5.5f}, trim);
        // Only the throwing hand, side -1, holds fire, and only until the strike, when the flame
        // has left it.
        if (side < 0 && pose.Pick(false, true, true, false, false))
            Flame(half.At(hand + Vec3{2, 0, 2}), 6, 16, SeaFire, 2);
    }
    // The head is left to the caller, which is where the two giants differ most.
    return torso.At({3, 0, 35});
}

void Colossus(const Sculptor& s, const Pose& pose) {
    constexpr int Rays = 7;
    const Sculptor head = Giant(s, pose, Brass, Patina);
    head.Egg({}, {5.5f, 5.2f, 6.5f}, Brass);
    head.Block({4.6f, 0, -3}, {1, 2.4f, 0.5f}, Soot);
    Eyes(head, {4.6f, 2.2f, 1}, 1.3f, SeaLight);
    // Seven rays at steps of 25 degrees run from -75 to 75, so the crown is symmetrical. The 75 is
    // half of the six gaps, and has to change along with Rays or the step.
    for (int ray = 0; ray < Rays; ++ray) head.Rolled(ray * 25.0f - 75).Taper(5, 13, 1.8f, 0.3f, Patina);
}

void Golem(const Sculptor& s, const Pose& pose) {
    // Scaling the sculptor passed in shrinks the head too, since the returned one descends from
    // it. The hips come to 26 times 0.96, about 25 high.
    const Sculptor head = Giant(s.Scaled(0.96f), pose, {Rgb(0xb5a585), Rgb(0x7c7850)}, Basalt);
    head.Block({0, 0, -1}, {5, 5.5f, 5}, Sandstone);
    head.Block({1, 0, 3}, {5.6f, 6.2f, 1.4f}, Iron);
    Eyes(head, {4.8f, 2.6f, 0}, 1.4f, SeaLight);
}

}  // namespace

void PlanAutomata(SpriteSheet& sheet) {
    // The height does not scale a build; it sizes the wound, the puddle and the fall, so it should
    // match what the builder models. Rows that stop early take Fire as the wound and have no
    // bursting frames.
    const Figure figures[] = {
        {"POSS", Sentry, 56, Fall::Topple, Fire, true}, {"SPOS", Warden, 56, Fall::Topple, Fire, true},
        {"CPOS", Gunner, 56, Fall::Topple, Fire, true}, {"VILE", Mender, 64, Fall::Deflate, SeaFire},
        {"SKEL", Strider, 64, Fall::Collapse},          {"FATT", Boiler, 64, Fall::Collapse},
        {"BOSS", Colossus, 68, Fall::Topple, SeaFire},  {"BOS2", Golem, 64, Fall::Collapse, SeaFire},
    };
    for (const Figure& figure : figures) PlanFigure(sheet, figure);
}

}  // namespace content

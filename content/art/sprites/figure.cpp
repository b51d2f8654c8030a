/*
 * Turns a figure's build function into its complete set of sprite frames, and supplies the legs
 * and arms that builders share. PlanFigure poses the figure for walking and attacking, then makes
 * the dying frames from the pain pose, which is dimmed and afterwards toppled, flattened or broken
 * up as a finished model. The build functions call back into Stand, Arm, Shoulder and the rest
 * while they are being posed. Randomness is drawn from piece numbers, so a scattered piece keeps
 * its direction through all the frames of a death.
 */
#include "content/art/sprites/figure.h"

#include "content/kit/noise.h"

namespace content {
namespace {

constexpr int WalkFrames = 4;
constexpr int DeathFrames = 5;
// Must equal the four walking frames plus the four acts that PlanFigure adds after them. Bursting
// then starts at 13, straight after the five death frames.
constexpr int FirstDeathFrame = 8;
constexpr int FirstBurstFrame = FirstDeathFrame + DeathFrames;

Model Posed(const Figure& figure, const Pose& pose) {
    return Sculpted([&](const Sculptor& s) { figure.build(s, pose); });
}

// The lights go out as it dies.
Model Dimmed(Model model, float progress) {
    for (Solid& solid : model) {
        Material& material = solid.material;
        // At the end of dying a plain surface keeps 0.85 of its brightness, while one with full
        // glow keeps 0.2.
        const float brightness = 1 - progress * (0.15f + 0.65f * material.glow);
        // Player cloth keeps its exact colours, since darker ones could fall outside the ramp that
        // the engine recolours.
        if (material.color == PlayerCloth.color) continue;
        material = {material.color * brightness, material.blotches * brightness, material.shine,
                    material.glow * (1 - progress)};
    }
    return model;
}

void Falling(const Sculptor& s, const Figure& figure, const Model& body, float progress) {
    // Squaring makes the fall start slowly and speed up: the five steps give 0.04, 0.16, 0.36,
    // 0.64 and 1.
    const float fallen = progress * progress;
    switch (figure.fall) {
        case Fall::Topple:
            // The last call in the chain acts on the body first. It tips over backwards, is then
            // flattened in its lying position, and is moved forward by almost half its height so
            // that it stays centred on its spot. Flattening before the tilt would squash its
            // length instead.
            s.Yawed(-65 * progress)
                .At({figure.height * 0.45f * fallen, 0, figure.height * 0.07f * fallen})
                .Stretched({1, 1, 1 - 0.25f * fallen})
                .Pitched(-82 * fallen)
                .Add(body);
            break;
        case Fall::Collapse: s.Add(Wrecked(body, fallen, 1.2f)); break;
        case Fall::Deflate:
            s.Stretched({1 + 0.25f * fallen, 1 + 0.25f * fallen, 1 - 0.76f * progress}).Rolled(18 * progress).Add(body);
            break;
        case Fall::Explode:
            // The body shows in the first two steps, at 0.2 and 0.4, and afterwards the explosion
            // stands alone.
            if (progress < 0.5f) s.Add(body);
            break;
    }
}

Model Dying(const Figure& figure, int step, bool bursting) {
    // Runs from 0.2 to 1, so no death frame repeats the untouched pain pose and the last one is
    // fully at rest.
    const float progress = static_cast<float>(step + 1) / DeathFrames;
    const Model body = Dimmed(Posed(figure, {Act::Pain}), progress);
    return Sculpted([&](const Sculptor& s) {
        if (bursting) {
            s.Add(Wrecked(body, progress * progress, 2.6f));
        } else {
            Falling(s, figure, body, progress);
        }
        const bool explodes = figure.fall == Fall::Explode;
        // The wound sits in front of the body and sinks with it, from 0.58 of the height in the
        // first step to 0.26 in the last. An exploding figure keeps it at the middle.
        const Sculptor wound = s.At({16, 0, figure.height * (explodes ? 0.5f : 0.66f - 0.4f * progress)});
        // The final frame is the corpse that stays, so it shows neither blast nor spray, except
        // for figures that explode and leave no body.
        if (explodes || (progress < 1 && (bursting || figure.fall == Fall::Collapse))) {
            Explosion(wound, figure.height * 0.42f, progress, figure.wound);
        } else if (progress < 1) {
            Spray(wound, figure.height * 0.32f, progress, figure.wound.At(0.6f));
        }
        // The puddle appears in the last two steps, at 0.8 and 1, and spreads between them.
        if (!explodes && progress > 0.7f) {
            const Color puddle = figure.wound.smoke * 0.7f;
            s.Egg({}, {figure.height * 0.4f * progress, figure.height * 0.48f * progress, 0.6f},
                  {puddle, puddle, 0.4f});
        }
    });
}

}  // namespace

Model Wrecked(const Model& model, float progress, float scatter) {
    Model wreck;
    int piece = 0;
    for (Solid solid : model) {
        // Neighbours in the list mostly belong together, so they fly together.
        const int group = piece++ / 3;
        const Vec3 was = solid.placement.origin;
        // The higher a piece was, the further it flies. From 40 up, a scatter of 2.6 throws it up
        // to 18.7 along each axis and lets it rest at about 5, while 1.2 gives 8.6 and 8.7, a
        // narrower and taller heap.
        const float reach = was.z * 0.18f * scatter;
        const Vec3 rest{was.x + reach * SignedChance(group, 1), was.y + reach * SignedChance(group, 2),
                        2 + was.z * 0.2f / scatter};
        // Tall pieces fall over; broad ones stay as they lie.
        const float upset = solid.placement.x.Length() > 2 * solid.placement.z.Length() ? 0 : progress;
        const Placement tumble =
            Roll(upset * (75 + 25 * SignedChance(group, 3))) * Pitch(upset * 60 * SignedChance(group, 4));
        const float size = 1 - 0.13f * progress * scatter;
        // Multiplying from the left turns the piece about the figure's axes, then squashes it
        // along the vertical whichever way it has turned.
        solid.placement = Scaling({size, size, size * (1 - 0.3f * progress)}) * tumble * solid.placement;
        // The product above has also moved the origin, so the intended position has to be written
        // last.
        solid.placement.origin = Between(was, rest, progress);
        wreck.push_back(solid);
    }
    return wreck;
}

void PlanFigure(SpriteSheet& sheet, const Figure& figure) {
    int frame = 0;
    for (; frame < WalkFrames; ++frame) {
        // The offset of 35 degrees gives 35, 125, 215 and 305. Without it two of the four frames
        // would have a stride of zero and show the feet side by side.
        sheet.AddAllRound(figure.sprite, frame, Posed(figure, {Act::Walk, Spread(frame, WalkFrames) + 35}));
    }
    // Frame numbers carry on from the walk, so the order of this list decides which frame shows
    // which act.
    for (const Act act : {Act::WindUp, Act::Aim, Act::Strike, Act::Pain}) {
        sheet.AddAllRound(figure.sprite, frame++, Posed(figure, {act}));
    }
    for (int step = 0; step < DeathFrames; ++step) {
        sheet.AddStill(figure.sprite, FirstDeathFrame + step, Dying(figure, step, false));
        if (figure.bursts) sheet.AddStill(figure.sprite, FirstBurstFrame + step, Dying(figure, step, true));
    }
}

Sculptor Stand(const Sculptor& s, const Pose& pose, const Legs& legs) {
    const float length = legs.hipHeight, thickness = legs.thickness;
    for (const float side : Sides) {
        const Sculptor half = s.OnSide(side);
        const Vec3 hip{0, legs.spread, length};
        // Stride moves the foot forward or back and Lift raises it. Outside the walk the stride is
        // a fixed half, so the figure stands with its left foot forward.
        const Vec3 ankle{0.36f * length * pose.Stride(side), legs.spread * 1.25f,
                         thickness + 0.24f * length * pose.Lift(side)};
        // The knee is pushed forward from the middle of the leg, and further when the foot is
        // lifted, so the leg never bends backwards.
        const Vec3 knee = Between(hip, ankle, 0.5f) + Vec3{length * (0.1f + 0.2f * pose.Lift(side)), 0.6f, 0};
        half.Limb(hip, knee, thickness * 1.15f, thickness, legs.material);
        half.Limb(knee, ankle, thickness, thickness * 0.85f, legs.material);
        half.Ball(knee + Vec3{thickness * 0.4f}, thickness * 0.9f, legs.boots);
        const float boot = 1.6f + thickness * 0.65f;
        // A planted ankle is one thickness above the floor. Taking that off puts the boot's centre
        // at 0.6 of its size, and the sole reaches slightly into the ground.
        half.Egg(ankle + Vec3{boot * 0.5f, 0, boot * 0.6f - thickness}, {boot * 1.6f, boot, boot * 0.85f}, legs.boots);
    }
    const float lean = pose.Pick(4.0f, -3.0f, 4.0f, 1.0f, -17.0f);
    const float sway = pose.Pick(3 * Cosine(pose.gait), 0.0f, 0.0f, 0.0f, 8.0f);
    return s.At({0, 0, length}).Pitched(lean).Rolled(sway);
}

void Arm(const Sculptor& s, Vec3 shoulder, Vec3 hand, float thickness, const Material& sleeve, const Material& glove) {
    // The elbow goes back, down and outwards, where outwards means positive y; a right arm
    // therefore needs a mirrored sculptor. The reach has no limit, so a distant hand simply
    // stretches the arm.
    const Vec3 elbow = Between(shoulder, hand, 0.5f) + Vec3{-2, 2 + thickness * 0.5f, -2.5f};
    s.Limb(shoulder, elbow, thickness * 1.2f, thickness, sleeve);
    s.Limb(elbow, hand, thickness, thickness * 0.9f, sleeve);
    s.Ball(hand, 1 + thickness * 0.85f, glove);
}

Sculptor Shoulder(const Sculptor& torso, const Pose& pose, const Arms& arms, float muzzle) {
    const Vec3 grip{pose.Pick(9.0f, 9.0f, 8.0f, 6.0f, 8.0f), -4,
                    arms.shoulder.z - pose.Pick(10.0f, 6.0f, 2.0f, 2.0f, 7.0f)};
    // Both hands are worked out from this one placement, which is also the one returned, so they
    // stay on the gun in every pose.
    const Placement gun = Placement{grip} * Yaw(pose.Pick(62.0f, 35.0f, 6.0f, 6.0f, 60.0f)) *
                          Pitch(pose.Pick(-18.0f, -14.0f, -4.0f, -5.0f, -45.0f));
    const Vec3 trigger = gun.Point({-1, 0, -2.5f});
    Arm(torso, arms.shoulder, gun.Point({9, 0, -2.5f}), arms.thickness, arms.sleeve, arms.glove);
    // The right arm is drawn in a mirrored frame, so the trigger's y changes sign: a hand at -4 on
    // the torso is at 4 there.
    Arm(torso.OnSide(-1), arms.shoulder, {trigger.x, -trigger.y, trigger.z}, arms.thickness, arms.sleeve, arms.glove);
    if (pose.act == Act::Strike) Flash(torso.Placed(gun).At({muzzle + 2, 0, 0}), 8, Fire, 0);
    return torso.Placed(gun);
}

Vec3 ThrowingHand(const Pose& pose, float side) {
    // The arm swings against the leg on its own side: with that foot forward the stride is
    // positive and the hand goes back.
    const Vec3 swinging{0.25f - 0.4f * pose.Stride(side), 0.2f, -0.9f}, flung{0.1f, 0.7f, 0.2f};
    if (side > 0)
        return pose.Pick(swinging, Vec3{0.7f, 0.1f, -0.3f}, Vec3{0.5f, 0.3f, -0.5f}, Vec3{-0.3f, 0.4f, -0.7f}, flung);
    return pose.Pick(swinging, Vec3{-0.2f, 0.6f, 0.4f}, Vec3{0.1f, 0.3f, 0.8f}, Vec3{1.1f, -0.3f, -0.15f}, flung);
}

void CrawlingLegs(const Sculptor& s, const Pose& pose, const Crawl& legs) {
    for (int leg = 0; leg < legs.count; ++leg) {
        // Half steps keep any leg from pointing straight ahead; six legs stand at 30, 90, 150
        // degrees and so on. Neighbours take opposite sides of the gait, which works all the way
        // round when the count is even.
        const float bearing = Spread(2 * leg + 1, 2 * legs.count), side = Sides[leg % 2];
        const Vec3 step{legs.reach * 0.2f * pose.Stride(side), 0, legs.reach * 0.22f * pose.Lift(side)};
        // The knee follows the foot for 0.6 of its step and the hip stays fixed, so the leg swings
        // from the body.
        const Vec3 knee = Around(bearing, legs.reach * 0.85f, legs.kneeHeight) + step * 0.6f;
        s.Limb(Around(bearing, legs.hipRadius, legs.hipHeight), knee, legs.thickness, legs.thickness * 0.8f,
               legs.material);
        s.Cone(knee, Around(bearing, legs.reach) + step, legs.thickness * 1.1f, legs.thickness * 0.35f, legs.material);
        s.Ball(knee, legs.thickness * 1.3f, legs.joints);
    }
}

}  // namespace content

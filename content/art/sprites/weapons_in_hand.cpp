// The weapons as their bearer sees them.

#include <optional>

#include "content/art/sprites/fire.h"
#include "content/art/sprites/guns.h"
#include "content/art/sprites/sprite_sheet.h"

namespace content {
namespace {

// How a weapon is held in one frame, measured from where it rests.
struct Hold {
    // Along the eye's axes, x forward, since it is applied before any turning. A negative x is
    // recoil.
    Vec3 shift;
    float raise = 0;  // degrees
    float turn = 0;
    float roll = 0;
    // For example the angle of the rotary gun's barrels, the pump's travel from 0 to 1, or the
    // heat of the coils.
    float action = 0;  // what that is depends on the weapon
};

// The engine draws a flash over its weapon, so its picture has a gap in the weapon's shape.
struct MuzzleFlash {
    std::string sprite;
    // Above 0 when the flash shares its weapon's sprite name. SHT2 has eight weapon frames, A to
    // H, so its flash starts at 8, which is I. Add a frame there and this must grow too.
    int firstFrame = 0;
    // These index the weapon's `frames` unchecked, so each must be less than their number. They
    // must also name the frames really shown under the flash, or the gap will not fit.
    std::array<int, 2> overFrames;  // the weapon's frame under each of its two
    float distance;                 // from the grip
    float radius;
    Blaze blaze = Fire;
};

// One row of the table below. `build` is given an action even where the weapon has no use for it.
struct Weapon {
    std::string sprite;
    Vec3 rest;
    void (*build)(const Sculptor&, float action);
    std::vector<Hold> frames;
    std::optional<MuzzleFlash> flash{};
};

// A gloved fist with its knuckles forward and the sleeve reaching back to `elbow`.
void Glove(const Sculptor& s, Vec3 elbow) {
    s.Egg({}, {2.3f, 2.1f, 2}, Leather);
    // Four fingers, at -1.5, -0.5, 0.5 and 1.5.
    for (float finger = -1.5f; finger < 2; ++finger)
        s.Limb({0.8f, finger, 1.2f}, {2, finger, -0.6f}, 0.72f, 0.66f, Leather);
    s.Limb({-0.8f, 1.7f, 0}, {1.2f, 2.1f, 0.6f}, 0.9f, 0.7f, Leather);
    // `elbow` gives both the direction and the length of the sleeve, so it must not be zero.
    const Vec3 along = elbow.Unit();
    s.Cone(along * 1.8f, along * 3.4f, 2.1f, 2.3f, Brass);
    // Folds are set every 2.2 until the elbow is reached, each a little thicker. The right hand's
    // sleeve is 13.9 long and gets five.
    for (float fold = 4.4f; fold < elbow.Length(); fold += 2.2f) s.Ball(along * fold, 2.2f + fold * 0.05f, Canvas);
}

void RightHand(const Sculptor& s) { Glove(s.At({-1.6f, -0.4f, -4}).Rolled(70), {-12, -7, 1}); }
// Mirrored, so that one glove serves for both hands; the elbow is mirrored with it.
void LeftHand(const Sculptor& s, Vec3 at) { Glove(s.At(at).OnSide(-1).Rolled(20), {-12, -12, -9}); }

void Knuckles(const Sculptor& s, float) {
    Glove(s.Scaled(1.3f), {-16, -6, -9});
    s.Limb({1.3f, -2.4f, 2.2f}, {1.3f, 2.4f, 2.2f}, 0.8f, 0.8f, Brass);
    // Four studs, the last at 1.95. The limit of 2 leaves room for rounding in the sum.
    for (float stud = -1.95f; stud < 2; stud += 1.3f) s.Cone({1.3f, stud, 2.4f}, {2.2f, stud, 4.3f}, 0.6f, 0.1f, Tin);
}

void HeldRevolver(const Sculptor& s, float) {
    Revolver(s);
    RightHand(s);
}

void HeldPumpGun(const Sculptor& s, float drawn) {
    PumpGun(s, drawn);
    // Follows the pump back, from 14 to 10 when it is fully drawn.
    LeftHand(s, {14 - 4 * drawn, 1, -3});
}

// From an action of 2 on, the left hand brings two shells nearer.
void HeldDoubleBarrel(const Sculptor& s, float action) {
    // Fully broken open at an action of 1 and held there while loading. 0.7 gives 16.8 on the way
    // shut.
    DoubleBarrel(s, 24 * std::min(action, 1.0f));
    if (action < 2) return LeftHand(s, {13, 1.4f, -3 - 3 * action});
    // An action of 2 is the start of the way and 3 its end.
    const Vec3 hand = Between({2, 5, 2}, {3.5f, 1, 1.6f}, action - 2);
    for (const float side : Sides) Shell(s.At(hand + Vec3{0.5f, 1.2f * side - 1, 0.6f}).Pitched(110).Scaled(0.55f));
    LeftHand(s, hand + Vec3{-1, 2, -1});
}

void HeldSaw(const Sculptor& s, float chainShift) {
    // The frames switch the shift between 0 and 1, so that the chain seems to run.
    HullSaw(s, chainShift);
    LeftHand(s, {3.5f, 3.6f, 2.6f});
}

void HeldRotaryGun(const Sculptor& s, float turn) { RotaryGun(s, turn); }
void HeldTorpedoTube(const Sculptor& s, float) { TorpedoTube(s); }
void HeldCoilGun(const Sculptor& s, float heat) { CoilGun(s, BlueFire.At(0.55f + heat)); }

// clang-format off
std::vector<Weapon> Weapons() {
    // Shared resting places, so that weapons of one kind sit alike on the screen.
    constexpr Vec3 LongGun{19, -5, -6.8f}, HeavyGun{20, -5.5f, -9.2f};
    // Each weapon's holds are its frames in order from A, written as shift, raise, turn, roll and
    // action. `{{-0.9f}, 1, 0, 0, 40}` is 0.9 back, raised by 1 degree, with the barrels turned by
    // 40.
    return {
        {"PUNG", {24, -8, -7}, Knuckles,
         {{{}, 20, 10}, {{-1, -1.5f, -0.5f}, 30}, {{2, 4, 1.5f}, 15, 15}, {{6, 7, 4}, 5, 15, -20}}},
        {"PISG", {22, -3.8f, -4.6f}, HeldRevolver,
         {{}, {{-0.6f, 0, 0.1f}, 2}, {{-1.6f, 0, 0.6f}, 17}, {{-0.7f}, 7}},
         MuzzleFlash{"PISF", 0, {1, 1}, 14, 3.8f}},
        {"SHTG", LongGun, HeldPumpGun,
         {{}, {{-1.5f}, 9, 5}, {{-1, 1, -1.5f}, 17, 17, 15, 0.3f}, {{-2, 1, -1.5f}, 19, 20, 20, 1}},
         MuzzleFlash{"SHTF", 0, {0, 0}, 28, 6.5f}},
        {"SHT2", LongGun, HeldDoubleBarrel,
         {{}, {{-2}, 13, 4}, {{1, 1, 0}, 12, 16, 8}, {{3, 2, 1}, 15, 22, 10, 1}, {{3, 2, 1}, 14, 22, 10, 2},
          {{3, 2, 1}, 14, 22, 10, 3}, {{3, 2, 0.5f}, 12, 18, 8, 0.7f}, {{1, 1, 0}, 8, 8, 4}},
         MuzzleFlash{"SHT2", 8, {0, 0}, 28, 8}},
        {"CHGG", HeavyGun, HeldRotaryGun,
         {{}, {{-0.9f}, 1, 0, 0, 40}, {{-0.5f}, 0.5f, 0, 0, 80}, {{}, 0, 0, 0, 100}},
         MuzzleFlash{"CHGF", 0, {1, 2}, 27, 7.5f}},
        {"MISG", HeavyGun + Vec3{0, -2, -0.6f}, HeldTorpedoTube,
         {{}, {{-1.5f}, 1}, {{-2.5f}, 1.5f}, {{-1}, 0.5f}},
         MuzzleFlash{"MISF", 0, {1, 2}, 26, 9}},
        {"SAWG", {22, -7, -9.5f}, HeldSaw,
         {{{}, 12, 16}, {{0, 0, 0.25f}, 12, 16, 0, 1}, {{4, 2, 1}, 7, 10}, {{4.6f, 2, 1.3f}, 7, 10, 0, 1}}},
        {"PLSG", HeavyGun + Vec3{0, 0, 1}, HeldCoilGun,
         {{}, {{-1}, 1, 0, 0, 0.5f}, {{-1, 0, -0.5f}, 10, 6, 0, -0.3f}},
         MuzzleFlash{"PLSF", 0, {1, 1}, 27, 6, BlueFire}},
        {"BFGG", {22, -2, -11.5f}, TideCannon,
         {{}, {{}, 0, 0, 0, 0.5f}, {{0, 0, 0.3f}, 0, 0, 0, 1}, {{-3}, 5, 0, 0, 0.8f}},
         MuzzleFlash{"BFGF", 0, {2, 3}, 25, 12, SeaFire}},
    };
}
// clang-format on

Sculptor Held(const Sculptor& eye, const Weapon& weapon, const Hold& hold) {
    // Aimed a little inwards and upwards, so that it points at the middle of the screen.
    return eye.At(weapon.rest + hold.shift).Yawed(2 + hold.turn).Pitched(-3 - hold.raise).Rolled(hold.roll);
}

// The origin is the eye, as `AddInHand` expects.
Model InHand(const Weapon& weapon, const Hold& hold) {
    return Sculpted([&](const Sculptor& eye) { weapon.build(Held(eye, weapon, hold), hold.action); });
}

void PlanFlash(SpriteSheet& sheet, const Weapon& weapon, const MuzzleFlash& flash) {
    for (const int step : {0, 1}) {
        // The flash takes the hold of the frame it lies over, so it moves with the recoil. `Held`
        // places both, which keeps the flame on the muzzle.
        const Hold& hold = weapon.frames[flash.overFrames[step]];
        const Model blaze = Sculpted([&](const Sculptor& eye) {
            const Sculptor muzzle = Held(eye, weapon, hold).At({flash.distance, 0, flash.radius * 0.15f});
            // The first of the two is smaller: a radius of 6 starts at 4.8.
            Flash(muzzle, flash.radius * (step == 0 ? 0.8f : 1), flash.blaze, step);
        });
        // The weapon in that same hold is the cover. With another hold, the gap would not match
        // the weapon drawn below.
        sheet.AddInHand(flash.sprite, flash.firstFrame + step, blaze, InHand(weapon, hold));
    }
}

}  // namespace

void PlanWeaponsInHand(SpriteSheet& sheet) {
    for (const Weapon& weapon : Weapons()) {
        // The place in the list is the frame's letter, so adding a hold in the middle moves all
        // later letters and the numbers in `overFrames`.
        for (int frame = 0; const Hold& hold : weapon.frames)
            sheet.AddInHand(weapon.sprite, frame++, InHand(weapon, hold));
        if (weapon.flash) PlanFlash(sheet, weapon, *weapon.flash);
    }
}

}  // namespace content

// Missiles, explosions, fog and the other things that last a moment.

#include "content/art/sprites/fire.h"
#include "content/art/sprites/guns.h"
#include "content/art/sprites/sprite_sheet.h"
#include "content/kit/noise.h"

namespace content {
namespace {

// Models the sprites of missiles, blasts, smoke and fog and adds them to the sheet, with
// PlanEffects as the entry point. Missiles in flight and their blasts can share a sprite name, so
// PlanMissiles and PlanBlasts have to agree on frame numbers. Most shapes come from the helpers in
// fire.h; the frame number drives them either as a seed that makes a flame flicker or, through
// Age, as progress through a short life.
constexpr Vec3 MissileMiddle{0, 0, 4};

struct Bolt {
    std::string sprite;
    float radius;
    Blaze blaze;
};

// Where a missile shares the sprite, firstFrame follows its flight frames: BAL1 flies in frames 0
// and 1 and bursts from 2, while MISL flies in frame 0 alone and bursts from 1.
struct Blast {
    std::string sprite;
    int firstFrame, frames;
    float radius;
    Blaze blaze;
    Vec3 middle = MissileMiddle;
};

// Keeps ages strictly between 0 and 1, so the first frame already shows something and the last has
// not quite vanished. Three steps give 0.12, 0.52 and 0.92. It needs at least one step.
float Age(int step, int steps) { return (static_cast<float>(step) + 0.3f) / (static_cast<float>(steps) - 0.5f); }

void PlanMissiles(SpriteSheet& sheet) {
    const Bolt bolts[] = {{"BAL1", 7, SeaFire},  {"BAL2", 8, VioletFire}, {"BAL7", 10, SeaFire}, {"MANF", 12, Fire},
                          {"PLSS", 7, BlueFire}, {"APLS", 8, BlueFire},   {"BFS1", 19, SeaFire}};
    for (const Bolt& bolt : bolts) {
        sheet.Add(bolt.sprite, 2,
                  [&](const Sculptor& s, int frame) { Fireball(s.At(MissileMiddle), bolt.radius, bolt.blaze, frame); });
    }
    sheet.AddAllRound("MISL", 0, Sculpted([](const Sculptor& s) {
                          Torpedo(s.Facing({-10, 0, 4}));
                          // Yawing by 180 points the exhaust backwards from the tail, because
                          // Flash shoots along the forward axis.
                          Flash(s.At({-12, 0, 4}).Yawed(180), 7, Fire, 0);
                      }));
    for (const int frame : {0, 1}) {
        sheet.AddAllRound("FATB", frame, Sculpted([&](const Sculptor& s) {
                              s.Rod({-12, 0, 4}, {8, 0, 4}, 1.4f, Brass);
                              s.Cone({6, 0, 4}, {17, 0, 4}, 4, 0.2f, Tin);
                              // The frame number serves as the seed, so the two frames share one
                              // rocket and differ in their exhaust.
                              Flash(s.At({-13, 0, 4}).Yawed(180), 8, RedFire, frame);
                          }));
    }
}

void PlanBlasts(SpriteSheet& sheet) {
    const Blast blasts[] = {
        {"BAL1", 2, 3, 18, SeaFire},
        {"BAL2", 2, 3, 20, VioletFire},
        {"BAL7", 2, 3, 24, SeaFire},
        {"MANF", 2, 3, 30, Fire},
        {"MISL", 1, 3, 44, Fire},
        {"FBXP", 0, 3, 26, RedFire},
        {"PLSE", 0, 4, 16, BlueFire},
        {"APBX", 0, 4, 17, BlueFire},
        {"BFE1", 0, 5, 62, SeaFire},
        {"BFE2", 0, 4, 24, SeaFire},
        {"BEXP", 0, 5, 42, Fire, {0, 0, 28}},
    };
    for (const Blast& blast : blasts) {
        for (int step = 0; step < blast.frames; ++step) {
            sheet.AddStill(blast.sprite, blast.firstFrame + step, Sculpted([&](const Sculptor& s) {
                               Explosion(s.At(blast.middle), blast.radius, Age(step, blast.frames), blast.blaze);
                           }));
        }
    }
}

// A column of bubbles that rises and thins.
void Bubbles(const Sculptor& s, float height, float age) {
    // The core narrows with age while keeping its height. The 1.05 holds its width above zero for
    // any age up to 1: a column 56 high goes from about 11 to 1 over its six frames.
    s.Egg({0, 0, height / 2}, {height * 0.2f * (1.05f - age), height * 0.2f * (1.05f - age), height * 0.55f},
          SeaFire.At(1.1f - age / 2));
    // Chance takes the bubble's number and never the age, so a bubble keeps its character from
    // frame to frame. Age then lifts it by up to 0.3 of the height, turns it round the column and
    // shrinks it.
    for (int bubble = 0; bubble < 44; ++bubble) {
        const float z = height * (Chance(bubble) * 0.9f + age * 0.3f);
        s.Ball(Around(bubble * 67 + age * 200, height * (0.18f + 0.2f * age * Chance(bubble, 1)), z),
               0.5f + height * 0.05f * (1 - age) * Chance(bubble, 2), SeaFire.At(0.5f + 0.5f * Chance(bubble, 3)));
    }
}

// Frame 0 is a spark, and later frames are wisps that drift apart, cool and shrink. Their radius
// is 2.45, 1.9 and 1.35 in frames 1 to 3, and would fall below zero at frame 6.
void Puff(const Sculptor& s, int frame) {
    if (frame == 0) return Flash(s, 5, Fire, 0);
    for (int wisp = 0; wisp < 7; ++wisp) {
        s.Ball({0, frame * 1.3f * SignedChance(wisp), frame * (1 + SignedChance(wisp, 1))}, 3 - frame * 0.55f,
               Steam.At(0.7f - frame * 0.15f));
    }
}

void Seed(const Sculptor& s, int frame) {
    // Eight spines stand 45 degrees apart, and four frames of 11.25 degrees add up to just that,
    // so the spin loops without a jump.
    const Sculptor seed = s.At({0, 0, 16}).Rolled(frame * 11.25f);
    seed.Ball({}, 10, VioletLight);
    for (int spine = 0; spine < 8; ++spine)
        seed.Rolled(Spread(spine, 8)).Curve({9, 0, 2}, {8, 0, 12}, {0, 4, 17}, 1.8f, 0.5f, Kelp);
}

}  // namespace

void PlanEffects(SpriteSheet& sheet) {
    PlanMissiles(sheet);
    PlanBlasts(sheet);
    sheet.Add("PUFF", 4, Puff);
    sheet.Add("BOSF", 4, Seed);
    // Age falls from 0.5 to 0.2 as the frame number rises, so the drops are largest in the last
    // frame and smallest in the first.
    sheet.Add("BLUD", 3,
              [](const Sculptor& s, int frame) { Spray(s, 5.0f + 2 * frame, 0.5f - frame * 0.15f, Copper); });
    sheet.Add("TFOG", 6, [](const Sculptor& s, int frame) { Bubbles(s, 56, Age(frame, 6)); });
    sheet.Add("IFOG", 4, [](const Sculptor& s, int frame) { Bubbles(s, 26, Age(frame, 4)); });
    sheet.Add("FIRE", 5,
              [](const Sculptor& s, int frame) { Flame(s, 12.0f + 2 * frame, 40.0f + 10 * frame, SeaFire, frame); });
    sheet.Add("TLGL", 3, [](const Sculptor& s, int frame) { Flash(s.At({0, 0, 8}), 3.0f + frame, SeaFire, frame); });
    sheet.Add("QRX1", [](const Sculptor& s) { s.Ball({}, 1, WhiteLight); });
    // An exclamation mark: a stroke that widens upwards from 13 to 28, above a dot.
    sheet.Add("UNKN", [](const Sculptor& s) {
        s.Limb({0, 0, 13}, {0, 0, 28}, 2, 4, RedLight);
        s.Ball({0, 0, 5}, 3, RedLight);
    });
}

}  // namespace content

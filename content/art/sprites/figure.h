// Figures that walk, fight and die: their poses, the limbs they share, and the frames made from them.
#pragma once

#include "content/art/sprites/fire.h"
#include "content/art/sprites/sprite_sheet.h"

namespace content {

enum class Act { Walk, WindUp, Aim, Strike, Pain };

struct Pose {
    Act act = Act::Walk;
    float gait = 90;  // degrees through the walking cycle

    // One of several values, in the order of `Act`.
    template <class Value>
    [[nodiscard]] Value Pick(Value walk, Value windUp, Value aim, Value strike, Value pain) const {
        return std::array{walk, windUp, aim, strike, pain}[static_cast<int>(act)];
    }

    // How far forward that side's foot is, from -1 to 1, and how far it is lifted, from 0 to 1.
    [[nodiscard]] float Stride(float side) const { return act == Act::Walk ? Sine(gait) * side : 0.5f * side; }
    [[nodiscard]] float Lift(float side) const { return act == Act::Walk ? std::max(Cosine(gait) * side, 0.0f) : 0; }
};

enum class Fall {
    Topple,    // over on its back
    Collapse,  // into a heap of its pieces
    Deflate,   // flat on the floor
    Explode,   // leaving nothing
};

struct Figure {
    std::string sprite;
    void (*build)(const Sculptor&, const Pose&);
    float height;
    Fall fall;
    Blaze wound = Fire;  // what comes out of it
    bool bursts = false;
};

// Frames A-D walk, E-G attack, H flinch, I-M die and N-R burst.
void PlanFigure(SpriteSheet& sheet, const Figure& figure);

// A model on its way (0 to 1) to a heap on the floor, its pieces thrown `scatter` times as far as they stood.
Model Wrecked(const Model& model, float progress, float scatter);

struct Legs {
    float hipHeight, spread, thickness;
    Material material, boots;
};

// Adds the legs and returns the sculptor for all that is above the hips.
Sculptor Stand(const Sculptor& s, const Pose& pose, const Legs& legs);

// From the left shoulder to the left hand; use `OnSide` for the other.
void Arm(const Sculptor& s, Vec3 shoulder, Vec3 hand, float thickness, const Material& sleeve, const Material& glove);

struct Arms {
    Vec3 shoulder;
    float thickness;
    Material sleeve, glove;
};

// Two arms with a long gun, whose muzzle is that far along it. Returns the sculptor for the gun.
Sculptor Shoulder(const Sculptor& torso, const Pose& pose, const Arms& arms, float muzzle);

// Where the left hand of one who throws with the right (side -1) is, measured from the shoulder in arm lengths.
Vec3 ThrowingHand(const Pose& pose, float side);

// Jointed legs all round, as a crab has them.
struct Crawl {
    int count;
    float hipRadius, hipHeight, reach, kneeHeight, thickness;
    Material material, joints;
};

void CrawlingLegs(const Sculptor& s, const Pose& pose, const Crawl& legs);

}  // namespace content

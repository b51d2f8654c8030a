// Those who wear a diving suit: the player, the player's other skin, and the drowned.

#include "content/art/sprites/figure.h"
#include "content/art/sprites/guns.h"

namespace content {
namespace {

constexpr Material WindowGlass{Rgb(0x3c8ca8), Rgb(0x0c2838), 1, 0.6f};

void DivingHelmet(const Sculptor& s, const Material& metal, const Material& window) {
    s.Egg({0, 0, -6}, {7.5f, 9.5f, 3.6f}, metal);
    s.Ball({}, 7, metal);
    for (const float bearing : {0.0f, 80.0f, -80.0f}) {
        // The yaw comes first and so carries the window round the helmet. The scale comes last, so
        // the side windows shrink to 0.65 but still sit 6 from the centre.
        const Sculptor port = s.Yawed(bearing).Facing({6, 0, 0}).Scaled(bearing == 0 ? 1 : 0.65f);
        port.Egg({}, {3.8f, 3.8f, 2}, window);
        port.Ring(0.6f, 4, 0.9f, Copper);
    }
    s.Drum(6, 8.2f, 1.6f, Copper);
}

// Adds the suit below the neck and returns the sculptor for the head.
Sculptor Suit(const Sculptor& s, const Pose& pose, const Material& cloth, const Material& fittings) {
    // The rest of the suit is built on the sculptor that Stand returns, so trunk, tanks, rifle and
    // head follow the pose together.
    const Sculptor torso = Stand(s, pose, {23, 4.6f, 3.9f, cloth, Iron});
    torso.Egg({0, 0, 9}, {6.8f, 9, 12}, cloth);
    torso.Stretched({0.8f, 1, 1}).Drum(0.5f, 3.5f, 8.2f, Leather);
    torso.Block({6.6f, 0, 2}, {0.8f, 2, 1.8f}, fittings);
    for (const float side : Sides) torso.Limb({-8, 3.6f * side, 5}, {-8, 3.6f * side, 17}, 3.4f, 3.4f, fittings);
    torso.Curve({-8, 0, 19}, {-11, 0, 28}, {-5, 0, 27}, 1.2f, 1.2f, Soot);
    // The rifle is built on what Shoulder returns and not on the torso, so that it goes where the
    // arms hold it.
    Rifle(Shoulder(torso, pose, {{0, 9.5f, 16.5f}, 3.1f, cloth, Leather}, 21));
    return torso.At({0.5f, 0, 25.5f});
}

void Salvager(const Sculptor& s, const Pose& pose) {
    DivingHelmet(Suit(s, pose, PlayerCloth, Brass), Brass, WindowGlass);
}

// The suit is the same as the others'; only the fittings and what sits on the neck differ.
void Crewman(const Sculptor& s, const Pose& pose) {
    const Sculptor head = Suit(s, pose, PlayerCloth, Steel);
    head.Egg({0, 0, -6}, {7, 9, 3}, Steel);
    head.Block({}, {5, 5.5f, 5}, Tin);
    // The visor is centred on the front face of the head at x 5, so it stands out by 0.6.
    head.Block({5, 0, 1}, {0.6f, 4.2f, 1.3f}, BlueLight);
    head.Drum(5, 7, 6, Ivory);
    head.Egg({4.5f, 0, 5}, {4.5f, 5.5f, 0.9f}, Soot);
}

void Diver(const Sculptor& s, const Pose& pose) {
    // The roll is applied after the suit is done, so only the head lolls. The weed below hangs
    // from the same sculptor and tilts with it.
    const Sculptor head = Suit(s, pose, {Rgb(0x7c7058), Rgb(0x485824)}, RustyIron).Rolled(14);
    DivingHelmet(head, Patina, SeaLight);
    for (const float side : Sides)
        head.Curve({2, 3 * side, 7}, {4, 12 * side, 4}, {5, 9 * side, -16}, 1.4f, 0.6f, Kelp);
}

}  // namespace

void PlanSalvager(SpriteSheet& sheet) {
    PlanFigure(sheet, {"PLAY", Salvager, 56, Fall::Topple, Steam, true});
    PlanFigure(sheet, {"SSBV", Diver, 56, Fall::Topple, SeaFire, true});
}

// The name comes from the caller, so the same figure can be planned under several names.
void PlanCrewman(SpriteSheet& sheet, const std::string& name) {
    PlanFigure(sheet, {name, Crewman, 56, Fall::Topple, BlueFire, true});
}

}  // namespace content
